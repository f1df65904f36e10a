#pragma once

#include <stdexcept>

#include "platform/preferences.h"

struct sqlite3;

namespace platform {

/// The SQLite database behind `Preferences`.
class PreferenceFile {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& cause, bool isDamage) : std::runtime_error(cause), isDamage(isDamage) {}
        bool isDamage;  ///< The file's contents are at fault, and not the disk or the folder.
    };

    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Opens the file and gives whatever can be read of it. Trouble is logged.
    Preferences::Values Load();
    /// Writes the changed keys, deleting those that have no value: all of them, or none and throws a `Failure`.
    void Store(const Preferences::Values& values, const Preferences::Keys& changed);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open(const std::string& name, int flags);
    Preferences::Values LoadForWriting();
    Preferences::Values LoadReadOnly();
    Preferences::Values StartAfresh(const Failure& damage);

    std::filesystem::path path;
    /// Empty when the file could not be read: what is in it is then never written over.
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace platform
