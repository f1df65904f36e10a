#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/function_ref.h"
#include "engine/core/log.h"

namespace drive {

/// Why a command failed.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The device that the route commands play with.
enum class Steering { Keyboard, Pad, Touch };

/// Runs the game under the control of a script. An error in the game's log fails the command that was running.
class Driver {
public:
    /// Starts the game. What commands print goes to `out`.
    Driver(app::Options options, std::ostream& out);

    /// Runs one command a line, and throws a `Failure` that quotes the first line to fail.
    void Run(std::istream& script, std::string_view scriptName);
    /// Quits the game as a player would.
    void Quit();
    /// Quits, and starts the game again on the same data folder.
    void Restart();
    /// From now on, errors that contain this text are expected.
    void AllowError(std::string text);

    // For commands.

    Steering steering = Steering::Keyboard;

    app::App& App();
    std::ostream& Out() { return out; }
    void RunFrame();
    /// Counts real time, so that it also ends while the game's own clock is stopped.
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it still does not after this long.
    [[nodiscard]] bool WaitUntil(engine::FunctionRef<bool()> condition, float seconds);

private:
    void Execute(std::string_view line);
    void Hear(engine::Log::Level level, std::string_view message);
    void FailOnLoggedErrors();

    app::Options options;
    std::ostream& out;
    std::vector<std::string> errors;
    std::vector<std::string> allowedErrors;
    engine::Log::Listener listener;
    std::optional<app::App> game;
};

}  // namespace drive
