#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// What the platform's stores need of SQLite. Whatever goes wrong throws a `Failure`.
namespace platform::sql {

struct Failure : std::runtime_error {
    Failure(const std::string& cause, bool isDamage) : std::runtime_error(cause), isDamage(isDamage) {}
    bool isDamage;  ///< The file's contents are at fault, and not the disk or the folder.
};

struct Closer {
    void operator()(sqlite3* database) const;
};

using Database = std::unique_ptr<sqlite3, Closer>;

/// After a failure `database` may still hold a connection, for `Abandon`.
void Open(Database& database, const std::string& name, int flags);
/// Creates the file if need be, and checks its integrity.
void OpenForWriting(Database& database, const std::string& path);
/// Closes without folding the journal into a file that must stay as it is.
void Abandon(Database& database);
/// Moves a database and its journal to a name that no earlier casualty has, and gives that name.
std::string SetAside(const std::string& path);

void Execute(sqlite3* database, const char* sql);

/// A fixed text of SQL. Values reach it as parameters only.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Arguments>
    void Bind(const Arguments&... arguments) {
        int index = 0;
        (BindAt(++index, arguments), ...);
    }

    /// For one that gives no rows. It can be run again.
    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        Bind(arguments...);
        NextRow();
        Rewind();
    }

    bool NextRow();
    int TypeOf(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    void Rewind();
    void BindAt(int index, int value) { BindAt(index, std::int64_t{value}); }
    void BindAt(int index, std::int64_t value);
    void BindAt(int index, double value);
    void BindAt(int index, const std::string& value);

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace platform::sql
