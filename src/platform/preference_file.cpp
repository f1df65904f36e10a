/*
 * Loads the preferences by trying to open the file for writing, and falls back on failure: a
 * damaged file is set aside and replaced, any other is opened just for reading. The database stays
 * open after a load only when it can be written, and `Store` relies on that.
 */
#include "platform/preference_file.h"

#include <limits>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "platform/web_request.h"

namespace platform {
namespace {

namespace Log = engine::Log;
using namespace sql;

Preferences::Value ValueOf(const Statement& row, int column) {
    switch (row.TypeOf(column)) {
        case SQLITE_INTEGER: return static_cast<int>(row.Integer(column));
        case SQLITE_FLOAT: return static_cast<float>(row.Real(column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores one.
        default: return row.Text(column);
    }
}

Preferences::Values ReadAll(sqlite3* database) {
    Preferences::Values values;
    Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.NextRow()) values.emplace(rows.Text(0), ValueOf(rows, 1));
    return values;
}

}  // namespace

Preferences::Values PreferenceFile::Load() {
    try {
        return LoadForWriting();
    } catch (const Failure& failure) {
        // The failure may have come after the file was opened, and both ways on from here use
        // `database` again.
        Abandon(database);
        if (failure.isDamage) return StartAfresh(failure);
        Log::Warning("Cannot open {} for writing: {}", path.string(), failure.what());
        return LoadReadOnly();
    }
}

Preferences::Values PreferenceFile::LoadForWriting() {
    OpenForWriting(database, path);
    // The value column has no declared type, so SQLite keeps each value as it was bound: 1.0 stays
    // a float, and `ValueOf` can tell it from the integer 1.
    Execute(database.get(), "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return ReadAll(database.get());
}

/// On a full or read-only disk the player still gets what was saved before.
Preferences::Values PreferenceFile::LoadReadOnly() {
    Preferences::Values values;
    try {
        // With `immutable` SQLite takes no locks and looks for no journal, which a read-only disk
        // could refuse. The path is escaped because a `?` or `#` in it would end the file name.
        Open(database, "file:" + EscapeForUrl(path.string()) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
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
    // Takes the write lock at once. If that fails, no transaction has begun, so this stays outside
    // the `try` that rolls back.
    Execute(database.get(), "BEGIN IMMEDIATE");
    try {
        Statement replace(database.get(), "REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            // With `a` and `b` changed but only `a` among the values, `a` is replaced and `b`
            // deleted.
            if (const auto entry = values.find(key); entry != values.end()) {
                std::visit([&](const auto& value) { replace.Run(key, value); }, entry->second);
            } else {
                remove.Run(key);
            }
        }
        Execute(database.get(), "COMMIT");
    } catch (const Failure&) {
        // The result is ignored: after some errors SQLite has rolled back by itself, and the first
        // failure is the one to pass on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
