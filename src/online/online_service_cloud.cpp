/*
 * Carries the progress text between the cloud saved game and this device. Both directions first
 * open the saved game by name, and the flag given to `OpenCloudSave` decides whether the answer
 * reads or commits. A read puts the text into `saveString` and applies it item by item; a save
 * commits whatever `saveString` then holds.
 */
#include "engine/core.h"
#include "interface/hud/belongings.h"
#include "interface/menus/menu_widgets.h"
#include "interface/results/story_progress.h"
#include "online/callbacks.h"
#include "online/online_service.h"
#include "online/text_fields.h"

namespace game {
using namespace engine;
using platform::GameServices;
using platform::Preferences;
using platform::SavedGame;
using platform::SaveStatus;

namespace {

constexpr int kLastLevel = 21;
// The key in the text, then the item name that `SetOwnedItems` takes.
constexpr std::pair<std::string_view, const char*> kBagKeys[] = {
    {"EC", "SiviCupcake"}, {"EP", "Energy"}, {"IP", "Immortality"}, {"HP", "Health"}};

/// An item is "key:value".
void ApplyItem(std::string_view item) {
    const std::vector<std::string_view> fields = SplitAt(':', item);
    // "EC:5" gives 5 for "SiviCupcake", and "EC:5:9" does too, since further fields are ignored.
    // "EC", "EC:", "EC:-5", "EC:5x" and a number too large for an int give nothing, and the item
    // is dropped.
    const std::optional<int> value = fields.size() >= 2 ? ParseCount(fields[1]) : std::nullopt;
    if (!value) return;

    for (const auto& [key, link] : kBagKeys) {
        if (fields[0] == key) SetOwnedItems(link, *value);
    }
    // "Last:40" opens levels up to 21.
    if (fields[0] == "Last") OpenLevelsUpTo(std::min(*value, kLastLevel));
    if (fields[0] == "Coins") {
        // Replaces the stored coins and adds nothing to them, so if the text has two "Coins" items
        // the later one counts.
        Preferences::SetInt(kBankedCoinsKey, *value);
        Log::Info(">>>>>>>>>>>>>>>> Loaded Coins: {}", fields[1]);
    }
}

void OnWritten(SaveStatus status, const SavedGame& game) {
    if (status != SaveStatus::Success) return Log::Warning("Error saving game: {}", NameOf(status));
    Log::Info("Game {} written", game.description);
}

}  // namespace

DESCRIBE_ENUM(SaveStatus, Success, AuthenticationError, InternalError);

void MergeCloudProgress(std::string_view saveString) {
    // An empty text, or a ';' at the end, yields an empty item, which `ApplyItem` passes over.
    for (const std::string_view item : SplitAt(';', saveString)) ApplyItem(item);
}

void GooglePlayManager::LoadGame() {
    UIWaitForLoading::EndOK();
}

void GooglePlayManager::LoadFromCloud() {
    Log::Info("Loading progress from the cloud");
    OpenCloudSave(false);
}

void GooglePlayManager::SaveToCloud() {
    if (!Authenticated()) return Log::Warning("Cannot save to the cloud: the player is not signed in");
    // Committing an empty text would overwrite the progress already in the cloud.
    if (saveString.empty()) return Log::Warning("There is nothing to save, so the cloud keeps what it has");
    Log::Info("Saving progress to the cloud... filename: {}", m_saveName);
    OpenCloudSave(true);
}

void GooglePlayManager::OpenCloudSave(bool saving) {
    const auto onOpened = [this, saving](SaveStatus status, const SavedGame& game) {
        if (status != SaveStatus::Success) return Log::Warning("Cannot open the saved game: {}", NameOf(status));
        if (!saving)
            return GameServices::Active().ReadSavedGame(game, WhileAlive(this, &GooglePlayManager::OnCloudRead));
        Log::Info(">>>> GAME SAVED END!");
        // `saveString` is read when the opening is answered, not when `SaveToCloud` was called.
        GameServices::Active().CommitSavedGame(game, saveString, OnWritten);
    };
    GameServices::Active().OpenSavedGame(m_saveName, WhileAlive(this, onOpened));
}

void GooglePlayManager::OnCloudRead(SaveStatus status, const std::optional<std::string>& data) {
    // Comes before the status check, so a failed read ends the wait as well.
    UIWaitForLoading::EndOK();
    if (status != SaveStatus::Success) return Log::Warning("Cannot read the saved game: {}", NameOf(status));

    if (!data) {
        Log::Info("No data saved to the cloud yet...");
    } else if (data->empty()) {
        Log::Info("Loaded save string doesn't have any content");
    } else {
        Log::Info("Decoding cloud data from bytes.");
        saveString = *data;
        Log::Info("Merging with existing game progress.");
        MergeCloudProgress(saveString);
        Log::Info("{}", saveString);
    }
    // Set for an empty or absent saved game too, as the cloud has then been asked. A failed read
    // returns earlier and leaves the mark alone.
    Preferences::SetInt("IsCloudLoaded", 1);
    Preferences::Save();
}

}  // namespace game
