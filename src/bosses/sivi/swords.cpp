/*
 * Drives the swords of light from their wait under the floor to the beams they leave behind. A
 * SiviSwordBullet waits, rises while it aims, then flies until it meets the hero or the ground. On
 * the ground it frees its lightSword child, whose SiviLightSword adds itself to the shared
 * swordConnectors list and spans a LightStrike to the sword before it. A beam hurts at intervals
 * and goes once either of its ends is gone.
 */
#include "bosses/sivi/swords.h"

#include "bosses/sivi/swords_counter.h"
#include "enemies/conditions.h"
#include "engine/render/line.h"
#include "foundation/sound/mixer.h"
#include "platform/device.h"
#include "world/breakables/destructable.h"
#include "world/hero_contact.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kEffectLift{0, 0.25f};
constexpr Vec2 kRise{0, 1};
constexpr Vec2 kHeroChest{0, 1};
// A share of the gap that is left, so the sword slows down as it nears its height: 1 unit shrinks
// to 0.95, then to about 0.9.
constexpr float kRiseSharePerFrame = 0.05f;
constexpr float kAimRate = 5;
constexpr float kNear = 1;
constexpr int kShatteringDamage = 999999;
constexpr int kMostBeamsOnPhone = 10;

}  // namespace

DESCRIBE(SiviSwordBullet, FIELDS(inited, speed, creationTime, damage, effect, effectEnd, lightSword, useEffectsAndNavi,
                                 useInstantDamage, initByHitGround));

void SiviSwordBullet::OnCreate() {
    if (!useEffectsAndNavi) {
        inited = true;
        return;
    }
    effect.CreateAt(Position() + kEffectLift);
    perfectPos = Position() + kRise;
}

void SiviSwordBullet::OnFrame() {
    if (readyToDestroy || !IsHeroFree()) return;
    if (useEffectsAndNavi) {
        creationTime -= Time::Delta();
        if (creationTime > 0) return;

        Character& hero = *Character::activeCharacter;
        // Tested as soon as the wait is over, so it already applies while the sword is rising and
        // taking aim.
        if (useInstantDamage && Distance(hero.Position(), Position()) < kNear) {
            hero.CutHealth(damage, true);
            return Vanish();
        }
        if (!inited) RiseAndAim();
    }
    // The aim is fixed by now, since RiseAndAim no longer runs once inited is set. At a speed of
    // 7.5, a frame of 0.02 seconds moves the sword 0.15 units.
    if (inited) Owner().Translate(kUp * speed * Time::Delta());
}

void SiviSwordBullet::RiseAndAim() {
    pushTime -= Time::Delta();
    inited = pushTime <= 0;
    if (inited) return;
    SetPosition(Lerp(Position(), perfectPos, kRiseSharePerFrame));
    const Vec2 toHero = Character::activeCharacter->Position() + kHeroChest - Position();
    Owner().SetUp(Lerp(Owner().Up(), toHero, kAimRate * Time::Delta()));
}

void SiviSwordBullet::OnTriggerEnter(Collider& other) {
    // Until it flies, contacts are ignored, or the floor it rises through would make it stick.
    if (readyToDestroy || !inited) return;
    if (IsTagged(other, kGroundTag)) return Stick();

    const Ref<Character> hero = HeroOf(other);
    if (!hero || hero->isDead) return;
    ++SiviSwordsCounter::hits;
    hero->CutHealth(damage, true);
    Vanish();
}

void SiviSwordBullet::Stick() {
    if (lightSword) {
        // The child must be detached first, because Vanish destroys this object and its children
        // with it.
        lightSword->SetParent(nullptr);
        lightSword->SetActive(true);
        if (initByHitGround) lightSword->Get<Destructable>()->DamageObject(kShatteringDamage);
    }
    effectEnd.CreateAt(Position() + kEffectLift);
    Vanish();
}

void SiviSwordBullet::Vanish() {
    // The object may still get calls before it is really gone, and this flag keeps them from
    // hurting the hero again.
    readyToDestroy = true;
    Owner().Destroy();
}

DESCRIBE(LightStrike, FIELDS(damage, damageTime, damageDelay, edge, line, soundClip, useDebug, debug_a, debug_b),
         STATICS(counter));

void LightStrike::SetVectors(Ref<GameObject> from, Ref<GameObject> to) {
    // The counter holds beams made, not beams alive: on a phone, once ten have been made, the next
    // removes itself.
    if (platform::Device::IsPhone() && counter >= kMostBeamsOnPhone) return Owner().Destroy();
    a = from;
    b = to;
    line->points = {a->Position(), b->Position()};
    // The line is given world positions, but the collider wants its points in its own space.
    const Affine toOwnSpace = edge->Owner().WorldTransform().Inverse();
    edge->SetPoints({toOwnSpace.Point(a->Position()), toOwnSpace.Point(b->Position())});
    ++counter;
    inited = true;
}

void LightStrike::OnPhysicsStep() {
    if (IsPlayHeld()) return;
    if (useDebug && !inited) SetVectors(debug_a, debug_b);
    if (!inited) return;
    if (!a || !b) return Owner().Destroy();

    line->points = {a->Position(), b->Position()};
    damageDelay -= Time::Delta();
    // A hit leaves damageTaken set until this step, which clears it and starts the pause. With a
    // damageTime of 0.1 and steps of 0.02 seconds, the next hit comes about five steps later.
    if (damageDelay > 0 || !damageTaken) return;
    damageTaken = false;
    damageDelay = damageTime;
}

void LightStrike::OnTriggerStay(Collider& other) {
    // The hero has two colliders, and a beam through both is still one hit.
    const Ref<Character> hero = HeroOf(other);
    if (!hero || !inited || damageTaken || damageDelay > 0 || IsPlayHeld()) return;
    hero->CutHealth(damage, true);
    damageTaken = true;
    TotalSound::PlayAround("LightStrike", soundClip);
}

DESCRIBE(SiviLightSword, FIELDS(strikePreff), STATICS(swordConnectors), METHODS(CleanStrikes, CleanStrike));
DESCRIBE(SiviObjectsCleaner, METHODS(CleanAll));

void SiviLightSword::OnStart() {
    // Drops one broken sword from the end, so the new one can join the sword before that. If the
    // entry now last is broken as well, no beam is made.
    if (swordConnectors.size() > 1 && !swordConnectors.back()) swordConnectors.pop_back();
    const Ref<SiviLightSword> previous = swordConnectors.empty() ? nullptr : swordConnectors.back();
    swordConnectors.emplace_back(this);
    if (previous) strikePreff.CreateAt(Position())->SetVectors(Owner(), previous->Owner());
}

void SiviLightSword::CleanStrikes() {
    for (const Ref<SiviLightSword>& sword : swordConnectors) {
        if (sword) sword->CleanStrike();
    }
}

void SiviLightSword::CleanSwordsAndBeams() {
    CleanStrikes();
    // Beams would go by themselves in their next physics step, but they skip that step while play
    // is held, so they are removed directly here.
    for (const Ref<LightStrike>& beam : FindAll<LightStrike>()) beam->Owner().Destroy();
}

}  // namespace game
