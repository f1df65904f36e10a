#pragma once

#include <filesystem>

#include "engine/core/function_ref.h"
#include "platform/services/game_services.h"
#include "platform/sql.h"

namespace platform {

/// Game services in one SQLite file, for the people who play on this machine. The settings name the player.
class LocalGameServices : public GameServices {
public:
    /// The file is not touched before the first sign-in.
    explicit LocalGameServices(std::filesystem::path file) : file(std::move(file)) {}

    void Activate(const Configuration& configuration) override { debugLog = configuration.debugLog; }
    bool IsReachable() const override { return true; }
    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return isSignedIn; }

    void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
    void ShowAchievementsView() override;

    void ReportScore(const std::string& boardId, std::int64_t score, Answer answer) override;
    void LoadScores(const std::string& boardId, BoardAnswer answer) override;
    void LoadUserNames(const std::vector<std::string>& userIds, std::function<void(UserNames)> answer) override;
    void ShowLeaderboardView() override;

    void OpenSavedGame(const std::string& name, SaveAnswer<SavedGame> answer) override;
    void ReadSavedGame(const SavedGame& game, SaveAnswer<std::optional<std::string>> answer) override;
    void CommitSavedGame(const SavedGame& game, const std::string& data, SaveAnswer<SavedGame> answer) override;
    void ListSavedGames(SaveAnswer<std::vector<SavedGame>> answer) override;

private:
    /// A damaged file is set aside, and the records start afresh.
    bool SignIn();
    void OpenRecords();
    /// Does the work for a signed-in player, and turns the database's trouble into a warning.
    SaveStatus Serve(std::string_view request, engine::FunctionRef<void()> work);
    sql::Statement Prepare(const char* text) { return {database.get(), text}; }
    /// Lists the player's rows of a query with two columns.
    void ShowRecords(const char* query);

    std::filesystem::path file;
    std::string playerName;
    std::string playerId;
    sql::Database database;
    bool isSignedIn = false;
    bool debugLog = false;
};

}  // namespace platform
