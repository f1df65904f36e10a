#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine::Log {

/// An error is a fault of the program or its content, and fails any test. Trouble outside (a full disk,
/// no network, a damaged save) is a warning.
enum class Level { Info, Warning, Error };

/// Writes to a size-capped file from now on, and to the terminal too when verbose.
void Open(const std::filesystem::path& file, bool verbose);
void Close();
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every message for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback callback;
};

}  // namespace engine::Log
