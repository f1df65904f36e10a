/*
 * A thin static layer over the game services for saved games by name. Reading and writing open the
 * saved game first, because the service works on an opened `SavedGame` and not on a name.
 * `Initialize` starts the clock from which writes count the time played.
 */
#include "online/saved_games.h"

#include <fmt/chrono.h>

#include "engine/core.h"

namespace game {
using namespace engine;
using platform::GameServices;
using platform::SavedGame;
using platform::SaveStatus;

void GPGSManager::Initialize(bool debug) {
    GameServices::Active().Activate({.debugLog = debug});
    startTime = Time::RealNow();
}

void GPGSManager::Auth(GameServices::Answer onAuth) {
    GameServices::Active().Authenticate(std::move(onAuth));
}

void GPGSManager::OpenSaveData(const std::string& fileName, Answer<SavedGame> onDataOpen) {
    GameServices::Active().OpenSavedGame(fileName, std::move(onDataOpen));
}

void GPGSManager::ReadSaveData(const std::string& fileName, Answer<std::optional<std::string>> onDataRead) {
    OpenSaveData(fileName, [onDataRead](SaveStatus status, const SavedGame& game) {
        // A failed opening is passed on, so the caller hears of it through the same callback.
        if (status != SaveStatus::Success) return onDataRead(status, std::nullopt);
        GameServices::Active().ReadSavedGame(game, onDataRead);
    });
}

void GPGSManager::WriteSaveData(const std::string& data) {
    if (data.empty()) return;
    // The text is copied into the callback, which may run after the caller's string has gone.
    OpenSaveData("Save", [data](SaveStatus status, SavedGame game) {
        if (status != SaveStatus::Success) return Log::Warning("Cannot open the saved game: {}", NameOf(status));
        // Takes the time since the last count and restarts it in one step. With `startTime` 100
        // and the clock at 160.7, 60 whole seconds are added and the next count starts at 160.7. A
        // failed opening returns earlier, so its time stays for the next write.
        const double played = Time::RealNow() - std::exchange(startTime, Time::RealNow());
        game.playTime += std::chrono::seconds(static_cast<std::int64_t>(played));
        game.description = fmt::format("Saved game at {:%F %T}", fmt::localtime(std::time(nullptr)));
        GameServices::Active().CommitSavedGame(game, data, nullptr);
    });
}

void GPGSManager::GetSavesList(Answer<std::vector<SavedGame>> onReceiveList) {
    GameServices::Active().ListSavedGames(std::move(onReceiveList));
}

DESCRIBE(GPGSManager, STATICS(startTime));

}  // namespace game
