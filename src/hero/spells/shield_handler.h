#pragma once

#include "engine/core.h"

namespace game {

class Character;

/// On the trigger of a hero's shield.
class ShieldHandler : public engine::Component {
public:
    engine::Template effect;
    engine::Ref<Character> character;

    /// Shows and sounds a block at that point.
    void PushSound(engine::Vec2 point);
};

}  // namespace game
