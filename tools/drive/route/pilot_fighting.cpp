#include <algorithm>

#include "drive/route/pilot.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "hero/character.h"
#include "hero/spells/char_spell.h"
#include "world/breakables/destructable.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr KeyCodeID kAttack = KeyCodeID::Spell01;
/// Where an enemy's origin is when it stands on the hero's floor, and how far from there a blow still lands.
constexpr float kEnemyHeight = 0.75f;
constexpr float kBlowHeight = 0.7f;
constexpr float kBlowReach = 1.4f;
/// An enemy this near is in the way.
constexpr float kInTheWay = 2.5f;
constexpr float kHopHeight = 1.6f;
/// Seconds of fighting without a wound after which a passer-by leaves an enemy be.
constexpr float kPatience = 6;
constexpr float kLongestBreaking = 10;
constexpr float kBreakingTime = 0.6f;
/// An enemy with no way to it is looked at again, in case it comes down.
constexpr int kLooksForAWay = 4;
constexpr float kBetweenLooks = 0.4f;
/// How far the hero goes before he looks where the enemy is now.
constexpr float kStride = 0.5f;
/// A blow also lands on what is this little behind him.
constexpr float kBlowReachBack = 0.2f;
constexpr Vec2 kFistsOffset{0.5f, 0.9f};
constexpr Vec2 kFistsArea{0.6f, 1.4f};

bool HasAttack(const Character& hero) {
    return std::ranges::any_of(hero.spellList, [](Ref<CharSpell> spell) { return spell->keyCode == kAttack; });
}

bool SlidesTowardsADrop(Character& hero) {
    constexpr float kLookAhead = 1.2f;
    if (!hero.sliceEnabled || hero.sliceIce <= 0 || !hero.grounded()) return false;
    return !Survey(hero, {}).HasRoom(hero.Position() + hero.lastVector * (kLookAhead / 2), kLookAhead / 2);
}

}  // namespace

void Pilot::Fight(float radius) {
    Settle();
    if (!HasAttack(Hero())) Fail("this hero has no spell on the first control");
    isFighting = true;
    int looks = 0;
    while (const Ref<Enemy> enemy = NearestEnemy(radius, radius)) {
        looks = Approach(*enemy) ? 0 : looks + 1;
        if (looks > 0) Pause(kBetweenLooks);
        if (looks == kLooksForAWay) spared.push_back(enemy);
        looks %= kLooksForAWay;
    }
    Settle();
}

Ref<Enemy> Pilot::NearestEnemy(float radius, float height) const {
    const Vec2 centre = Feet() + kUp * kEnemyHeight;
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(centre, radius)) {
        if (enemy->isDead || !enemy->Owner().IsActive() || std::ranges::count(spared, enemy) > 0) continue;
        if (std::abs(enemy->Position().y - centre.y) > height) continue;
        if (!nearest || Distance(centre, enemy->Position()) < Distance(centre, nearest->Position())) nearest = enemy;
    }
    return nearest;
}

bool Pilot::FightWhatIsClose() {
    if (isFighting || !Hero().grounded() || !HasAttack(Hero())) return false;
    const Ref<Enemy> enemy = NearestEnemy(kInTheWay, kHopHeight);
    if (!enemy) return false;

    isFighting = true;
    Duel(enemy);
    isFighting = false;
    hands.LetGo();
    return true;
}

void Pilot::Duel(Ref<Enemy> enemy) {
    int health = enemy->health;
    double giveUpAt = Time::RealNow() + kPatience;
    while (enemy && !enemy->isDead) {
        if (enemy->health < std::exchange(health, enemy->health)) giveUpAt = Time::RealNow() + kPatience;
        const bool hasFled = Distance(enemy->Position(), Feet()) > 2 * kInTheWay;
        if (hasFled || Time::RealNow() > giveUpAt) return spared.push_back(enemy);
        if (!Approach(*enemy)) Pause(kBetweenLooks);
    }
}

/// One move of a fight: a blow, a step or a leap.
bool Pilot::Approach(const Enemy& enemy) {
    if (SlidesTowardsADrop(Hero())) {
        hands.LetGo();
        KeepFootingOnIce(Feet().x);
        return true;
    }
    const Vec2 target = enemy.Position();
    const Vec2 offset = target - Feet() - kUp * kEnemyHeight;
    if (std::abs(offset.x) < kBlowReach && std::abs(offset.y) < kBlowHeight) {
        Strike(target.x);
        return true;
    }
    hands.Hold(kAttack, false);
    if (!Hero().grounded()) {
        Settle();
        return true;
    }

    const bool isInTheAir = enemy.rb && std::abs(enemy.rb->Velocity().y) > 1;
    const float floor = target.y - kEnemyHeight;
    const Goal goal{.x = target.x, .low = floor - kBlowHeight, .high = floor + kBlowHeight, .slack = kBlowReach / 2};
    const Route route = isInTheAir ? Route{.end = Feet()} : Plan(goal);
    const bool comesInReach = goal.DistanceFrom(route.end) < kBlowReach / 3;
    if (!isInTheAir && !comesInReach) return false;

    // The enemy moves too, so only the start of the route is worth following.
    const float next = route.hops.empty() ? route.end.x : route.hops.front().leap.from.x;
    if (!route.hops.empty() && std::abs(next - Feet().x) < 1) {
        Perform(route.hops.front());
    } else {
        WalkTo(MoveTowards(Feet().x, next, kStride));
    }
    if (!comesInReach || std::abs(next - Feet().x) < kStride) hands.Steer(0);
    Tick();
    return true;
}

/// One frame of facing something and hitting it.
void Pilot::Strike(float x) {
    const float side = x - Feet().x;
    const bool isBehind = side * Hero().Facing().x < -kBlowReachBack;
    hands.Steer(isBehind ? side : 0);
    hands.Hold(kAttack, !isBehind);
    Tick();
}

bool Pilot::BreakWhatIsAhead(float direction) {
    const Vec2 ahead = Feet() + Vec2(std::copysign(kFistsOffset.x, direction), kFistsOffset.y);
    Ref<Destructable> breakable;
    for (const Ref<Collider>& collider : Physics::OverlapBoxAll(Rect::Around(ahead, kFistsArea), kAllLayers)) {
        if (!breakable) breakable = collider->Get<Destructable>();
    }
    if (!breakable || !HasAttack(Hero())) return false;

    for (const double end = Time::RealNow() + kLongestBreaking; breakable && !breakable->dead;) {
        if (Time::RealNow() > end) Fail(fmt::format("'{}' does not break", breakable->Owner().name));
        Strike(breakable->Position().x);
    }
    Pause(kBreakingTime);
    return true;
}

}  // namespace drive
