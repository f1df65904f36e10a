/*
 * Carries the player's choice of hero and difficulty from scene to scene and opens each level with
 * it. The first holder of the choice survives scene changes and answers the static getters. When a
 * level is created, the handler settles the difficulty, switches off the other difficulty's
 * objects, gets the hero from the level's manager and moves him to the spawn position, which then
 * becomes the checkpoint. The handler uses the manager unchecked, so a level needs one that is
 * created earlier.
 */
#include "hero/char_handler.h"

#include "engine/content/scenes.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/snapshot/level_packer.h"
#include "foundation/snapshot/level_snapshot.h"
#include "hero/character.h"
#include "hero/death_trecker.h"
#include "platform/device.h"
#include "world/flow/portal.h"
#include "world/platforms/walkable_platform.h"
#include "world/switching.h"

namespace game {

using namespace engine;

DESCRIBE_ENUM(CharChoice::Char, ZORUN, SIVI, DOVAN);
DESCRIBE_ENUM(CharChoice::Difficult, EASY, HARD);
DESCRIBE(CharChoice, FIELDS(character, difficult), METHODS(SetChar, SetDifficult, SaveChar, SaveDiffucilt),
         STATICS(charChoice));
DESCRIBE(CharManagerScript, FIELDS(sivi, dovan, zorun), STATICS(manager));
// Created last, when the spawner, the snapshot keeper and all that it records have registered.
DESCRIBE(CharHandler, ORDER(1000),
         FIELDS(showControlls, showVideoAd, easyHook, hardHook, startPosition, spawnPoint, useDefault, diffDefault),
         STATE(currentDif, getSpawn), METHODS(Point, HideLevel, ShowLevel), STATICS(charHandler));

namespace {

constexpr float kPointAgainDelay = 1;

}  // namespace

// A scene that is entered again brings its own holder; the newcomer destroys itself, so the
// earlier choice stays.
void CharChoice::OnStart() {
    if (charChoice) return Owner().Destroy();
    charChoice = this;
    Owner().KeepAcrossScenes();
}

void CharChoice::SetChar(int id) {
    if (charChoice) charChoice->SaveChar(id);
}

void CharChoice::SetDifficult(int id) {
    if (charChoice) charChoice->SaveDiffucilt(id);
}

CharChoice::Char CharChoice::GetChar() {
    return charChoice ? charChoice->character : Char::ZORUN;
}

CharChoice::Difficult CharChoice::GetDifficult() {
    return charChoice ? charChoice->difficult : Difficult::EASY;
}

// The cast accepts numbers outside the enum, so the result is compared before it is kept: 1 gives
// SIVI, 7 gives ZORUN.
void CharChoice::SaveChar(int id) {
    const Char named = static_cast<Char>(id);
    character = named == Char::SIVI || named == Char::DOVAN ? named : Char::ZORUN;
}

void CharChoice::SaveDiffucilt(int id) {
    difficult = static_cast<Difficult>(id) == Difficult::HARD ? Difficult::HARD : Difficult::EASY;
}

void CharManagerScript::OnCreate() {
    manager = this;
}

// Must choose by the same rule as Spawn, or the hero reported here would not be the one created.
void CharManagerScript::VisitCreatable(ValueVisitor& visitor) {
    TemplateOf<Character> chosen = OfHero(CharChoice::GetChar(), zorun, sivi, dovan);
    visitor.OnReference(chosen);
}

Ref<Character> CharManagerScript::Spawn(Vec2 spawnChar) const {
    const TemplateOf<Character> slot = OfHero(CharChoice::GetChar(), zorun, sivi, dovan);
    // Here the slot itself is the hero, so `spawnChar` goes unused and the caller has to place
    // him.
    if (Scenes::CurrentIndex() == kSurvivalScene) return slot;
    return slot.CreateAt(spawnChar);
}

void CharHandler::OnCreate() {
    charHandler = this;
    Owner().Add<SmartPackerManager>()->Begin();
    platform::Device::KeepScreenAwake();
    currentDif = useDefault ? diffDefault : CharChoice::GetDifficult();
    // Reads `currentDif`, so it has to follow the line that settles it.
    KeepObjectsOfDifficulty();

    const Ref<Character> hero = CharManagerScript::manager->Spawn(startPosition);
    hero->Owner().KeepAcrossScenes();
    hero->SetPosition(getSpawn());

    WalkablePlatform::RestartPoints();
    if (GameHelper::activeGameHelper) GameHelper::activeGameHelper->Save();
    if (const Ref<PortalManager> portal = PortalManager::ClosestPortal(hero->Position())) portal->ForceOpenNonEffect();
    Point();
    // The repeat reads the spawn position afresh, so a spawn point that has moved within the
    // second still counts.
    CallAfter("Point", kPointAgainDelay);
}

void CharHandler::OnStart() {
    Log::Info("ПРОХОДИТ");
}

void CharHandler::KeepObjectsOfDifficulty() {
    // One empty list is enough to leave the objects of both alone.
    if (easyHook.empty() || hardHook.empty()) return;
    const bool isHard = currentDif == CharChoice::Difficult::HARD;
    const Objects& unwanted = isHard ? easyHook : hardHook;

    // They last until the frame ends. Switched off, they neither start nor get into the level's first snapshot.
    SetAllActive(unwanted, false);
    for (const Ref<GameObject>& object : unwanted) Character::DeleteObject(object);
    SetAllActive(isHard ? hardHook : easyHook, true);
}

Vec2 CharHandler::getSpawn() const {
    return spawnPoint ? spawnPoint->Position() : startPosition;
}

void CharHandler::Point() {
    DeathTrecker::Ensure().SetCheckPoint(getSpawn());
    DeathTrecker::SetPosition(getSpawn());
}

void CharHandler::HideLevel() {
    if (charHandler) charHandler->SetLevelActive(false);
}

void CharHandler::ShowLevel() {
    if (charHandler) charHandler->SetLevelActive(true);
}

void CharHandler::SetLevelActive(bool active) {
    SetAllActive(easyHook, active);
    SetAllActive(hardHook, active);
}

}  // namespace game
