/*
 * Keeps players, achievements, scores and saved games in SQLite. Signing in opens the database and
 * finds the player's id, which later requests use to pick out or mark that player's rows. Those
 * requests run their queries at once inside `Serve`, which turns failures into a status, and then
 * post the answer through `Answers`. `Authenticate` differs in posting the work itself.
 */
#include "platform/services/local_game_services.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "platform/services/service_card.h"
#include "platform/settings.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kRecordsCard[] = "records_card";
// Runs at every sign-in, hence `IF NOT EXISTS`. The primary keys allow one row per player and
// achievement, board or game name, and the `REPLACE` and `ON CONFLICT` statements below depend on
// them.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS achievements (player INTEGER, id TEXT, percent REAL, PRIMARY KEY (player, id));
    CREATE TABLE IF NOT EXISTS scores (board TEXT, player INTEGER, value INTEGER, PRIMARY KEY (board, player));
    CREATE TABLE IF NOT EXISTS saved_games (
        player INTEGER, name TEXT, description TEXT, seconds INTEGER, data BLOB, PRIMARY KEY (player, name)))";

// Expects the columns name, description and seconds, in that order.
SavedGame SavedGameOf(const sql::Statement& row) {
    return {row.Text(0), row.Text(1), std::chrono::seconds(row.Integer(2))};
}

}  // namespace

void LocalGameServices::Authenticate(Answer answer) {
    Answers::Post([this, answer] {
        // Once signed in, a further call succeeds without opening the file again; after a failure
        // it makes a new attempt.
        isSignedIn = isSignedIn || SignIn();
        if (answer) answer(isSignedIn);
    });
}

bool LocalGameServices::SignIn() {
    // Read at each attempt, so a new name in the settings has no effect while a player is signed
    // in.
    playerName = Settings::GetString("gameServices.playerName");
    try {
        try {
            OpenRecords();
        } catch (const sql::Failure& failure) {
            // Only damage justifies putting the file aside. Any other trouble leaves the records
            // in place.
            if (!failure.isDamage) throw;
            sql::Abandon(database);
            Log::Warning("{} is damaged ({}) and is kept as {}", file.string(), failure.what(), sql::SetAside(file));
            OpenRecords();
        }
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Warning("Cannot sign in to {}: {}", file.string(), failure.what());
        // Leaves nothing half open for the next attempt.
        sql::Abandon(database);
        return false;
    }
}

void LocalGameServices::OpenRecords() {
    sql::OpenForWriting(database, file);
    sql::Execute(database.get(), kSchema);
    // Names are unique, so this adds a new player and does nothing for a known one. The id is then
    // looked up by name, which works in both cases.
    Prepare("INSERT OR IGNORE INTO players (name) VALUES (?)").Run(playerName);
    sql::Statement player = Prepare("SELECT id FROM players WHERE name = ?");
    player.Bind(playerName);
    player.NextRow();
    // Kept as text because the interface passes user ids as strings. SQLite turns it back into a
    // number when it meets an INTEGER column.
    playerId = player.Text(0);
}

// The work is done before this returns, so callers may let it capture their locals by reference.
// Only `sql::Failure` is caught; any other exception reaches the caller.
SaveStatus LocalGameServices::Serve(std::string_view request, FunctionRef<void()> work) {
    if (debugLog) Log::Info("Game services: {}", request);
    // Must come before the work, which needs the database that signing in opens.
    if (!isSignedIn) return SaveStatus::AuthenticationError;
    try {
        work();
        return SaveStatus::Success;
    } catch (const sql::Failure& failure) {
        Log::Warning("Game services cannot {}: {}", request, failure.what());
        return SaveStatus::InternalError;
    }
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
    const SaveStatus status = Serve("report an achievement", [&] {
        // The latest report wins even if it is lower: 100 followed by 0 leaves 0.
        Prepare("REPLACE INTO achievements VALUES (?, ?, ?)").Run(playerId, achievementId, percent);
    });
    Answers::Post(answer, status == SaveStatus::Success);
}

void LocalGameServices::ReportScore(const std::string& boardId, std::int64_t score, Answer answer) {
    const SaveStatus status = Serve("report a score", [&] {
        // Keeps the lowest time: reports of 90, 75 and 80 leave 75. A score that does not improve
        // the record still answers with success.
        Prepare("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = min(value, excluded.value)")
            .Run(boardId, playerId, score);
    });
    Answers::Post(answer, status == SaveStatus::Success);
}

