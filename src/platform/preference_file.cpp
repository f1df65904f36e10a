#include "platform/preference_file.h"

#include <limits>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "platform/web_request.h"

namespace platform {
namespace {

namespace Log = engine::Log;
using Failure = PreferenceFile::Failure;

/// How long a second copy of the game may hold up this one.
constexpr int kBusyMilliseconds = 200;

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the table is not the one we made.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Failure(sqlite3_errmsg(database), isDamage);
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        int index = 0;
        (Check(database, Bind(++index, arguments)), ...);
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    Preferences::Value Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores one.
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw Failure("it fails the integrity check", true);
}

Preferences::Values ReadAll(sqlite3* database) {
    Preferences::Values values;
    Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

/// Moves the database and its journal to a name that no earlier casualty has.
std::string SetAside(const std::string& path) {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (std::filesystem::exists(aside));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Preferences::Values PreferenceFile::Load() {
    try {
        return LoadForWriting();
    } catch (const Failure& failure) {
        // Closing would otherwise fold the journal into a file that must stay as it is.
        if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();
        if (failure.isDamage) return StartAfresh(failure);
        Log::Warning("Cannot open {} for writing: {}", path.string(), failure.what());
        return LoadReadOnly();
    }
}

void PreferenceFile::Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

Preferences::Values PreferenceFile::LoadForWriting() {
    Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    CheckIntegrity(database.get());
    // With these a commit is atomic but does not wait for the disk, so a save cannot stall a frame.
    Execute(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(database.get(), "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return ReadAll(database.get());
}

/// On a full or read-only disk the player still gets what was saved before.
Preferences::Values PreferenceFile::LoadReadOnly() {
    Preferences::Values values;
    try {
        Open("file:" + EscapeForUrl(path.string()) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        values = ReadAll(database.get());
    } catch (const Failure& failure) {
        Log::Warning("Starting without preferences: {}", failure.what());
    }
    database.reset();
    return values;
}

Preferences::Values PreferenceFile::StartAfresh(const Failure& damage) {
    try {
        Log::Warning("{} is damaged ({}) and is kept as {}", path.string(), damage.what(), SetAside(path));
        return LoadForWriting();
    } catch (const std::runtime_error& failure) {
        Log::Warning("Cannot replace the damaged {}: {}", path.string(), failure.what());
        database.reset();
        return {};
    }
}

void PreferenceFile::Store(const Preferences::Values& values, const Preferences::Keys& changed) {
    if (!database) throw Failure(path.string() + " is not open for writing", false);
    Execute(database.get(), "BEGIN IMMEDIATE");
    try {
        Statement replace(database.get(), "REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto entry = values.find(key); entry != values.end()) {
                std::visit([&](const auto& value) { replace.Run(key, value); }, entry->second);
            } else {
                remove.Run(key);
            }
        }
        Execute(database.get(), "COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
