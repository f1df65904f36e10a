/*
 * Implements the objects around Vastok's fight: seeds, the returned damage display, the ram's
 * contact test, the snare and the cleansing pickup. They act on him from outside, the display
 * through BossVastok::vastok and the snare through the room's current boss, and both check that he
 * exists.
 */
#include "bosses/vastok/parts.h"

#include <utility>

#include "bosses/boss_room.h"
#include "bosses/vastok/vastok.h"
#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "world/hero_contact.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLanded = 0.1f;
constexpr Vec2 kHeroChest{0, 1};
/// Of the ram on the hero, and of the snare on Vastok.
constexpr float kTouch = 0.5f;
constexpr float kSnareCooldown = 10;
constexpr int kSnareDamage = 5;

}  // namespace

DESCRIBE(VastokBulletStage, BASE(AbstractBullet), FIELDS(target, speed, nextStage, effect), STATE(init));

void VastokBulletStage::SetData(float xOffset) {
    init = true;
    // Despite its name, the parameter is a world coordinate: Vastok passes the hero's x plus an
    // offset.
    target.x = xOffset;
}

void VastokBulletStage::OnPhysicsStep() {
    if (!init || !IsHeroFree()) return;
    // The seed turns before it moves, while there is still a distance to give it a direction.
    Owner().SetUp(target - Position());
    SetPosition(MoveTowards(Position(), target, speed * Time::Delta()));
    if (Distance(Position(), target) <= kLanded) TakeRoot();
}

void VastokBulletStage::TakeRoot() {
    init = false;
    nextStage->SetParent(nullptr);
    // The child inherited the tilt of the flight and has to stand upright.
    nextStage->SetAngle(0);
    nextStage->SetActive(true);
    LeaveEffect(effect);
    Owner().Destroy();
}

DESCRIBE(VastokReturnDamage, BASE(DigitRow), STATICS(rd));

void VastokReturnDamage::OnCreate() {
    rd = this;
    DrawDigits();
}

void VastokReturnDamage::OnLateFrame() {
    if (!BossVastok::vastok) return Owner().Destroy();
    const int value = RoundToInt(BossVastok::vastok->currentTakeDamage);
    // Digits are redrawn only when the rounded value changes: going from 12.1 to 12.4 draws
    // nothing.
    if (std::exchange(lastValue, value) != value) DrawDigits();
    FollowHero();
}

DESCRIBE(VastokTaran, FIELDS(vastok));

void VastokTaran::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    if (hero && Distance(vastok->Position(), hero->Position() + kHeroChest) <= kTouch) vastok->TriggerSpellID1();
}

DESCRIBE(VastokTriggerStun, FIELDS(vastokStun, look), STATE(stunCooldown));

void VastokTriggerStun::OnPhysicsStep() {
    // Without a hero or a room the cooldown stands still too.
    if (!Character::activeCharacter || !BossRoom::bossRoom) return;
    const Ref<BossVastok> vastok = BossRoom::bossRoom->currentBoss.As<BossVastok>();
    if (!vastok) return;

    if (look) look->SetBool("IsArmed", stunCooldown <= 0);
    if (stunCooldown > 0) {
        stunCooldown -= Time::Delta();
    } else if (Distance(vastok->Position(), Position()) < kTouch) {
        stunCooldown = kSnareCooldown;
        vastok->TakeInstaStun(vastokStun);
        vastok->TakeInstantDamage(kSnareDamage);
    }
}

DESCRIBE(CleanDamageReturn, FIELDS(effect));

void CleanDamageReturn::OnTriggerEnter(Collider& other) {
    // The hero is tested first, so another collider does not use the pickup up. The flag then
    // stops his second collider from taking it again.
    if (!HeroOf(other) || std::exchange(isTaken, true)) return;
    BossVastok::ClearDamageReturn();
    effect.CreateAt(Position());
    Owner().Destroy();
}

}  // namespace game
