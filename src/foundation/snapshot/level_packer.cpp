/*
 * Gives objects stable links and packs the state of a level into one line of text for the
 * preference store. Each handler takes its link once and adds itself to the current manager's
 * list. Packing walks that list and tells from emptied references which objects are gone. The
 * manager has to begin before the handlers, since it clears the list, and a handler that finds no
 * manager is not recorded.
 */
#include "foundation/snapshot/level_packer.h"

#include <algorithm>

#include "bosses/boss_room.h"
#include "enemies/enemy.h"
#include "engine/core.h"
#include "foundation/snapshot/number_text.h"
#include "hero/character.h"
#include "hero/death_trecker.h"
#include "interface/menus/pause_manager.h"
#include "interface/results/level_end.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Device;
using platform::Preferences;

namespace {

/// FNV-1a. Links are stored, so unlike std::hash it must never change.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

std::string Number(double value) {
    return WriteNumber(value, Device::DecimalSeparator());
}

// Rounding gives 2.001 and 2.004 the same link, and the semicolon keeps 1;23 apart from 12;3. Two
// objects on the same spot share a link.
std::string LinkOf(Vec2 point) {
    return std::to_string(StableHash(Number(RoundToHundredths(point.x)) + ";" + Number(RoundToHundredths(point.y))));
}

}  // namespace

void SmartPackerHandler::Begin(bool enemy, Vec2 overridePoint) {
    if (!SmartPackerManager::USE_PACKAGE_SYSTEM) return;
    isEnemy = enemy;
    uniqLink = LinkOf(overridePoint == Vec2() ? Position() : overridePoint);
    SmartPackerManager::AddToManager(*this);
}

void SmartPackerManager::Begin() {
    manager = this;
    handlers.clear();
}

void SmartPackerManager::AddToManager(SmartPackerHandler& handler) {
    if (manager) manager->handlers.push_back({handler.uniqLink, handler.isEnemy, handler});
}

// The first record with the link wins, even when its object is gone. The pointer goes into the
// vector, so adding or clearing records can invalidate it.
const SmartPackerManager::SmartPackerData* SmartPackerManager::GetDataByLink(std::string_view uniqLink) const {
    const auto found = std::ranges::find(handlers, uniqLink, &SmartPackerData::uniqLink);
    return found == handlers.end() ? nullptr : &*found;
}

void SmartPackerManager::SaveAllData() {
    // Pack reads the hero without a check, so there must be one here.
    if (!manager || !USE_PACKAGE_SYSTEM || !Character::activeCharacter) return;
    if (UIPauseManager::manager) UIPauseManager::manager->ToggleWindow();
    const std::string state = manager->Pack();
    Preferences::SetString(kStateKey, state);
    Preferences::Save();
    Log::Info("SaveString By SmartPacker: {}", state);
}

std::string SmartPackerManager::Pack() const {
    std::string state;
    const auto add = [&state](std::string_view tag, const auto&... values) {
        if (!state.empty()) state += kBetweenSections;
        state += tag;
        ((state += fmt::format("{}{}", kBetweenValues, values)), ...);
    };

    const DeathTrecker& places = DeathTrecker::Ensure();
    add("meta-pos", Number(places.checkPoint.x), Number(places.checkPoint.y));
    // Three coins, one of them taken, yield a single `kill` section: those still there are left
    // out, as the loaded level brings them back itself.
    for (const auto& [link, isEnemy, handler] : handlers) {
        if (!handler) {
            add("kill", link);
        } else if (isEnemy) {
            const Vec2 position = handler->Position();
            add("obj", link, Number(position.x), Number(position.y), handler->Get<Enemy>()->CurHealth());
        }
    }
    add("meta-char", Character::activeCharacter->health, Character::activeCharacter->energy);
    for (int category = 0; category < UILevelInfo::kCategoryCount; ++category) {
        // The total goes first and the collected number second, the order in which ApplyStatistics
        // reads them.
        add(kStatisticsTags[category], UILevelInfo::GetData(category, true), UILevelInfo::GetData(category, false));
    }
    add("meta-state", BossRoom::IsInited() ? 1 : 0, UILevelEnd::isActive() ? 1 : 0, Number(places.lastPoint.x),
        Number(places.lastPoint.y));
    return state;
}

DESCRIBE(SmartPackerHandler, STATE(uniqLink, isEnemy));
DESCRIBE(SmartPackerManager, STATICS(USE_PACKAGE_SYSTEM, manager, waitForLoading), STATE(handlers),
         METHODS(SaveAllData, LoadAllData, LoadSavedGame));

}  // namespace game
