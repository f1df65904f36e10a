/*
 * Trigger contacts are sorted by what came in: loot is hidden, a hero is remembered and struck, an
 * enemy's foot kills the enemy. A hero who outlives the blow stays in doomed, and the physics step
 * strikes again until he is dead; only then is the fall reported and the reference dropped.
 * ForgetHero empties that reference in every zone at once. A solid contact carries loot back above
 * the active hero instead. The splash component shares no state with this.
 */
#include "world/water/kill_zone.h"

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/body.h"
#include "hero/character_ability.h"
#include "online/achievements/achievement_manager.h"
#include "world/hazards/brittle_hazards.h"
#include "world/hero_contact.h"
#include "world/items/jumping_item.h"

namespace game {
using namespace engine;
namespace {

constexpr int kLethalDamage = 99999;
constexpr Vec2 kItemReturnOffset{0, 2};
constexpr float kSplashCooldown = 1;

void ReportFall(const Character& hero) {
    AchievementManager::SetData("Sadist", "Sad_001", 1);
    // In a story level the hero's own death has counted these already, and a fall must count once towards each.
    if (!CharacterAbility::IsEnabled()) return;
    if (hero.characterInfo == CharChoice::Char::SIVI) AchievementManager::SetData("SiviDeath", "DeathSivi", 1);
    if (hero.characterInfo == CharChoice::Char::DOVAN) AchievementManager::SetData("DovanDeath", "DeathDovan", 1);
}

}  // namespace

DESCRIBE(Diechar);

void Diechar::ForgetHero() {
    for (const auto& zone : FindAll<Diechar>()) zone->doomed = nullptr;
}

void Diechar::OnTriggerEnter(Collider& other) {
    if (const auto item = other.Get<JumpingItem>(); item && other.Owner().tag == kItemTag) return item->Hide();
    // Only the hero's circle collider counts; his other shapes may enter the zone without effect.
    if (const auto hero = HeroOf(other); hero && other.Is<CircleCollider>()) {
        doomed = hero;
        KillHero();
    }
    if (IsEnemyFoot(other)) other.Get<Enemy>()->Kill();
}

void Diechar::OnPhysicsStep() {
    if (doomed) KillHero();
}

void Diechar::KillHero() {
    if (!doomed->isDead) {
        doomed->CutHealth(kLethalDamage, false);
        // Still alive means that the blow did not take, so doomed is kept for the next step.
        // Reporting before this line would count one fall again at every step.
        if (!doomed->isDead) return;
        ReportFall(*doomed);
    }
    doomed = nullptr;
}

void Diechar::OnCollisionEnter(Collider& other) {
    // A falling stone bears the same tag as loot, and must not be handed back onto the hero's head.
    if (other.Owner().tag != kItemTag || other.Get<BrittleHazard>() || !Character::activeCharacter) return;
    other.SetPosition(Character::activeCharacter->Position() + kItemReturnOffset);
    if (const auto body = other.Get<Body>()) body->SetVelocity({});
    if (const auto item = other.Get<JumpingItem>()) item->Show();
}

DESCRIBE(DieInWater, FIELDS(waterEffect));

void DieInWater::OnPhysicsStep() {
    cooldown -= Time::Delta();
}

void DieInWater::OnTriggerEnter(Collider& other) {
    const Ref<Character> hero = HeroOf(other);
    // The first entry splashes at once, as the cooldown starts at 0. Entries within the next
    // second are ignored and do not prolong the wait.
    if (!hero || cooldown > 0) return;
    cooldown = kSplashCooldown;
    AttachEffect(waterEffect, *hero);
}

}  // namespace game
