#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "platform/current.h"

namespace platform {

/// The project's settings: addresses and identifiers of online services. A key is a path through the file's maps,
/// such as "timeServer.host". Asking for one that the project does not have is an error, and gives a blank.
class Settings : public Current<Settings> {
public:
    static constexpr std::string_view kFileName = "settings.yaml";

    /// The file in the data folder overrides the one in the content folder. What is wrong in it is passed over with
    /// a warning.
    Settings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

    static std::string GetString(std::string_view key);
    static int GetInt(std::string_view key);

private:
    template <class Value>
    Value Get(std::string_view key) const;

    engine::Node shipped;
    engine::Node overrides;
};

}  // namespace platform
