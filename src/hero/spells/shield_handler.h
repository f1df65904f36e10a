#pragma once

#include "engine/core.h"

namespace game {

class Character;

/// On a hero's shield object, which is tagged "Character" but is no hero. Projectiles turn back on such an object by
/// themselves; this makes a block seen and heard, and lets Zorun swallow projectiles in a survival run.
class ShieldHandler : public engine::Component {
public:
    /// Optional.
    engine::Template effect;
    engine::Ref<Character> character;

    /// A blow was blocked at this point.
    void PushSound(engine::Vec2 point);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsHostileProjectile(const engine::GameObject& object) const;

    /// Keeps a volley from ringing on the shield all at once.
    float effectorTime = 0;
};

}  // namespace game
