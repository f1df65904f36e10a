#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/current.h"

namespace platform {

enum class DeviceKind { Desktop, Phone };

/// How the machine answers the game. The defaults are fixed and keep the game to itself, as scripts and tests need.
struct DeviceProfile {
    DeviceKind kind = DeviceKind::Desktop;
    std::string language = "English";
    char decimalSeparator = '.';
    int memoryMegabytes = 8192;
    /// No connection beyond loopback is opened, and no browser.
    bool isolated = true;

    /// The answers of the machine that the program runs on.
    static DeviceProfile OfThisMachine();
};

/// The English name of a locale's language ("de_AT.UTF-8" gives "German"), or "Unknown".
std::string_view LanguageOfLocale(std::string_view locale);

/// `three-embers` in the user's data home.
std::filesystem::path DefaultDataFolder();

/// System queries.
class Device : public Current<Device> {
public:
    Device(DeviceProfile profile, std::filesystem::path dataFolder);

    static bool IsDesktop();
    static bool IsPhone();
    static bool IsIsolated();
    /// The interface language by its English name: "Russian", "Chinese", "Unknown".
    static const std::string& Language();
    static char DecimalSeparator();
    static int MemoryMegabytes();
    static std::string_view AppVersion();
    /// Where preferences, snapshots and the log are kept.
    static const std::filesystem::path& DataFolder();

    /// Ends the program after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Stops the screen from going to sleep for the rest of the run.
    static void KeepScreenAwake();
    static bool IsScreenKeptAwake();

    /// Shows an http or https address in the browser. Anything else is logged and refused.
    static bool OpenLink(std::string_view url);
    static const std::vector<std::string>& OpenedLinks();

    /// Asks a phone for a run-time permission, which is always granted. A desktop has none to give.
    static void RequestPermission(std::string_view name);
    static bool HasPermission(std::string_view name);

private:
    DeviceProfile profile;
    std::filesystem::path dataFolder;
    std::vector<std::string> openedLinks;
    std::vector<std::string> permissions;
    bool quitting = false;
    bool screenKeptAwake = false;
};

}  // namespace platform
