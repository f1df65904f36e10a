#pragma once

#include <optional>
#include <string>

#include "platform/services/game_services.h"

namespace game {

/// Saved games by name, for callers that want no `GooglePlayManager`. Signed out, every request answers
/// `AuthenticationError`.
class GPGSManager {
public:
    template <class Value>
    using Answer = platform::GameServices::SaveAnswer<Value>;

    /// The real time from which play has not been added to the saved game yet.
    static inline double startTime = 0;

    static void Initialize(bool debug);
    static void Auth(platform::GameServices::Answer onAuth);
    static void OpenSaveData(const std::string& fileName, Answer<platform::SavedGame> onDataOpen);
    static void ReadSaveData(const std::string& fileName, Answer<std::optional<std::string>> onDataRead);
    /// To the saved game "Save", with the time played and today's date. Empty data is refused.
    static void WriteSaveData(const std::string& data);
    static void GetSavesList(Answer<std::vector<platform::SavedGame>> onReceiveList);
};

}  // namespace game
