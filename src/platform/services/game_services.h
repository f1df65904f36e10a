#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/provider.h"

namespace platform {

struct Score {
    std::string userId;
    std::int64_t value = 0;
};

/// Every player's best score of all time. Scores are times, so the lowest comes first.
struct Leaderboard {
    std::vector<Score> scores;
    std::optional<Score> localScore;
};

struct SavedGame {
    std::string name;
    std::string description;
    std::chrono::seconds playTime{};
};

enum class SaveStatus { Success, AuthenticationError, InternalError };

/// The player's account: sign-in, achievements, leaderboards and saved games.
/// Every answer comes on a later frame. Until the player has signed in, every other request fails.
class GameServices : public Provider<GameServices> {
public:
    struct Configuration {
        bool debugLog = false;
    };

    using Answer = std::function<void(bool)>;
    /// Empty when the load failed.
    using BoardAnswer = std::function<void(std::optional<Leaderboard>)>;
    /// In the order asked for, with a gap for each user who has no profile.
    using UserNames = std::vector<std::optional<std::string>>;
    template <class Value>
    using SaveAnswer = std::function<void(SaveStatus, Value)>;

    virtual void Activate(const Configuration& configuration) = 0;
    /// Whether it is worth trying to sign in, as far as the provider can tell by itself.
    virtual bool IsReachable() const = 0;
    virtual void Authenticate(Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;

    /// 100 unlocks the achievement, and 0 locks it again.
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;
    void UnlockAchievement(const std::string& id, Answer answer) { ReportProgress(id, 100, std::move(answer)); }
    virtual void ShowAchievementsView() = 0;

    virtual void ReportScore(const std::string& boardId, std::int64_t score, Answer answer) = 0;
    virtual void LoadScores(const std::string& boardId, BoardAnswer answer) = 0;
    virtual void LoadUserNames(const std::vector<std::string>& userIds, std::function<void(UserNames)> answer) = 0;
    virtual void ShowLeaderboardView() = 0;

    /// One that does not exist opens empty. Of conflicting versions, that with the longest play time is kept.
    virtual void OpenSavedGame(const std::string& name, SaveAnswer<SavedGame> answer) = 0;
    /// Gives no data for a game that was never committed.
    virtual void ReadSavedGame(const SavedGame& game, SaveAnswer<std::optional<std::string>> answer) = 0;
    /// Stores the data together with the description and play time of `game`.
    virtual void CommitSavedGame(const SavedGame& game, const std::string& data, SaveAnswer<SavedGame> answer) = 0;
    virtual void ListSavedGames(SaveAnswer<std::vector<SavedGame>> answer) = 0;
};

}  // namespace platform
