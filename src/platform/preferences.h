#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/current.h"

namespace platform {

class PreferenceFile;

/// Integers, floats and strings by key, kept from run to run. Everything is held in memory, so reads cost a look-up
/// and see unsaved writes. A key holds one type at a time: read as another, it gives the fallback.
class Preferences : public Current<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// A damaged file is set aside, and the store starts empty.
    explicit Preferences(const std::filesystem::path& path);
    /// Saves.
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::optional<Value> Find(std::string_view key);
    static bool Has(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteAll();

    /// Stores what changed in one transaction; with no change it does nothing at all. After a failure, which is
    /// logged once, the changes wait for the next save.
    static void Save();

private:
    template <class T>
    const T* Get(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferenceFile> file;
    Values values;
    Keys changed;
    bool failing = false;
};

}  // namespace platform
