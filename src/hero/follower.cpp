/*
 * Runs the hero's flying companion, which hovers beside him, dives at enemies and holds him while
 * he glides. The Follower component steers a separate figure made from followerPreff. OnFrame
 * either glides or hovers, and hands the figure to the NewAttack coroutine when an enemy is near;
 * until that ends, newAttack keeps OnFrame from moving it. The target field also tells
 * Character::ChooseGravity that the companion is busy. FollowerManager creates the companion under
 * the hero and gives it its owner.
 */
#include "hero/follower.h"

#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "foundation/smart_math.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"
#include "interface/hud/inventory.h"
#include "interface/menus/pause_manager.h"
#include "online/connection_gate.h"
#include "survival/survival.h"

namespace game {

using namespace engine;

DESCRIBE(FollowerPoints, FIELDS(dialogLeft, dialogRight));
DESCRIBE(Follower,
         FIELDS(followerPreff, audioClips, right, left, fallingRight, fallingLeft, attackTime, attackDelay,
                attackRadius, speed, rotationSpeed, forcedAnimationDist),
         STATE(follower, target, dialogPoint), STATICS(main));
DESCRIBE(FollowerPibbo, BASE(Follower));
DESCRIBE(FollowerManager, FIELDS(followers), METHODS(CheckFollowers), STATICS(followerManager));

namespace {

/// It swoops in from above the screen.
constexpr Vec2 kArrivalOffset{0, 15};

constexpr float kGripDistance = 0.25f;
constexpr float kCatchUpRate = 25;
constexpr float kGripRate = 100;

constexpr float kDiveDistance = 2.5f;
constexpr float kHitDistance = 0.5f;
constexpr int kDamage = 5;
constexpr float kStunTime = 1;
constexpr float kStunPush = 0.1f;

}  // namespace

void Follower::OnCreate() {
    main = this;
}

// The figure is placed by owner, which CheckFollowers sets after creating the component, so
// OnCreate would be too early.
void Follower::OnStart() {
    CreateFigure();
}

void Follower::OnDestroy() {
    // The figure is an object of its own and would otherwise outlive the component.
    if (follower) follower->Destroy();
}

void Follower::CreateFigure() {
    follower = followerPreff.CreateAt(owner->Position() + kArrivalOffset);
    spRen = follower->GetInChildren<Sprite>();
    anim = follower->GetInChildren<Animator>();
    followerPoints = follower->Get<FollowerPoints>();
}

Vec2 Follower::dialogPoint() {
    // Gives the zero point while there is no companion or figure.
    if (!main || !main->follower) return {};
    return (main->spRen->flipX ? main->followerPoints->dialogLeft : main->followerPoints->dialogRight)->Position();
}

bool Follower::isLogicStopped() {
    const Ref<Character> hero = Character::activeCharacter;
    // The null test on hero has to stay ahead of the reads of lockPlayer and isDead.
    return UIPauseManager::isPaused() || UIGameInventory::IsActive() || UIAuthManager::isVisible() || !hero ||
           hero->lockPlayer || hero->isDead || (Survival::isSurvivalLevel() && Survival::isPaused);
}

void Follower::OnFrame() {
    if (isLogicStopped()) return;
    // A figure that has been destroyed is made anew, and steering resumes on a later frame.
    if (!follower) return CreateFigure();
    if (newAttack) return;
    if (owner->isFalling) return Glide();

    Hover();
    attackDelay -= Time::kPhysicsStep;
    // isLogicStopped has already ruled out a missing activeCharacter. No attack starts while the
    // hero's feet are off the ground.
    if (attackDelay > 0 || !Character::activeCharacter->isGrounded) return;
    target = NearestEnemy();
    if (target) newAttack = StartRoutine(NewAttack());
}

void Follower::Show(Look look) {
    anim->SetState(static_cast<int>(look));
}

void Follower::FaceUpright(Vec2 point) {
    follower->SetAngle(0);
    spRen->flipX = follower->Position().x >= point.x;
}

void Follower::Glide() {
    target = nullptr;
    Show(Look::Resting);
    const Vec2 anchor = (owner->facedRight() ? fallingLeft : fallingRight)->Position();
    // In a frame of 0.01 seconds the catch-up rate closes a quarter of the gap and the grip rate
    // all of it, so once close the figure stays fixed to the hero.
    const float rate = Distance(follower->Position(), anchor) > kGripDistance ? kCatchUpRate : kGripRate;
    follower->SetPosition(Lerp(follower->Position(), anchor, rate * Time::Delta()));
    FaceUpright(owner->Position());
}

void Follower::Hover() {
    const Vec2 anchor = (owner->facedRight() ? left : right)->Position();
    follower->SetPosition(Lerp(follower->Position(), anchor, rotationSpeed * Time::Delta()));
    Show(Distance(follower->Position(), anchor) > forcedAnimationDist ? Look::Flying : Look::Resting);
    FaceUpright(owner->Position());
}

// Null when no enemy is within attackRadius; of two equally near, the first found is kept.
Ref<Enemy> Follower::NearestEnemy() const {
    const Vec2 from = follower->Position();
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(from, attackRadius)) {
        if (!nearest || Distance(from, enemy->Position()) < Distance(from, nearest->Position())) nearest = enemy;
    }
    return nearest;
}

