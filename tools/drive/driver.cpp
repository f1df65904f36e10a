/*
 * Owns the running game and feeds it a script line by line: a line is split, its command looked up
 * and run, and the errors logged meanwhile are turned into a Failure. The log listener collects
 * those errors in a list, which is checked after each command, each frame and each quit. Time
 * passes for the game only through RunFrame, which Wait and WaitUntil repeat.
 */
#include "drive/driver.h"

#include <algorithm>
#include <istream>
#include <utility>

#include <fmt/format.h>

#include "drive/command.h"
#include "engine/core/time.h"

namespace drive {

using namespace engine;

namespace {

/// Sixty frames must make a second, whatever the rounding of their sum.
constexpr double kClockSlack = 1e-4;

}  // namespace

// The game is built from the member because the parameter of the same name has been moved from.
// Members are built in the order of their declaration: the listener comes before the game and
// hears it start, and it outlives the game on destruction.
Driver::Driver(app::Options options, std::ostream& out)
    : options(std::move(options)),
      out(out),
      listener([this](Log::Level level, std::string_view message) { Hear(level, message); }),
      game(this->options) {}

void Driver::Run(std::istream& script, std::string_view scriptName) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            Execute(line);
        } catch (const std::exception& failure) {
            throw Failure("{}:{}: {}\n  {}", scriptName, number, line, failure.what());
        }
    }
}

void Driver::Execute(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    const Command& command = FindCommand(words.front());
    const Arguments arguments = Arguments(words).subspan(1);
    if (arguments.size() < command.leastArguments || arguments.size() > command.mostArguments) {
        throw Failure("usage: {} {}", command.name, command.usage);
    }
    // The game is missing after Quit, until Restart builds another.
    if (!game) throw Failure("the game has quit");
    command.run(*this, arguments);
    FailOnLoggedErrors();
}

void Driver::Quit() {
    // Destroying the game may log errors too, so the check comes after it. In Restart, such an
    // error throws before a new game is built.
    game.reset();
    FailOnLoggedErrors();
}

void Driver::Restart() {
    Quit();
    game.emplace(options);
}

void Driver::AllowError(std::string text) {
    allowedErrors.push_back(std::move(text));
}

app::App& Driver::App() {
    return game.value();
}

void Driver::RunFrame() {
    if (!App().IsRunning()) throw Failure("the game has quit");
    App().RunFrame();
    FailOnLoggedErrors();
}

void Driver::Wait(float seconds) {
    std::ignore = WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(FunctionRef<bool()> condition, float seconds) {
    // With frames of 1/60 s, sixty may add up to 0.99999 s; that passes an end of 0.9999, so `wait
    // 1` doesn't run a frame more.
    const double end = Time::RealNow() + seconds - kClockSlack;
    // The condition is tested before the time, so it gets a last look after the final frame, and
    // one that holds already costs no frame.
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        RunFrame();
    }
    return true;
}

void Driver::Hear(Log::Level level, std::string_view message) {
    const auto isInMessage = [&](const std::string& text) { return message.find(text) != std::string_view::npos; };
    if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, isInMessage)) errors.emplace_back(message);
}

void Driver::FailOnLoggedErrors() {
    // The exchange empties the list as it reports it, so that the next command doesn't fail for
    // the same errors.
    if (!errors.empty()) throw Failure("the game logged an error: {}", fmt::join(std::exchange(errors, {}), "\n  "));
}

}  // namespace drive
