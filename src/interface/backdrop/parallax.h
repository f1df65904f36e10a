#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core.h"

namespace engine {
class Sprite;
}

namespace game {

/// A piece of background artwork, with a sprite on or below it.
class UIParallaxChip : public engine::Component {
public:
    /// Where the next piece joins.
    engine::Ref<engine::GameObject> snapPoint;
};

/// The level's background. Its layers stay in front of the camera, and their textures scroll as that travels.
class UIParallaxManager : public engine::Component {
public:
    struct ParallaxData {
        /// At 50 the texture scrolls by its whole width for each unit that the camera travels.
        float speed = 0;
        /// Ignores `mainOffsetY`.
        bool dontUseOffset = false;
        /// Stays at its height in the world until the camera is `stickYOffset` above that.
        bool stickY = false;
        engine::TemplateOf<UIParallaxChip> pref;
    };

    struct ParallaxGroup {
        std::string name;
        /// The nearest first.
        std::vector<ParallaxData> layers;
    };

    static inline engine::Ref<UIParallaxManager> manager;

    /// A negative one turns the background off.
    int parallaxID = 0;
    std::vector<ParallaxGroup> parallax;
    /// Measures the heights of `stickY` layers from `overStartPosition`, not from where the hero started.
    bool overrideStartPosition = false;
    engine::Vec2 overStartPosition;
    float stickYOffset = 15;
    float mainOffsetY = 0;

    /// Places the layers now, without waiting for the end of the frame.
    static void SetPosition(engine::Vec2 startPosition = {});
    /// Replaces the layers by those of another group.
    static void InstantiateID(int ID);
    static void Clear();
    /// The point that scrolling is measured from.
    engine::Vec2 startPosition() const;
    void LatePosition();

private:
    struct ParallaxLayer {
        ParallaxData data;
        engine::Ref<engine::GameObject> layer;
        engine::Ref<engine::Sprite> scroller;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// Builds that group.
    void ParallaxID(int ID);
    void ClearAll();
    void Redraw();
    float HeightOf(int index) const;

    /// The group that was built last.
    std::optional<ParallaxGroup> currentGroup;
    std::vector<ParallaxLayer> layerGroup;
    engine::Vec2 totalStartPosition;
};

/// A designer's check of how two pieces of background join: puts a copy of `preff` at the end of `parallax`.
class UiParallaxDebug : public engine::Component {
public:
    engine::Ref<UIParallaxChip> parallax;
    engine::TemplateOf<UIParallaxChip> preff;

private:
    void OnStart() override;
};

}  // namespace game
