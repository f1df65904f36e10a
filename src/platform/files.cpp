#include "platform/files.h"

#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {
namespace {

bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Makes the file and waits for the disk, so that a power cut after the rename cannot leave it empty.
bool WriteThrough(const std::string& path, std::string_view text) {
    constexpr mode_t kReadAndWrite = 0666;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadAndWrite);
    if (file < 0) return false;
    const bool written = WriteAll(file, text) && fdatasync(file) == 0;
    return close(file) == 0 && written;
}

/// A writer that was killed never renames its draft. Left, such drafts would pile up beside the file for good.
void RemoveAbandonedDrafts(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".";
    constexpr std::string_view kSuffix = ".draft";
    std::error_code unreadable;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) continue;
        const std::string_view number(name.data() + prefix.size(), name.size() - prefix.size() - kSuffix.size());
        pid_t writer = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
        if (error != std::errc() || end != number.data() + number.size()) continue;
        // Another copy of the game may be writing its own draft; only a process that is gone has given up.
        if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code unreachable;
    return std::filesystem::is_regular_file(path, unreachable);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

bool Files::Write(const std::filesystem::path& path, std::string_view text) {
    RemoveAbandonedDrafts(path);
    const std::string draft = fmt::format("{}.{}.draft", path.string(), getpid());
    if (WriteThrough(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    engine::Log::Warning("Cannot write {}: {}", path.string(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "three-embers-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path, leftBehind);
}

}  // namespace platform
