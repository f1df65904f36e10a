#pragma once

#include <array>

#include "engine/core.h"

namespace engine {
class Box;
}

namespace game {

/// One floating number: a row of glyphs that stays over a point of the world, then scatters.
class UIDamageFrame : public engine::Component {
public:
    engine::Ref<engine::Box> rect;
    float removeTime = 1;
    float destroyTime = 2;

    bool isCallToRemove = false;
    engine::Color color;
    engine::Vec2 position;

    /// Appends a glyph.
    void ApplyNumber(const engine::Template& objNum);
    void ApplyColor(engine::Color tint);
    void ApplyPosition(engine::Vec2 pos);
    /// Sends each glyph off its own way.
    void RemoveAll();
    void DestroyAll();

private:
    void OnPhysicsStep() override;
};

/// Spawns floating numbers at points of the world. A positive one is a loss, a negative one a gain, and 0 is not shown.
class UIDamageNumbers : public engine::Component {
public:
    static constexpr int kGainSign = 10;

    static inline engine::Ref<UIDamageNumbers> damageNumbers;

    /// The ten digits, then the sign of a gain.
    std::array<engine::Template, kGainSign + 1> nums;
    engine::TemplateOf<UIDamageFrame> framePreff;

    /// An enemy's health.
    static void CreateDamageFrame(int num, engine::Vec2 position);
    /// The hero's health.
    static void CreateDamageFrameCharacter(int num, engine::Vec2 position);
    /// The hero's energy.
    static void CreateManaFrame(int num, engine::Vec2 position);

private:
    void OnCreate() override { damageNumbers = this; }
    void OnFrame() override;

    static void Spawn(int num, engine::Vec2 position, engine::Color color, float scale);
};

}  // namespace game
