/*
 * Animates scenery by counting time. OffsetScroller takes its offset straight from the clock,
 * while SmartMaterial and SmartAnimator count down to the next picture and share NextIndex, which
 * wraps at the end. AnimateScale grows a little each frame until it reaches its target.
 */
#include "world/scenery/flipbooks.h"

#include <cmath>

#include "enemies/conditions.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr float kSightRange = 15;

int NextIndex(int index, const std::vector<Picture>& pictures) {
    return index + 1 < std::ssize(pictures) ? index + 1 : 0;
}

}  // namespace

DESCRIBE(OffsetScroller, FIELDS(scrollSpeed));

void OffsetScroller::OnFrame() {
    // Only the fraction is kept: 3 seconds at 0.5 make 1.5, and so an offset of 0.5.
    const Vec2 offset{static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1)), 0};
    if (const auto sprite = Get<Sprite>()) sprite->textureOffset = offset;
    if (const auto line = Get<Line>()) line->textureOffset = offset;
}

DESCRIBE(SmartMaterial, FIELDS(textures, renderer, setTime), STATE(INDEX));

void SmartMaterial::OnPhysicsStep() {
    if (textures.empty()) return;
    _setTime -= Time::Delta();
    // The countdown begins at 0, so the first step already moves on from the picture at index 0.
    if (_setTime > 0) return;
    _setTime = setTime;
    INDEX = NextIndex(INDEX, textures);
    renderer->picture = textures[INDEX];
}

DESCRIBE(SmartAnimator, FIELDS(frameTime, sprites, circled), STATE(curIndex));

void SmartAnimator::OnStart() {
    if (!Get<Sprite>() || sprites.empty()) {
        SetEnabled(false);
        return RemoveComponent();
    }
    if (frameTime <= 0) frameTime = 1;
    _frameTime = frameTime;
}

void SmartAnimator::OnPhysicsStep() {
    if (IsPlaySuspended() || DistanceToHero(*this) > kSightRange) return;
    _frameTime -= Time::Delta();
    if (_frameTime > 0) return;
    _frameTime = frameTime;
    curIndex = NextIndex(curIndex, sprites);
    // The method runs on after this, so the first picture is still put back below.
    if (curIndex == 0 && !circled) RemoveComponent();
    Get<Sprite>()->picture = sprites[curIndex];
}

DESCRIBE(AnimateScale, FIELDS(step, scale, startScale));

void AnimateScale::OnFrame() {
    const Vec2 now = Owner().Scale();
    const float growth = step * Time::Delta();
    // Each axis stops by itself once its world scale reaches the target, which the last step may
    // overshoot slightly.
    const Vec2 change{now.x < scale.x ? growth : 0, now.y < scale.y ? growth : 0};
    if (change != Vec2()) Owner().SetLocalScale(Owner().LocalScale() + change);
}

}  // namespace game
