// How the pilot fights the bosses: by each one's trick, and out of the way of what it can see coming.

#include <algorithm>

#include "bosses/boss_room.h"
#include "bosses/brisel/attacks.h"
#include "bosses/brisel/bird.h"
#include "bosses/brisel/brisel.h"
#include "bosses/damage_trigger.h"
#include "bosses/sivi/sivi.h"
#include "bosses/sivi/swords.h"
#include "bosses/vastok/parts.h"
#include "bosses/vastok/vastok.h"
#include "drive/route/pilot.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "hero/character.h"
#include "world/items/pickups.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

/// The part of a room's floor that the hero uses, to each side of its middle.
constexpr float kRoomReach = 11.6f;
constexpr float kStep = 0.2f;
constexpr float kBlowReach = 1.25f;
/// What is no higher than this over his feet can be struck, and what is no higher than the second jumped for.
constexpr float kBlowHeight = 1.4f;
constexpr float kJumpHeight = 5;
constexpr float kLedgeReach = 2;
constexpr int kLowHealth = 75;

constexpr float kThornReach = 0.75f;
constexpr float kHandReach = 1.1f;
constexpr float kRisingSwordReach = 1.4f;
constexpr float kShadowStrikeReach = 2.2f;
/// A shot is jumped when it is this many seconds away.
constexpr float kShotWarning = 0.3f;

constexpr int kEnergyToParry = 20;
constexpr float kBehindSnare = 2.5f;
constexpr float kStingingReturn = 20;
/// Brisel's birds pass lowest this far to the left of her.
constexpr float kUnderBirds = 9;
constexpr float kBirdLead = 2.2f;

/// A stretch of the floor that is about to hurt.
struct Threat {
    float x;
    float reach;
};

std::vector<Threat> FloorThreats() {
    std::vector<Threat> threats;
    for (const auto& seed : FindAll<VastokBulletStage>()) threats.push_back({seed->target.x, kThornReach});
    for (const auto& column : FindAll<BriselBlast>()) threats.push_back({column->Position().x, kThornReach});
    for (const auto& zone : FindAll<DamageTrigger>()) {
        threats.push_back({zone->Position().x, zone->useImpulse ? kHandReach : kThornReach});
    }
    for (const auto& sword : FindAll<SiviSwordBullet>()) {
        if (!sword->inited) threats.push_back({sword->Position().x, kRisingSwordReach});
    }
    if (const auto sivi = BossSivi::sivi; sivi && sivi->IsStriking())
        threats.push_back({sivi->Position().x, kShadowStrikeReach});
    return threats;
}

bool IsSafe(const std::vector<Threat>& threats, float x) {
    return std::abs(x - BossRoom::bossRoom->Position().x) < kRoomReach &&
           std::ranges::none_of(threats, [x](Threat threat) { return std::abs(x - threat.x) < threat.reach; });
}

/// Something flies level enough to be jumped, and is about to hit.
bool IsShotComing(Vec2 feet) {
    const auto hits = [feet](const Component& shot, float speed) {
        const Vec2 course = shot.Owner().Up();
        return std::abs(course.y) < 0.5f && Distance(shot.Position() + course * speed * kShotWarning, feet + kUp) < 1;
    };
    return std::ranges::any_of(FindAll<SiviSwordBullet>(), [&](auto s) { return s->inited && hits(*s, s->speed); }) ||
           std::ranges::any_of(FindAll<TargetedBullet>(), [&](auto s) { return !s->parent && hits(*s, s->speed); });
}

/// Of the things of a kind that the fight has scattered, the nearest that is no higher than this over the floor.
template <class Kind>
Ref<Kind> NearestInRoom(Vec2 feet, float height) {
    std::vector<Ref<Kind>> found = FindAll<Kind>();
    std::erase_if(found, [height](const Ref<Kind>& thing) {
        return !thing->template Get<FightLeftover>() || thing->Position().y > BossRoom::bossRoom->Position().y + height;
    });
    if (found.empty()) return nullptr;
    return std::ranges::min(found, {}, [feet](const Ref<Kind>& thing) { return Distance(thing->Position(), feet); });
}

}  // namespace

void Pilot::FightBoss(float downToPercent) {
    if (!BossRoom::bossRoom) Fail("this level has no boss room");
    isFighting = tapsThroughConversations = true;
    while (!BossRoom::IsInited()) {
        SteerTo(BossRoom::bossRoom->Position().x);
        Tick();
    }
    while (BossRoom::IsInited()) {
        const Ref<EnemyBoss> boss = BossRoom::bossRoom->currentBoss;
        if (!boss || boss->isDead) {
            Pause(kStep);
        } else if (static_cast<float>(boss->health) * 100 < downToPercent * static_cast<float>(boss->maxHealth)) {
            return;
        } else if (!Dodge() && !FetchHealth()) {
            if (const auto vastok = boss.As<BossVastok>()) Outwit(*vastok);
            if (const auto sivi = boss.As<BossSivi>()) Outwit(*sivi);
            if (const auto brisel = boss.As<BossBrisel>()) Outwit(*brisel);
        }
    }
    Settle();
}