Routine Follower::NewAttack() {
    const Vec2 start = follower->Position();
    // Progress per second: at speed 5 a target 10 away takes 2 seconds. The minimum of 1 avoids
    // dividing by a distance near 0.
    const float rate = speed / std::max(1.0f, Distance(start, target->Position()));
    if (!audioClips.empty()) TotalSound::PlayPoint("PibboStart", audioClips.front(), 1, start);

    for (float progress = 0; progress < 1;) {
        // Repeated after each wait, because the target or the figure may have gone in the
        // meantime. A pause also ends the attack, without a hit.
        if (isLogicStopped() || !target || !follower) co_return EndAttack();
        progress = std::min(progress + Time::Delta() * rate, 1.0f);
        // The goal lies 0.5 short of the target, on the side the flight began, and is worked out
        // each frame so that it follows a moving enemy.
        const Vec2 nearSide = target->Position() + (start - target->Position()).Normalized() * kHitDistance;
        follower->SetPosition(Lerp(start, nearSide, progress));
        Aim();
        // Ends the flight early when the target has come closer than that; otherwise it ends when
        // progress reaches 1. Both ways lead to the hit.
        if (Distance(follower->Position(), target->Position()) < kHitDistance) break;
        co_await EndOfFrame();
    }

    // The last wait of a full flight is not followed by the test in the loop, so both are checked
    // once more.
    if (target && follower) {
        target->TakeStun(kStunTime, follower->Position(), kStunPush);
        target->TakeDamage(kDamage);
    }
    EndAttack();
}

/// Flies upright from afar, and head first for the last stretch.
void Follower::Aim() {
    if (Distance(follower->Position(), target->Position()) < kDiveDistance) {
        spRen->flipX = false;
        follower->SetAngle(SmartMath::AngleBetweenVector2(follower->Position(), target->Position()));
        Show(Look::Striking);
    } else {
        FaceUpright(target->Position());
        Show(Look::Flying);
    }
}

void Follower::EndAttack() {
    // Cleared even if the figure is gone, since a target left behind would keep the hero from
    // gliding.
    target = nullptr;
    attackDelay = attackTime;
    if (!follower) return;
    follower->SetAngle(0);
    Show(Look::Flying);
}

void FollowerManager::OnCreate() {
    followerManager = this;
}

void FollowerManager::OnStart() {
    CheckFollowers();
}

void FollowerManager::CheckFollowers() {
    // Further calls do nothing while a companion exists. Only the first entry of followers is
    // used.
    if (!followerManager || followerManager->followers.empty() || Follower::main) return;
    const Ref<Follower> companion = followerManager->followers.front().CreateUnder(followerManager->Owner());
    companion->owner = followerManager->Get<Character>();
    companion->Owner().SetLocalPosition({});
}

}  // namespace game
