/*
 * Shows and hides the hero and starts, stops or holds animators. The calls come from triggers,
 * from events that name a hook, and from the components' own start, enable and frame steps. A
 * missing animator or sprite is passed over.
 */
#include "world/staging/actor_toggles.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "interface/results/level_end.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

void SwitchAnimator(Ref<Animator> animator, bool on) {
    if (animator) animator->SetEnabled(on);
}

}  // namespace

// OnStart hides the hero once and does not try again, so it has to run after he has spawned.
DESCRIBE(OfChar, ORDER(kAfterHeroSpawns), METHODS(onchar, OncharCam, onstartstatistick));

void OfChar::OnStart() {
    HideHero(true);
}

void OfChar::onchar() {
    HideHero(false);
}

void OfChar::OncharCam() {
    // This flips the present state, so unlike onchar a second call undoes the first.
    if (const auto hero = Character::activeCharacter) hero->ToggleHide();
}

void OfChar::onstartstatistick() {
    UILevelEnd::ShowStatistics();
}

DESCRIBE(ofchar2, METHODS(ofchar, onchar));

void ofchar2::ofchar() {
    HideHero(true);
}

void ofchar2::onchar() {
    HideHero(false);
}

DESCRIBE(ofanimator, FIELDS(portal_anim), METHODS(ofanimato, offanimatorr, onanimator, onanimatorr));

void ofanimator::ofanimato() {
    // Unlike offanimatorr this is not undone by onanimator, which finds no animator to enable once
    // it is gone.
    if (const auto animator = Get<Animator>()) animator->RemoveComponent();
}

void ofanimator::offanimatorr() {
    SwitchAnimator(Get<Animator>(), false);
}

void ofanimator::onanimator() {
    SwitchAnimator(Get<Animator>(), true);
}

void ofanimator::onanimatorr() {
    SwitchAnimator(portal_anim, true);
}

DESCRIBE(onanimator);

void onanimator::OnTriggerEnter(Collider& /*other*/) {
    SwitchAnimator(Get<Animator>(), true);
}

DESCRIBE(Onanimator2, FIELDS(portal_anim), METHODS(onanimator, ofanimator));

void Onanimator2::onanimator() {
    SwitchAnimator(portal_anim, true);
}

void Onanimator2::ofanimator() {
    SwitchAnimator(portal_anim, false);
}

void Onanimator2::OnTriggerEnter(Collider& other) {
    if (HeroOf(other)) onanimator();
}

DESCRIBE(RiseAnimation, FIELDS(anim, overrideAnim, animLink));

void RiseAnimation::OnEnable() {
    if (!anim) anim = Get<Animator>();
    if (anim) anim->Play(overrideAnim ? animLink : "Rise");
}

DESCRIBE(RiseOnAwake, FIELDS(anim), METHODS(OnEnabled));

void RiseOnAwake::OnEnabled() {
    if (anim) anim->Play("Rise");
}

DESCRIBE(PauseAnimator, FIELDS(anim));

void PauseAnimator::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    // The speed is written in every frame, so a value set elsewhere, such as 2, goes back to 1
    // while he is not locked.
    if (hero && anim) anim->speed = hero->lockPlayer ? 0 : 1;
}

DESCRIBE(Smenapovorota, FIELDS(mySpriteRenderer), METHOD_AS("onright", Unflip), METHOD_AS("onleft", Unflip));

void Smenapovorota::Unflip() {
    if (mySpriteRenderer) mySpriteRenderer->flipX = false;
}

}  // namespace game
