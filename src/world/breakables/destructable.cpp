/*
 * Takes breakable objects from the first hit to their removal. Splash damage and falls onto
 * enemies go through DamageObject, which calls DestroyObject once health runs out, while a shot
 * from the hero goes straight to DestroyObject. That drops the loot at once and schedules
 * LateDestroy, which leaves the replacement object, records the secret and the achievement, and
 * removes the object.
 */
#include "world/breakables/destructable.h"

#include <algorithm>
#include <utility>

#include "enemies/enemy.h"
#include "enemies/projectiles/abstract_bullet.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "interface/results/level_info.h"
#include "online/achievements/achievement_manager.h"
#include "platform/preferences.h"
#include "world/breakables/random_loot.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
using platform::Preferences;
namespace {

constexpr float kHarmfulSpeed = 4.5f;
constexpr float kFallDamageTime = 0.2f;
constexpr int kPercent = 100;

// Works on its own copy of the list, so hits dealt while walking the result can't disturb
// descructables. Empty references are dropped before their position is read.
std::vector<Ref<Destructable>> Within(std::vector<Ref<Destructable>> all, Vec2 point, float distance) {
    std::erase_if(all, [&](const auto& one) { return !one || Distance(one->Position(), point) > distance; });
    return all;
}

bool IsHerosShot(const Collider& collider) {
    const auto bullet = collider.Get<AbstractBullet>();
    return bullet && Character::activeCharacter && bullet->GetOwner() == &Character::activeCharacter->Owner();
}

}  // namespace

DESCRIBE(Destructable,
         FIELDS(health, timeToDestroy, canDamageByVelocity, velocityDamage, anim, col, objToSpawn, rb, destroyClip,
                damageClip, source, spriteRenderer, hullStages, debrisEffect, secretPreffsID, onDestroyAchievement,
                achievementCondition),
         STATE(curHealth, dead, velocity), STATICS(descructables),
         METHODS(DamageObject, DestroyObject, LateDestroy, StartSecret));

std::vector<Ref<Destructable>> Destructable::GetAtPoint(Vec2 point, float distance) {
    return Within(descructables, point, distance);
}

void Destructable::TakeDamageSplash(int damage, Vec2 point, float range) {
    for (const auto& breakable : Within(FindAll<Destructable>(), point, range)) breakable->DamageObject(damage);
}

void Destructable::OnStart() {
    // The list is static and outlives a scene, and breaking takes no entry out of it, so the
    // destroyed ones are cleared here before the new one joins.
    RemoveDestroyed(descructables);
    descructables.push_back(this);
    curHealth = health;
    UpdateSprite();
}

float Destructable::velocity() const {
    return rb ? rb->Velocity().Length() : 0;
}

// With health 10, 6 left and 4 stages, percent is 60 and a stage covers 25, so 60 / 25 truncates
// to stage 2. Full health would give 4, which the clamp brings down to 3, and health below zero
// ends at 0. From two stages up, spriteRenderer must be set.
void Destructable::UpdateSprite() {
    const int stages = static_cast<int>(hullStages.size());
    if (stages < 2) return;
    const float percent = static_cast<float>(curHealth) / (static_cast<float>(health) * 0.01f);
    const int stage = Truncate(percent / static_cast<float>(kPercent / stages));
    spriteRenderer->picture = hullStages[Clamp(stage, 0, stages - 1)];
}

void Destructable::DamageObject(int count) {
    curHealth -= count;
    // A clip that shows it breaking is left to run.
    if (anim && !(dead && anim->HasState("Break"))) anim->Play("Damage");
    if (source) source->PlayOnce(damageClip);
    UpdateSprite();
    debrisEffect.CreateAt(Position());
    // Comes last, so that on a fatal hit "Break" takes over from the "Damage" just started.
    if (curHealth <= 0) DestroyObject();
}

void Destructable::DestroyObject() {
    // More hits can arrive during timeToDestroy; the flag keeps them from dropping loot or
    // scheduling LateDestroy again.
    if (std::exchange(dead, true)) return;
    if (col) col->SetEnabled(false);
    if (source) source->PlayOnce(destroyClip);
    if (anim && anim->HasState("Break")) anim->Play("Break");
    CallAfter("LateDestroy", timeToDestroy);
    if (const auto loot = Get<RandomLoot>()) loot->OnDestroyInvoke();
}

void Destructable::LateDestroy() {
    objToSpawn.CreateAt(Position());
    OnPreffs();
    Owner().Destroy();
}

void Destructable::OnPreffs() {
    if (!secretPreffsID.empty()) {
        UILevelInfo::AddData(UILevelInfo::kSecrets, 1);
        Preferences::SetInt(secretPreffsID, 1);
    }
    if (!onDestroyAchievement.empty() && !achievementCondition.empty()) {
        AchievementManager::SetData(onDestroyAchievement, achievementCondition, 1);
    }
}

bool Destructable::StartSecret() {
    if (secretPreffsID.empty() || Preferences::GetInt(secretPreffsID) <= 0) return false;
    UILevelInfo::AddData(UILevelInfo::kSecrets, 1);
    Owner().Destroy();
    return true;
}

void Destructable::OnPhysicsStep() {
    fallDamageDelay -= Time::Delta();
}

void Destructable::OnTriggerEnter(Collider& other) {
    if (IsHerosShot(other)) return DestroyObject();
    const auto enemy = other.Get<Enemy>();
    if (!enemy || !canDamageByVelocity || velocity() <= kHarmfulSpeed || fallDamageDelay > 0) return;
    // OnPhysicsStep runs this down, so another enemy collider touched within 0.2 seconds of the
    // same fall does nothing.
    fallDamageDelay = kFallDamageTime;
    Log::Info("{}", velocity());
    // Half of the full health, not of what is left, rounded down: health 5 goes to 3, 1 and -1,
    // and breaks on the third fall.
    DamageObject(health / 2);
    enemy->TakeInstantDamage(velocityDamage);
}

}  // namespace game
