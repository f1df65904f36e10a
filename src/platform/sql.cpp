/*
 * Puts a thin layer over SQLite in which result codes go through Check and come out as a Failure.
 * A store opens its file with OpenForWriting and talks to it through Execute and Statement. When
 * the file turns out damaged, Abandon drops the connection first and SetAside then renames the
 * files.
 */
#include "platform/sql.h"

#include <filesystem>

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform::sql {
namespace {

/// How long a second copy of the game may hold up this one.
constexpr int kBusyMilliseconds = 200;

void Check(sqlite3* database, int result) {
    // A step that works gives SQLITE_ROW or SQLITE_DONE, so NextRow can pass its result here too.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the table is not the one we made.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // The message belongs to the connection's latest call, so no other call may come between the
    // failure and this line.
    throw Failure(sqlite3_errmsg(database), isDamage);
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    // The limit of 1 stops the check at the first problem. A sound file gives a single row, "ok".
    if (!check.NextRow() || check.Text(0) != "ok") throw Failure("it fails the integrity check", true);
}

}  // namespace

void Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void Open(Database& database, const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, so it gets its owner before Check
    // may throw.
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void OpenForWriting(Database& database, const std::string& path) {
    Open(database, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Comes before the switch to WAL, which can write to the file.
    CheckIntegrity(database.get());
    // With these a commit is atomic but does not wait for the disk, so a save cannot stall a frame.
    Execute(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Abandon(Database& database) {
    // Has to be set while the connection is open, because it is the close that would run the
    // checkpoint.
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
}

std::string SetAside(const std::string& path) {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (std::filesystem::exists(aside));
    // SQLite finds a journal by its database's name, so the three move together: "a.db-wal"
    // becomes "a.db.damaged-1-wal".
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement::Statement(sqlite3* database, const char* sql) : database(database) {
    // When this throws, the destructor does not run, but a failed prepare leaves no statement to
    // finalize.
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(statement);
}

bool Statement::NextRow() {
    const int result = sqlite3_step(statement);
    Check(database, result);
    return result == SQLITE_ROW;
}

int Statement::TypeOf(int column) const {
    return sqlite3_column_type(statement, column);
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // NULL reads as an empty string. The explicit length keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

void Statement::Rewind() {
    // Bound values survive a reset; the next Bind replaces them.
    sqlite3_reset(statement);
}

void Statement::BindAt(int index, std::int64_t value) {
    Check(database, sqlite3_bind_int64(statement, index, value));
}

void Statement::BindAt(int index, double value) {
    Check(database, sqlite3_bind_double(statement, index, value));
}

void Statement::BindAt(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be gone before the statement
    // is stepped.
    Check(database, sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

}  // namespace platform::sql
