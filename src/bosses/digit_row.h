#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Sprite;
}

namespace game {

/// A number that a boss hangs over the hero's head.
class DigitRow : public engine::Component {
public:
    /// The pictures of 0 to 9.
    std::vector<engine::Picture> numSprites;
    /// The slots from left to right, and the shadow of each.
    std::vector<engine::Ref<engine::Sprite>> nums;
    std::vector<engine::Ref<engine::Sprite>> shads;
    /// What the slots hang under. If it is given, it is shifted to keep the number centred.
    engine::Ref<engine::GameObject> row;
    int lastValue = 0;

    void Validate() const override;

protected:
    /// Shows `lastValue`, or 0 in place of less.
    void DrawDigits();
    void FollowHero();
};

}  // namespace game
