/*
 * Drives the cameras of a scene. TempCamera puts its camera in the hero's tempCamera slot and
 * takes it out when disabled, covering the switch with a shade. The others follow the hero,
 * smoothly or rigidly, or place and shake his own camera.
 */
#include "world/cameras/scene_cameras.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "interface/backdrop/screen_shade.h"
#include "world/flow/level_exit.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

constexpr float kCutSpeed = 100;
constexpr float kReturnSpeed = 1.5f;
constexpr float kBlackTime = 0.1f;

constexpr float kGlidingDepth = -15;
constexpr Vec2 kAboveHero{0, 1.1f};
constexpr float kHeroCameraDepth = -10;

}  // namespace

// TakeOver gives up when there is no active hero, and with riseOnAwake it isn't tried again, so
// this must start after he spawns.
DESCRIBE(TempCamera, ORDER(kAfterHeroSpawns),
         FIELDS(tempCamera, dontUseShadow, riseOnAwake, overrideShadow, shadowSpeed, shadowExit, hideShadow),
         METHODS(OnStatistick, Onchar, Ofchar));

void TempCamera::OnStatistick() {
    NextLevel::TriggerNextLevel();
}

void TempCamera::Onchar() {
    HideHero(false);
}

void TempCamera::Ofchar() {
    HideHero(true);
}

void TempCamera::OnStart() {
    if (riseOnAwake) TakeOver();
}

void TempCamera::OnEnable() {
    if (!riseOnAwake) TakeOver();
}

void TempCamera::OnDisable() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    // Another camera may have taken the slot already, and its claim must stay.
    if (hero->tempCamera == tempCamera) hero->tempCamera = nullptr;
    DipToBlack();
}

void TempCamera::TakeOver() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    if (hero->tempCamera && hero->tempCamera != tempCamera) hero->tempCamera->Owner().SetActive(false);
    // Stored after the old camera is switched off, because OnDisable empties the slot while it
    // still holds that camera.
    hero->tempCamera = tempCamera;
    DipToBlack();
}

void TempCamera::DipToBlack() const {
    if (dontUseShadow) return;
    UITotalShadow::OnShowShadow(overrideShadow ? shadowSpeed : kCutSpeed);
    UITotalShadow::OnHideShadow(overrideShadow ? shadowExit : kReturnSpeed, overrideShadow ? hideShadow : kBlackTime);
}

DESCRIBE(FollowCharacter, FIELDS(speed, offset, target), STATE(dist));

void FollowCharacter::OnFrame() {
    if (!target) target = FindFirst<Character>();
    if (!target) return;

    const Vec2 goal = target->Position() + kUp * offset;
    // The share of the remaining way covered in this frame: speed 2 at 0.02 seconds gives 0.04, or
    // 4 percent, so it slows down as it gets near.
    const float share = speed * Time::Delta();
    // Measured before the move and with depth included: 3 away in the plane and 4 in depth makes
    // 5.
    dist = std::hypot(Distance(Position(), goal), kGlidingDepth - Owner().Depth());
    SetPosition(Lerp(Position(), goal, share));
    Owner().SetDepth(Lerp(Owner().Depth(), kGlidingDepth, share));
}

DESCRIBE(CharacterOffsetFollow, FIELDS(offset));

void CharacterOffsetFollow::OnFrame() {
    if (const Ref<Character> hero = Character::activeCharacter) SetPosition(hero->Position() + offset);
}

DESCRIBE(CameraManager, FIELDS(anim), STATICS(cameraObj), METHODS(Impact, ImpactCamera));

void CameraManager::Impact() {
    if (cameraObj) cameraObj->ImpactCamera();
}

void CameraManager::ImpactCamera() {
    anim->Play("Impact");
}

void CameraManager::OnCreate() {
    cameraObj = this;
    // Local values, so the camera keeps this place relative to its parent.
    Owner().SetLocalPosition(kAboveHero);
    Owner().SetLocalDepth(kHeroCameraDepth);
}

}  // namespace game
