/*
 * Runs a boss fight from the hero's entry to the clean-up after it. The trigger calls
 * EnterBossRoom, which switches the scenery, creates the boss and sets roomInited. From then on
 * the physics step watches currentBoss, and an empty reference counts as victory. ExitBossRoom
 * undoes the entry both after a victory and when RestartBossRoom breaks off a running fight.
 * roomInited guards both ends, so repeated calls do nothing.
 */
#include "bosses/boss_room.h"

#include "bosses/boss.h"
#include "enemies/conditions.h"
#include "foundation/snapshot/level_snapshot.h"
#include "hero/death_trecker.h"
#include "interface/hud/boss_panel.h"
#include "world/flow/level_exit.h"
#include "world/hero_contact.h"
#include "world/switching.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kPanelOffset{0, 1.2f};

}  // namespace

DESCRIBE(BossRoom::BossRoomData::BossRoomFace, FIELDS(health, face, bossName));
DESCRIBE(BossRoom::BossRoomData, FIELDS(name, bossFace));
DESCRIBE(BossRoom,
         FIELDS(bossAwakePoint, characterAwakePoint, chacacterCheckPoint, currentEasyBossPreff, currentHardBossPreff,
                enableList, disableList, trigger, eventByEnd, useHealthBar, bossRoomData),
         STATE(IsInited, roomInited, currentBoss), STATICS(bossRoom),
         METHODS(EnterBossRoom, ExitBossRoom, RestartBossRoom, CheckLists));
DESCRIBE(RoomEnterTrigger, FIELDS(bossRoom), STATE(activeRoomTrigger));
DESCRIBE(FightLeftover);
DESCRIBE(BossRoomUtils, METHODS(TriggerNextLevel));

// The order matters at the end: OnPhysicsStep takes roomInited with an empty currentBoss for a
// victory, so the flag is set after the boss exists.
void BossRoom::EnterBossRoom() {
    if (roomInited) return;
    CheckLists(true);
    CreateBoss();
    PlaceHero();
    if (trigger) trigger->activeRoomTrigger = true;
    if (useHealthBar) {
        UIBossHealth::HideBossHealth();
        UIBossHealth::ShowBossHealth(bossRoomData);
    }
    roomInited = true;
    // FeedPanel returns early until roomInited is set, so this call has to follow it. It fills the
    // panel at once instead of on the next frame.
    FeedPanel();
}

void BossRoom::CreateBoss() {
    const TemplateOf<EnemyBoss>& boss = IsHardGame() ? currentHardBossPreff : currentEasyBossPreff;
    currentBoss = boss.Create({.position = bossAwakePoint->Position(), .parent = Owner()});
}

void BossRoom::PlaceHero() const {
    if (characterAwakePoint) Character::activeCharacter->SetPosition(characterAwakePoint->Position());
    // Without a checkpoint object the saved position stays as it was, and nothing is saved here.
    if (!chacacterCheckPoint) return;
    DeathTrecker::SetPosition(chacacterCheckPoint->Position());
    GameHelper::activeGameHelper->Save();
}

void BossRoom::CheckLists(bool enable) {
    SetAllActive(enableList, enable);
    SetAllActive(disableList, !enable);
    const CharHandler& level = *CharHandler::charHandler;
    // One hook is touched: in a hard game hardHook is hidden for the fight and shown again after
    // it, while easyHook is left alone.
    SetAllActive(IsHardGame() ? level.hardHook : level.easyHook, !enable);
}

void BossRoom::FeedPanel() const {
    if (!roomInited || !useHealthBar || !UIBossHealth::inited || !currentBoss) return;
    UIBossHealth::UpdateBossHealth(currentBoss->MaxHealth(), currentBoss->CurHealth(),
                                   currentBoss->Position() + kPanelOffset);
}

void BossRoom::OnPhysicsStep() {
    FeedPanel();
    // An empty currentBoss means that the boss object is gone.
    if (!roomInited || currentBoss || !Character::activeCharacter) return;
    // The checkpoint moves to where the hero stands at the moment of victory.
    DeathTrecker::Ensure().checkPoint = Character::activeCharacter->Position();
    // This clears roomInited before the event fires. Otherwise the next step would see the same
    // victory and fire it again.
    RestartBossRoom();
    eventByEnd.Invoke();
}

void BossRoom::RestartBossRoom() {
    if (bossRoom) bossRoom->ExitBossRoom();
}

void BossRoom::ExitBossRoom() {
    if (!roomInited) return;
    CheckLists(false);
    // After a victory the reference is already empty. It still holds a boss when the fight is
    // broken off.
    if (currentBoss) currentBoss->Owner().Destroy();
    for (const Ref<FightLeftover>& leftover : FindAll<FightLeftover>()) leftover->Owner().Destroy();
    // This arms the trigger again, so walking in once more starts a new fight.
    if (trigger) trigger->activeRoomTrigger = false;
    if (useHealthBar) UIBossHealth::HideBossHealth();
    roomInited = false;
}

void RoomEnterTrigger::OnTriggerEnter(Collider& other) {
    if (!activeRoomTrigger && HeroOf(other)) bossRoom->EnterBossRoom();
}

void BossRoomUtils::TriggerNextLevel() {
    NextLevel::TriggerNextLevel();
}

}  // namespace game
