/*
 * Creates objects on timers. EffectsSpawner scatters random effects over its points, SpawnableItem
 * puts out an item with optional markers where it appears and where the last one was, and
 * EffectSpawner repeats a single effect at one place. Each counts its own delay down and sets it
 * again when it fires.
 */
#include "world/effects/spawners.h"

#include "engine/animation/animator.h"
#include "foundation/smart_math.h"

namespace game {
using namespace engine;
namespace {

constexpr int kMaxRedraws = 32;
constexpr float kRandomEffectScale = 0.5f;
constexpr float kMarkerLifetime = 1;

/// Draws until the result differs from `last`, and gives up when there seems to be no other.
int DrawOtherThan(int last, FunctionRef<int()> draw) {
    // Starting from last makes the loop draw at least once. After 32 equal draws last itself is
    // returned, so it should be a usable index by then.
    int drawn = last;
    for (int tries = 0; drawn == last && tries < kMaxRedraws; ++tries) drawn = draw();
    return drawn;
}

void ShowMarker(const Template& effect, Vec2 point) {
    if (effect) effect.CreateAt(point)->Destroy(kMarkerLifetime);
}

}  // namespace

DESCRIBE(EffectsSpawner, FIELDS(points, effects, asChild, time, offset, keyWord, animatorVars));

void EffectsSpawner::OnFrame() {
    if (points.empty() || effects.empty()) return;
    delay -= Time::Delta();
    if (delay >= 0) return;
    // Each wait is drawn anew: time 2 and offset 0.5 give 1.5 to 2.5 seconds.
    delay = time + Random::Range(-offset, offset);

    const Vec2 point = ChoosePoint();
    const Template& chosen = effects[Random::Range(0, static_cast<int>(effects.size()) - 1)];
    GameObject& effect = *chosen.Create({.position = point, .parent = asChild ? &Owner() : nullptr});
    // A child already takes on its parent's scale, so it gets a plain 0.5; a free effect has to be
    // given the spawner's scale, halved.
    effect.SetLocalScale((asChild ? Vec2(1, 1) : Owner().LocalScale()) * kRandomEffectScale);
    if (animatorVars > 0) PlayVariant(effect);
}

Vec2 EffectsSpawner::ChoosePoint() {
    const int count = static_cast<int>(points.size());
    // With fewer than three there is nothing to draw from: they take turns.
    lastPoint =
        count < 3 ? (lastPoint + 1) % count : DrawOtherThan(lastPoint, [count] { return Random::Range(0, count - 1); });
    return points[lastPoint]->Position();
}

void EffectsSpawner::PlayVariant(GameObject& effect) const {
    const int variant = Random::Range(0, animatorVars);
    // The state name is put together here: keyWord "boom" and variant 1 play "boom_v1", so the
    // animator needs states named that way.
    if (const auto animator = effect.GetInChildren<Animator>()) animator->Play(fmt::format("{}_v{}", keyWord, variant));
}

DESCRIBE(SpawnableItem, FIELDS(objectToSpawn, delay, _delay, lifeTime, oneSpawn, dontSpawnBeforeDead, randomPosition,
                               randomPointsList, riseEffect, downEffect));

void SpawnableItem::OnPhysicsStep() {
    // Returns before the countdown, so the wait for the next item runs only after the last one is
    // gone.
    if (dontSpawnBeforeDead && spawnedObject) return;
    const Vec2 point = ChoosePoint();
    _delay -= Time::Delta();
    if (_delay >= 0) return;
    _delay = delay;
    Spawn(point);
}

Vec2 SpawnableItem::ChoosePoint() {
    if (!randomPosition || randomPointsList.empty()) return Position();
    const float last = static_cast<float>(randomPointsList.size() - 1);
    lastRandomID = DrawOtherThan(lastRandomID, [last] { return SmartMath::GetRandom(0, last); });
    return randomPointsList[lastRandomID]->Position();
}

void SpawnableItem::Spawn(Vec2 point) {
    ShowMarker(riseEffect, point);
    // Must come before the next line, which replaces the reference to the previous item and with
    // it the place to mark.
    if (spawnedObject) ShowMarker(downEffect, spawnedObject->Position());
    spawnedObject = objectToSpawn.CreateAt(point);
    // With a lifeTime of 0 the item stays until something else removes it.
    if (lifeTime > 0) spawnedObject->Destroy(lifeTime);
    if (!oneSpawn) return;
    // A slow frame holds several physics steps, and the object lasts until its end.
    SetEnabled(false);
    Owner().Destroy();
}

DESCRIBE(EffectSpawner, FIELDS(spawnPoint, effect, scaleMult, cycled, time, randomLateTime));

void EffectSpawner::OnCreate() {
    // Only the first wait varies, which keeps spawners with equal times out of step: time 3 and
    // randomLateTime 1 start after 2 to 4 seconds, then repeat every 3.
    delay = time + Random::Range(-randomLateTime, randomLateTime);
}

void EffectSpawner::OnFrame() {
    delay -= Time::Delta();
    if (delay > 0) return;
    delay = time;
    if (effect) {
        GameObject& copy = *effect.CreateAt(spawnPoint->Position());
        // Multiplies the template's own scale instead of replacing it.
        copy.SetLocalScale(copy.LocalScale() * scaleMult);
    }
    if (!cycled) RemoveComponent();
}

}  // namespace game
