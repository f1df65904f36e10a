/*
 * Changes the drawing order of sprites when something enters a trigger zone. One zone raises its
 * scenery for any visitor and leaves it to a timer to put it back. The other answers only to the
 * hero's body, and its flag decides whether leaving undoes the change.
 */
#include "world/scenery/passages.h"

#include "engine/render/sprite.h"
#include "world/effects/color_blink.h"
#include "world/hero_contact.h"
#include "world/switching.h"

namespace game {
using namespace engine;
namespace {

constexpr int kBehindGround = -5;
constexpr int kBehindProps = -55;
constexpr int kBeforeEverything = 111;
constexpr float kTimeInFront = 3;
constexpr float kShadowFadeSpeed = 5;

void SetOrder(Ref<Sprite> sprite, int order) {
    if (sprite) sprite->order = order;
}

}  // namespace

DESCRIBE(OnOrderSprite, FIELDS(Earch, Earch2, Water, Water2, Cave, Cave2), METHODS(ReturnOrder));

void OnOrderSprite::ReturnOrder() {
    Arrange(kAtRest);
}

void OnOrderSprite::OnTriggerEnter(Collider& other) {
    // Arrange does not handle the visitor's own sprite, so that keeps this order after the scenery
    // has gone back.
    if (other.Get<ColorBlink>()) SetOrder(other.Get<Sprite>(), kBehindGround);
    Arrange(kInFront);
    // The timer finds the method by its described name, so this string must match the entry in
    // METHODS.
    CallAfter("ReturnOrder", kTimeInFront);
}

void OnOrderSprite::Arrange(const Orders& orders) {
    for (const auto& sprite : {Earch, Earch2}) SetOrder(sprite, orders.earth);
    for (const auto& sprite : {Water, Water2}) SetOrder(sprite, orders.water);
    for (const auto& sprite : {Cave, Cave2}) SetOrder(sprite, orders.cave);
}

DESCRIBE(ExitSystem, FIELDS(starndartsystem, Earch, Earch2, Earchten, Earchten2, shadowObject), STATE(isInside));

void ExitSystem::OnTriggerEnter(Collider& other) {
    Log::Info("On ");
    if (!IsHeroBody(other)) return;
    isInside = true;
    if (starndartsystem) {
        if (Earch) SetOrder(Earch->Get<Sprite>(), kBeforeEverything);
        return;
    }
    SetOrder(Earchten, kBehindGround);
    SetOrder(Earchten2, kBehindProps);
    Activate(Earch2);
    Deactivate(Earch);
}

void ExitSystem::OnTriggerExit(Collider& other) {
    if (!IsHeroBody(other)) return;
    isInside = false;
    if (starndartsystem && Earch) SetOrder(Earch->Get<Sprite>(), kBehindGround);
}

void ExitSystem::OnFrame() {
    if (!starndartsystem || !shadowObject) return;
    Color& color = shadowObject->color;
    // At 5 a second a full fade takes 0.2 seconds, and leaving midway turns it round from the
    // alpha reached so far.
    color.a = MoveTowards(color.a, isInside ? 0 : 1, kShadowFadeSpeed * Time::Delta());
}

}  // namespace game
