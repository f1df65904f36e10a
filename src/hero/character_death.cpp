/*
 * Takes the hero from a lethal hit to his return. Die empties the health bar and calls Death,
 * which lays him down and, outside survival runs, reports the death and breaks his spells; Die
 * then shows the death panel. Restart brings him back at the checkpoint and SpecialRestart at the
 * last safe place, and both load the snapshot before they call Revive. TrackSafePlace supplies
 * that safe place from where he stands.
 */
#include "bosses/boss_room.h"
#include "bosses/sivi/swords_counter.h"
#include "enemies/placement/wake_zones.h"
#include "engine/physics/body.h"
#include "foundation/input/input_manager.h"
#include "foundation/snapshot/level_snapshot.h"
#include "hero/character.h"
#include "hero/character_ability.h"
#include "hero/death_trecker.h"
#include "interface/hud/bars.h"
#include "interface/hud/inventory.h"
#include "interface/results/death_panel.h"
#include "interface/results/level_info.h"
#include "online/achievements/achievement_manager.h"
#include "online/analytics.h"
#include "survival/survival.h"
#include "world/flow/portal.h"
#include "world/hazards/freezing.h"
#include "world/platforms/walkable_platform.h"
#include "world/water/kill_zone.h"

namespace game {

using namespace engine;

namespace {

/// A harder hit, such as a bottomless pit's, leaves nothing to revive on the spot.
constexpr int kHardestRevivableHit = 100;
constexpr float kRespawnImmortality = 3;
constexpr float kReviveImmortality = 4;

// Without an active GameHelper nothing is loaded, and the restart goes on with the scene as it is.
void RestoreSnapshot() {
    if (GameHelper::activeGameHelper) GameHelper::activeGameHelper->Load();
}

}  // namespace

// Writes health directly, because SetHealth answers a value of 0 by calling Die again.
void Character::Die() {
    health = 0;
    UIHealthBar::UpdateBar(health);
    Death();
    if (CharacterAbility::IsEnabled()) return;
    // Outside all zones a hit of 100 passes true and one of 101 passes false; inside a zone it is
    // false for both.
    UIDeathMessege::ShowMessege(KillNonRevive::CheckZones() && lastTakenDamage <= kHardestRevivableHit);
}

void Character::Death() {
    // Keeps one death from being reported or counted twice.
    if (isDead) return;
    if (CharacterAbility::IsEnabled()) {
        Survival::OnCharacterDeath();
        // Has to come before isDead is set: SetAnimation refuses this clip to a dead hero.
        Pose(CharacterState::Death, "Death");
        isDead = true;
        return;
    }

    isDead = true;
    EnemyTriggerZone::CleanZones();
    ReportDeath();
    BreakSpells();
    WriteState(CharacterState::Death);
}

// The level event needs a UILevelInfo, while the achievements are counted without one. Sivi and
// Dovan feed a second counter besides the shared DeathAll.
void Character::ReportDeath() const {
    if (const Ref<UILevelInfo> level = UILevelInfo::levelInfo) {
        GAInstance::SendEvent(fmt::format("Level_{}", level->levelID), "Statistics", "Deaths", 1);
    }
    switch (characterInfo) {
        case CharChoice::Char::ZORUN: AchievementManager::SetData("DeathAll", "DeathZorun", 1); break;
        case CharChoice::Char::SIVI:
            AchievementManager::SetData("DeathAll", "DeathSivi", 1);
            AchievementManager::SetData("SiviDeath", "DeathSivi", 1);
            break;
        case CharChoice::Char::DOVAN:
            AchievementManager::SetData("DeathAll", "DeathDovan", 1);
            AchievementManager::SetData("DovanDeath", "DeathDovan", 1);
            break;
    }
}

void Character::Restart() {
    SiviSwordsCounter::hits = 0;
    UIInputManager::Clean();
    BreakSpells();
    RestoreSnapshot();
    BossRoom::RestartBossRoom();
    WalkablePlatform::RestartPoints();

    const Vec2 checkPoint = DeathTrecker::Ensure().checkPoint;
    Revive(checkPoint, kRespawnImmortality);
    if (const Ref<PortalManager> portal = PortalManager::ClosestPortal(checkPoint)) portal->ForceOpen();
    ghostDelay = ghostTime;
}

// Unlike Restart, it leaves the boss room, the platform points and the sword hits as they are.
void Character::SpecialRestart() {
    UIInputManager::Clean();
    BreakSpells();
    RestoreSnapshot();
    Revive(DeathTrecker::Ensure().lastPoint, kReviveImmortality);
    UIGameInventory::GetItemEffect("Immortality", kReviveImmortality);
}

void Character::Revive(Vec2 place, float immortality) {
    SetPosition(place);
    Diechar::ForgetHero();
    // A body that fell while the death panel counted down must not bring that speed back with it.
    physics->SetVelocity({});
    // A stun does not run down while he is dead, and would lay him out again as he came back.
    stunTime = 0;
    // Must be cleared before the two setters below, which return at once for a dead hero and would
    // leave him with no health.
    isDead = false;
    UIDeathMessege::Dismiss();
    SetHealth(kBaseMaximum);
    SetEnergy(kBaseMaximum);
    if (const Ref<FreezingHandler> freezing = Get<FreezingHandler>()) freezing->SetFreezingLevel(0);
    immortalTime = immortality;
}

void Character::CatchCheckPoint(Vec2 checkpoint) {
    DeathTrecker::Ensure().SetCheckPoint(checkpoint);
}

// In an initialised boss room each call may record a place; elsewhere one try is made per
// cooldownTreckerSave.
void Character::TrackSafePlace() {
    if (!BossRoom::IsInited()) {
        if (delayTreckerSave > 0) {
            delayTreckerSave -= Time::Delta();
            return;
        }
        // A platform will be somewhere else by the time the place is needed.
        if (Owner().Parent()) return;
        // The wait starts again even if he turns out to be in the air, so a missed try costs a
        // full period.
        delayTreckerSave = cooldownTreckerSave;
    }
    if (grounded()) DeathTrecker::SetPosition(Position());
}

}  // namespace game