void Pilot::Outwit(BossVastok& vastok) {
    if (vastok.stunTime > 0) return Assail(vastok.Position());
    if (FightMinion()) return;
    const auto water = NearestInRoom<CleanDamageReturn>(Feet(), kJumpHeight);
    const bool isRamming = vastok.attackCount == BossVastok::kRamming && !vastok.IsSweeping();
    if (water && vastok.currentTakeDamage > kStingingReturn && !isRamming) return Fetch(water->Position());
    Advance(FindFirst<VastokTriggerStun>()->Position().x + kBehindSnare);
}

void Pilot::Outwit(BossSivi& sivi) {
    const auto sword = NearestInRoom<SiviLightSword>(Feet(), kBlowHeight);
    if (sivi.HasPendingCall("ThrowPike") && Hero().energy >= kEnergyToParry && Hero().grounded())
        return ParryPike(sivi);
    if (sword && sivi.sigmentedShield) return Assail(sword->Position());
    if (sivi.isImmortal) return Advance(sivi.sigmentedShield ? BossSivi::dropPoint.x : Feet().x);
    if (std::abs(sivi.Position().y - Feet().y - kBlowHeight / 2) < 1) return Assail(sivi.Position());
    hands.LetGo();
    if (!Approach(sivi)) Tick();
}

void Pilot::ParryPike(Ref<BossSivi> sivi) {
    hands.LetGo();
    hands.Steer(sivi->Position().x - Feet().x);
    Tick();
    hands.Steer(0);
    hands.Hold(KeyCodeID::Spell02, true);
    const auto isComing = [&](const Ref<TargetedBullet>& shot) {
        return Dot(shot->Owner().Up(), Feet() + kUp - shot->Position()) > 0;
    };
    while ((sivi && sivi->HasPendingCall("ThrowPike")) || std::ranges::any_of(FindAll<TargetedBullet>(), isComing))
        Tick();
    hands.LetGo();
}

/// She is least dangerous inside her stone aura, and until her wrath inside the blue one.
void Pilot::Outwit(BossBrisel& brisel) {
    const bool isChanging = brisel.delayToSwitchAura > 0 ||
                            std::ranges::any_of(brisel.birds, [](auto bird) { return bird && bird->target; });
    const bool isBearable =
        brisel.auraID == BossBrisel::kStone || (brisel.auraID == BossBrisel::kBlue && !brisel.HardStage());
    if (isChanging || isBearable) return Assail(brisel.Position());

    const auto bird = NearestInRoom<BriselGorvBird>(Feet(), kJumpHeight + 1);
    if (!bird || std::abs(bird->Position().x - Feet().x) > kBirdLead) return Advance(brisel.Position().x - kUnderBirds);
    JumpAt(Feet().x);
}

bool Pilot::Dodge() {
    if (IsShotComing(Feet()) && Hero().grounded()) {
        JumpAt(Feet().x);
        return true;
    }
    const std::vector<Threat> threats = FloorThreats();
    for (float away = 0; away < kRoomReach; away += kStep) {
        for (const float side : {Hero().Facing().x, -Hero().Facing().x}) {
            if (!IsSafe(threats, Feet().x + side * away)) continue;
            if (away == 0) return false;
            hands.Hold(KeyCodeID::Spell01, false);
            hands.Steer(side);
            Tick();
            return true;
        }
    }
    return false;
}

bool Pilot::FetchHealth() {
    const auto pickup = NearestInRoom<CollectableItem>(Feet(), kJumpHeight);
    if (Hero().health > kLowHealth || !pickup) return false;
    if (BossVastok::vastok && (BossVastok::vastok->stunTime > 0 || BossVastok::vastok->attackCount < 0)) return false;
    Fetch(pickup->Position());
    return true;
}

bool Pilot::FightMinion() {
    for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(Feet(), 2 * kBlowReach)) {
        if (enemy->isEnemyBoss || !enemy->Owner().IsActive()) continue;
        Assail(enemy->Position());
        return true;
    }
    return false;
}

/// One frame of running towards a place, stopping short of any threat.
void Pilot::Advance(float x) {
    hands.Hold(KeyCodeID::Spell01, false);
    SteerTo(IsSafe(FloorThreats(), MoveTowards(Feet().x, x, 2 * kStep)) ? x : Feet().x);
    Tick();
}

/// One frame of running up to something on the floor, and hitting it.
void Pilot::Assail(Vec2 target) {
    if (Feet().y > target.y + kBlowHeight) return StepOffLedge(target.x);
    if (std::abs(target.x - Feet().x) < kBlowReach) return Strike(target.x);
    const float before = Feet().x;
    Advance(target.x);
    if (Feet().x == before) BreakWhatIsAhead(target.x - before);
}

void Pilot::Fetch(Vec2 pickup) {
    if (Feet().y > pickup.y + 1) return StepOffLedge(pickup.x);
    const bool isOverhead = std::abs(pickup.x - Feet().x) < 2 * kStep && Hero().grounded();
    isOverhead ? JumpAt(pickup.x) : Advance(pickup.x);
}

void Pilot::StepOffLedge(float x) {
    hands.Hold(KeyCodeID::Spell01, false);
    hands.Steer(std::abs(x - Feet().x) > kLedgeReach ? x - Feet().x : Hero().Facing().x);
    Tick();
}

void Pilot::JumpAt(float x) {
    hands.LetGo();
    Fly({.from = Feet(), .aim = x});
}

}  // namespace drive
