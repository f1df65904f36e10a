// How a packed level is put back. The text is stored outside the game, so nothing in it is taken on trust.

#include <algorithm>
#include <sstream>

#include "bosses/boss_room.h"
#include "enemies/enemy.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "foundation/settings/settings_data.h"
#include "foundation/snapshot/level_packer.h"
#include "foundation/snapshot/number_text.h"
#include "hero/character.h"
#include "interface/backdrop/screen_shade.h"
#include "interface/hud/coin_counter.h"
#include "interface/hud/intro.h"
#include "interface/results/level_end.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

constexpr std::string_view kNothingPacked = "empty";
constexpr float kCoverSpeed = 100;
constexpr float kRevealSpeed = 2;

// An empty piece between two separators is kept, but one after the last is not: split at colons,
// `a::b` gives three pieces and `a:` gives one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// A coordinate that cannot be read stays as it is, without affecting the other.
void Move(Component& component, const std::string& x, const std::string& y) {
    const Vec2 current = component.Position();
    component.SetPosition({ReadFloat(x).value_or(current.x), ReadFloat(y).value_or(current.y)});
    component.Owner().SetDepth(0);
}

}  // namespace

// Each section returned has at least one piece, which is why Unpack may take the front one as the
// tag unchecked.
std::vector<std::vector<std::string>> ReadPackedSections(const std::string& state) {
    std::vector<std::vector<std::string>> sections;
    for (const std::string& section : Split(state, SmartPackerManager::kBetweenSections)) {
        std::vector<std::string> pieces = Split(section, SmartPackerManager::kBetweenValues);
        if (!pieces.empty()) sections.push_back(std::move(pieces));
    }
    return sections;
}

void SmartPackerManager::LoadAllData() {
    Log::Info("<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<CALL FOR WAIT LOADING");
    if (platform::Device::IsPhone()) waitForLoading = true;
}

void SmartPackerManager::LoadSavedGame(int levelLoaded) {
    // Loading some other level leaves the request pending, since the flag falls only in Unpack.
    if (!waitForLoading || !USE_PACKAGE_SYSTEM || !manager || levelLoaded != Preferences::GetInt(kSceneKey)) return;
    manager->StartRoutine(manager->Restore());
}

// The shade is asked for again on each frame until a hero or a `levelEnd` exists, so the level
// stays covered while it has nothing to restore into. Unpacking needs those objects and therefore
// comes last.
Routine SmartPackerManager::Restore() {
    UITotalShadow::OnShowShadow(kCoverSpeed);
    while (!Character::activeCharacter && !UILevelEnd::levelEnd) {
        co_await NextFrame();
        UITotalShadow::OnShowShadow(kCoverSpeed);
    }
    co_await EndOfFrame();

    const bool isEnglish = SettingsPackage::Load().lang == 0;
    if (UIIntro::intro) UIIntro::intro->title->text = isEnglish ? "Game was loaded!" : "Игра была загружена!";
    UITotalShadow::OnHideShadow(kRevealSpeed);
    co_await EndOfFrame();
    Unpack();
}

void SmartPackerManager::Unpack() {
    // The flag and the stored text are cleared before any section is applied, so a failure halfway
    // does not bring the same text back on the next load.
    waitForLoading = false;
    const std::string state = Preferences::GetString(kStateKey, kNothingPacked);
    Preferences::SetString(kStateKey, "");  // A state is restored at most once.
    Preferences::Save();
    if (state == kNothingPacked) return;

    for (const std::vector<std::string>& pieces : ReadPackedSections(state)) {
        // The view points into `pieces`, so it is valid only during this pass.
        ApplySection(pieces.front(), Values(pieces).subspan(1));
    }
    Log::Info("Loaded SaveString By SmartPacker: {}", state);
}

// The methods called here index `values` without checking its size, so the counts must cover them:
// `obj` reads up to `values[3]` and asks for 4. Unknown tags and sections that are too short match
// nothing and are skipped.
void SmartPackerManager::ApplySection(std::string_view tag, Values values) {
    const auto is = [&](std::string_view wanted, std::size_t needed) {
        return tag == wanted && values.size() >= needed;
    };
    if (is("meta-pos", 2)) ApplyPosition(values);
    if (is("kill", 1)) GetAndDestroy(values[0]);
    if (is("obj", 4)) GetAndMove(values);
    if (is("meta-char", 2)) ApplyCharacter(values);
    if (is("meta-state", 2)) ApplyState(values);
    for (int category = 0; category < UILevelInfo::kCategoryCount; ++category) {
        if (is(kStatisticsTags[category], 2)) ApplyStatistics(category, values);
    }
}

void SmartPackerManager::GetAndDestroy(std::string_view uniqLink) {
    // GetDataByLink would not do, as it stops at the first record with the link, even an emptied
    // one. With two coins on link 77, two `kill:77` sections remove both.
    const auto found = std::ranges::find_if(
        handlers, [&](const SmartPackerData& record) { return record.handler && record.uniqLink == uniqLink; });
    if (found == handlers.end()) return;
    // Let go at once, so that a second section with this link takes the next object on the same spot.
    std::exchange(found->handler, nullptr)->Owner().Destroy();
}

void SmartPackerManager::GetAndMove(Values values) {
    const SmartPackerData* record = GetDataByLink(values[0]);
    const Ref<Enemy> enemy = record && record->handler ? record->handler->Get<Enemy>() : nullptr;
    if (!enemy) return;
    // A health of 12.7 is cut to 12. If it cannot be read, the enemy keeps its health and is still
    // moved.
    if (const std::optional<float> health = ReadFloat(values[3])) enemy->SetHealth(Truncate(*health));
    Move(*enemy, values[1], values[2]);
}

// Pack put the checkpoint in these values, so the hero returns there and not to the place it was
// packed at.
void SmartPackerManager::ApplyPosition(Values values) {
    if (Character::activeCharacter) Move(*Character::activeCharacter, values[0], values[1]);
}

void SmartPackerManager::ApplyCharacter(Values values) {
    const Ref<Character> hero = Character::activeCharacter;
    // Unreadable health counts as 0, which drops the whole section, energy included.
    const int health = ReadInt(values[0]).value_or(0);
    if (!hero || health <= 0) return;  // A hero who was packed dead comes back whole.
    hero->SetHealth(health);
    hero->SetEnergy(ReadInt(values[1]).value_or(hero->energy));
}

// From `meta-coins:20:7` come a total of 20 and 7 collected, and the 7 must also reach the hero
// and the counter. A number that cannot be read keeps the level's current one.
void SmartPackerManager::ApplyStatistics(int category, Values values) {
    const int total = ReadInt(values[0]).value_or(UILevelInfo::GetData(category, true));
    const int collected = ReadInt(values[1]).value_or(UILevelInfo::GetData(category, false));
    UILevelInfo::SetDataByLoader(category, total, true);
    UILevelInfo::SetDataByLoader(category, collected, false);
    if (category != UILevelInfo::kCoins) return;
    if (Character::activeCharacter) Character::activeCharacter->SetCoins(collected);
    UICoinsCollector::UpdateCounter(collected);
}

void SmartPackerManager::ApplyState(Values values) {
    // An unreadable value compares unequal to 1 and so counts as no. With both values at 1, only
    // the boss room's branch runs.
    if (ReadInt(values[0]) == 1) {
        if (BossRoom::bossRoom) BossRoom::bossRoom->eventByEnd.Invoke();
    } else if (ReadInt(values[1]) == 1) {
        UILevelEnd::ShowStatistics();
    }
}

}  // namespace game
