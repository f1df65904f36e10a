/*
 * Answers questions about the machine from a profile given at construction, and keeps the little
 * state that changes during a run. The queries reach it through `Instance()`, which throws unless
 * a `Device` is alive. `Quit` and `KeepScreenAwake` only set flags for others to read. `OpenLink`
 * alone acts outside the program, by starting a browser.
 */
#include "platform/device.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace Log = engine::Log;

bool IsWebAddress(std::string_view url) {
    // Takes an unsigned char because bytes above 0x7f could be negative as plain char and count as
    // blank. Spaces and control characters are refused anywhere in the address, and the scheme
    // must be in lower case.
    const auto isBlank = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlank);
}

/// The address is one argument of the opener, so no shell ever reads it.
bool StartBrowser(std::string url) {
    std::string opener = "xdg-open";
    // The argument list must end in null and point to writable text, hence the local strings.
    char* const arguments[] = {opener.data(), url.data(), nullptr};

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Keeps the opener, and a browser that inherits its streams, from reading or writing the
    // game's terminal.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
    }
    // A detached thread waits for this process, so it leaves no zombie when it ends and the game
    // is not held up.
    pid_t child = 0;
    // The error is the return value and not `errno`. Zero means that the opener was started, not
    // that a page was shown.
    const int error = posix_spawnp(&child, opener.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) {
        Log::Warning("Cannot open {}: {}: {}", url, opener, std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

Device::Device(DeviceProfile profile, std::filesystem::path dataFolder)
    : profile(std::move(profile)), dataFolder(std::move(dataFolder)) {}

bool Device::IsDesktop() {
    return Instance().profile.kind == DeviceKind::Desktop;
}
bool Device::IsPhone() {
    return Instance().profile.kind == DeviceKind::Phone;
}
bool Device::IsIsolated() {
    return Instance().profile.isolated;
}
const std::string& Device::Language() {
    return Instance().profile.language;
}
char Device::DecimalSeparator() {
    return Instance().profile.decimalSeparator;
}
int Device::MemoryMegabytes() {
    return Instance().profile.memoryMegabytes;
}
std::string_view Device::AppVersion() {
    return EMBERS_VERSION;
}
const std::filesystem::path& Device::DataFolder() {
    return Instance().dataFolder;
}

void Device::Quit() {
    Instance().quitting = true;
}
bool Device::IsQuitting() {
    return Instance().quitting;
}
void Device::KeepScreenAwake() {
    Instance().screenKeptAwake = true;
}
bool Device::IsScreenKeptAwake() {
    return Instance().screenKeptAwake;
}

bool Device::OpenLink(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"{}\": it is no http or https address", url);
        return false;
    }
    // Noted after the check but before the browser starts, so the list holds accepted addresses
    // even if none was opened.
    Instance().openedLinks.emplace_back(url);
    // An isolated device reports success without starting anything.
    return IsIsolated() || StartBrowser(std::string(url));
}

const std::vector<std::string>& Device::OpenedLinks() {
    return Instance().openedLinks;
}

void Device::RequestPermission(std::string_view name) {
    // The second test keeps a name from being listed twice.
    if (IsPhone() && !HasPermission(name)) Instance().permissions.emplace_back(name);
}

bool Device::HasPermission(std::string_view name) {
    // Names must match exactly. On a desktop the list stays empty, so the answer is false for
    // every name.
    return std::ranges::count(Instance().permissions, name) > 0;
}

}  // namespace platform
