/*
 * Colours an actor's sprite through one routine at a time. A flash alternates between its colour
 * and white until OnPhysicsStep runs out its time, and death replaces it with a fade that nothing
 * here ends.
 */
#include "world/effects/color_blink.h"

#include "engine/render/sprite.h"

namespace game {
using namespace engine;
namespace {

constexpr float kFlashTime = 1.8f;
constexpr float kBlinkRate = 1;
constexpr float kFadeDelay = 1.4f;
constexpr float kFadeTick = 0.05f;
constexpr float kFadeShare = 0.05f;
constexpr Color kFaded{0, 0, 0, 0.1f};

}  // namespace

DESCRIBE_ENUM(ColorBlink::BlinkType, None, Damage, Immortal);
DESCRIBE(ColorBlink, FIELDS(damageColor, immortalColor), STATE(activeType),
         METHODS(BlinkLikeDamage, BlinkLikeImmortal, BlinkLikeDied));

void ColorBlink::OnCreate() {
    sprite = Get<Sprite>();
}

void ColorBlink::OnPhysicsStep() {
    // Once dead, the fade is left to run its course: the usual end of a flash would turn it white again at once.
    if (dead) return;
    blinkTime -= Time::Delta();
    // Also true when idle: blinkTime rests at 0, so each step takes it below zero and sets the
    // sprite to white again.
    if (blinkTime < 0) StopBlinking();
}

void ColorBlink::BlinkLikeDamage() {
    StartFlash(BlinkType::Damage, damageColor);
}

void ColorBlink::BlinkLikeImmortal() {
    StartFlash(BlinkType::Immortal, immortalColor);
}

void ColorBlink::BlinkLikeDied() {
    dead = true;
    StopBlinking();
    blinks = StartRoutine(FadeOut());
}

void ColorBlink::StartFlash(BlinkType type, Color color) {
    if (dead || !Owner().IsActive()) return;
    // Stops the previous flash, which would go on writing its own colour, and clears activeType
    // and blinkTime, so both are set afterwards.
    StopBlinking();
    blinks = StartRoutine(Flash(color));
    activeType = type;
    blinkTime = kFlashTime;
}

void ColorBlink::StopBlinking() {
    activeType = BlinkType::None;
    blinkTime = 0;
    blinks.Stop();
    sprite->color = kWhite;
}

Routine ColorBlink::Flash(Color color) {
    // With 1 second per phase and 1.8 in all, the colour shows for 1 second and white for the
    // remaining 0.8.
    for (bool lit = true;; lit = !lit) {
        sprite->color = lit ? color : kWhite;
        co_await Seconds(kBlinkRate);
    }
}

Routine ColorBlink::FadeOut() {
    co_await Seconds(kFadeDelay);
    for (;;) {
        // Covers 5 percent of the remaining way each time, so alpha goes from 1 to 0.955, then
        // 0.912, and levels off near 0.1.
        sprite->color = Lerp(sprite->color, kFaded, kFadeShare);
        co_await Seconds(kFadeTick);
    }
}

}  // namespace game
