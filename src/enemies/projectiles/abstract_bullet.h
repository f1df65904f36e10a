#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

class Destructable;

/// The side that a projectile fights for.
enum class BulletPriority { HERO, NPC };

/// What every projectile is built on.
class AbstractBullet : public engine::Component {
public:
    BulletPriority priority = BulletPriority::HERO;

    /// Whoever fired it, if it knows.
    virtual engine::Ref<engine::GameObject> GetOwner() const { return nullptr; }
    bool BelongsToHero() const;

protected:
    /// Leaves an effect here for a second. An empty template leaves nothing.
    engine::Ref<engine::GameObject> LeaveEffect(const engine::Template& effect, float scale = 1) const;
    /// Each collider counts once: true at the first touch of it.
    bool IsNewContact(engine::Collider& other);
    /// Whether `other` is the hero's shield, and that stops this projectile. If so, the hero is credited with it.
    bool IsParriedBy(const engine::Collider& other) const;

    /// On the object or on its parent.
    static engine::Ref<Destructable> FindBreakable(const engine::GameObject& object);

    static constexpr float kSmallEffect = 0.5f;

private:
    std::vector<engine::Ref<engine::Collider>> triggers;
};

/// Marks a projectile that passes through the hero's shield.
class IgnoreShield : public engine::Component {};

}  // namespace game