void LocalGameServices::LoadScores(const std::string& boardId, BoardAnswer answer) {
    Leaderboard board;
    const SaveStatus status = Serve("load scores", [&] {
        // Equal scores are ordered by rowid, which an update does not alter, so the player who was
        // on the board first comes first.
        sql::Statement rows = Prepare("SELECT player, value FROM scores WHERE board = ? ORDER BY value, rowid");
        rows.Bind(boardId);
        while (rows.NextRow()) {
            board.scores.push_back({rows.Text(0), rows.Integer(1)});
            if (rows.Text(0) == playerId) board.localScore = board.scores.back();
        }
    });
    // A failure midway discards the rows already read, so a partial board is never given out.
    Answers::Post(answer, status == SaveStatus::Success ? std::optional(board) : std::nullopt);
}

void LocalGameServices::LoadUserNames(const std::vector<std::string>& userIds, std::function<void(UserNames)> answer) {
    // Sized beforehand so that each name keeps the place of its id: if the second of three ids is
    // unknown, only the second entry stays empty. If the request fails at the start, all entries
    // are empty.
    UserNames names(userIds.size());
    Serve("load profiles", [&] {
        for (std::size_t i = 0; i < userIds.size(); ++i) {
            sql::Statement player = Prepare("SELECT name FROM players WHERE id = ?");
            player.Bind(userIds[i]);
            if (player.NextRow()) names[i] = player.Text(0);
        }
    });
    Answers::Post(answer, names);
}

void LocalGameServices::ShowAchievementsView() {
    // `%d` drops the fraction, so 99.9 is shown as 99%.
    ShowRecords("SELECT id, printf('%d%%', percent) FROM achievements WHERE player = ? ORDER BY id");
}

void LocalGameServices::ShowLeaderboardView() {
    ShowRecords("SELECT board, value FROM scores WHERE player = ? ORDER BY board");
}

void LocalGameServices::ShowRecords(const char* query) {
    Serve("show records", [&] {
        std::string lines = playerName + "\n";
        sql::Statement rows = Prepare(query);
        rows.Bind(playerId);
        while (rows.NextRow()) lines += fmt::format("\n{}: {}", rows.Text(0), rows.Text(1));
        // The list is dropped if no card could be opened.
        if (const Ref<ServiceCard> card = ServiceCard::Open(kRecordsCard)) card->caption->text = lines;
    });
}

void LocalGameServices::OpenSavedGame(const std::string& name, SaveAnswer<SavedGame> answer) {
    // This is the answer when there is no such row. Opening writes nothing; the game gets its row
    // at the first commit.
    SavedGame game{.name = name};
    const SaveStatus status = Serve("open a saved game", [&] {
        sql::Statement row =
            Prepare("SELECT name, description, seconds FROM saved_games WHERE player = ? AND name = ?");
        row.Bind(playerId, name);
        if (row.NextRow()) game = SavedGameOf(row);
    });
    Answers::Post(answer, status, game);
}

void LocalGameServices::ReadSavedGame(const SavedGame& game, SaveAnswer<std::optional<std::string>> answer) {
    // Stays without a value when no row is found, which differs from a game committed with an
    // empty string.
    std::optional<std::string> data;
    const SaveStatus status = Serve("read a saved game", [&] {
        sql::Statement row = Prepare("SELECT data FROM saved_games WHERE player = ? AND name = ?");
        row.Bind(playerId, game.name);
        if (row.NextRow()) data = row.Text(0);
    });
    Answers::Post(answer, status, data);
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, const std::string& data, SaveAnswer<SavedGame> answer) {
    const SaveStatus status = Serve("commit a saved game", [&] {
        // Replaces this player's earlier commit of the same name; another player's game of that
        // name has its own row.
        Prepare("REPLACE INTO saved_games VALUES (?, ?, ?, ?, ?)")
            .Run(playerId, game.name, game.description, game.playTime.count(), data);
    });
    Answers::Post(answer, status, game);
}

void LocalGameServices::ListSavedGames(SaveAnswer<std::vector<SavedGame>> answer) {
    std::vector<SavedGame> games;
    const SaveStatus status = Serve("list saved games", [&] {
        // `ORDER BY 1` sorts by the first column, the name.
        sql::Statement rows = Prepare("SELECT name, description, seconds FROM saved_games WHERE player = ? ORDER BY 1");
        rows.Bind(playerId);
        while (rows.NextRow()) games.push_back(SavedGameOf(rows));
    });
    // After a failure midway the list holds the rows read so far, so the status must be looked at
    // first.
    Answers::Post(answer, status, games);
}

}  // namespace platform
