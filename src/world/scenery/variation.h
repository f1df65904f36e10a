#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "world/scenery/axes.h"

namespace engine {
class Sprite;
}

// Chance, applied once, so that no two copies of a prop look alike.

namespace game {

/// Draws a value for each of the chosen axes when it starts.
class RandomAxes : public engine::Component {
public:
    bool randomX = false;
    bool randomY = false;
    bool randomZ = false;

protected:
    AxisValues Draw(const Triple& from, const Triple& to) const;
};

/// Its ranges are places in the world, not offsets.
class RandomPosition : public RandomAxes {
public:
    Triple fromPosition{};
    Triple ToPosition{};

private:
    void OnStart() override;
};

class RandomRotation : public RandomAxes {
public:
    Triple fromRotation{};
    Triple ToRotation{};

private:
    void OnStart() override;
};

class RandomScale : public RandomAxes {
public:
    Triple fromScale{};
    Triple ToScale{};

private:
    void OnStart() override;
};

/// Shows one of its pictures, but never the last of several.
class RandomSprite : public engine::Component {
public:
    engine::Ref<engine::Sprite> spriteRenderer;
    std::vector<engine::Picture> sprites;

private:
    void OnCreate() override;
};

}  // namespace game
