#pragma once

#include "engine/core.h"

namespace engine {
class Sprite;
}

// Zones that change what covers what.

namespace game {

/// Brings earth, water and cave scenery to the front for a while, so that whatever enters is swallowed by it.
class OnOrderSprite : public engine::Component {
public:
    engine::Ref<engine::Sprite> Earch;
    engine::Ref<engine::Sprite> Earch2;
    engine::Ref<engine::Sprite> Water;
    engine::Ref<engine::Sprite> Water2;
    engine::Ref<engine::Sprite> Cave;
    engine::Ref<engine::Sprite> Cave2;

    void ReturnOrder();

private:
    struct Orders {
        int earth;
        int water;
        int cave;
    };

    static constexpr Orders kInFront{.earth = 73, .water = 71, .cave = 72};
    static constexpr Orders kAtRest{.earth = 15, .water = 1, .cave = 2};

    void OnTriggerEnter(engine::Collider& other) override;

    void Arrange(const Orders& orders);
};

/// A passage that the hero walks into.
class ExitSystem : public engine::Component {
public:
    /// While he is inside, `Earch` is in front of him and `shadowObject` fades away. Without this his entry is for
    /// good: `Earch2` takes the place of `Earch`, and the two `Earchten` shadows go to the back.
    bool starndartsystem = false;
    engine::Ref<engine::GameObject> Earch;
    engine::Ref<engine::GameObject> Earch2;
    engine::Ref<engine::Sprite> Earchten;
    engine::Ref<engine::Sprite> Earchten2;
    engine::Ref<engine::Sprite> shadowObject;

    bool isInside = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;
};

}  // namespace game
