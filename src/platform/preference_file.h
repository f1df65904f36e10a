#pragma once

#include "platform/preferences.h"
#include "platform/sql.h"

namespace platform {

/// The SQLite database behind `Preferences`.
class PreferenceFile {
public:
    using Failure = sql::Failure;

    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Opens the file and gives whatever can be read of it. Trouble is logged.
    Preferences::Values Load();
    /// Writes the changed keys, deleting those that have no value: all of them, or none and throws a `Failure`.
    void Store(const Preferences::Values& values, const Preferences::Keys& changed);

private:
    Preferences::Values LoadForWriting();
    Preferences::Values LoadReadOnly();
    Preferences::Values StartAfresh(const Failure& damage);

    std::filesystem::path path;
    /// Empty when the file could not be read: what is in it is then never written over.
    sql::Database database;
};

}  // namespace platform
