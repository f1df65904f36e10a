/*
 * Runs the game through a driver that is built by the first call in need of it, which leaves a
 * test time to change the options or write data files. Scripts, frames and target reads all go
 * through Driver(), while the listener collects log messages for Logged.
 */
#include "support/game_test.h"

#include "drive/target.h"

GameTest::GameTest() : listener([this](engine::Log::Level, std::string_view message) { log.emplace_back(message); }) {
    options.dataFolder = dataFolder.Path();
}

drive::Driver& GameTest::Driver() {
    return driver ? *driver : driver.emplace(options, printed);
}

void GameTest::Run(const std::string& script) {
    std::istringstream lines(script);
    Driver().Run(lines, "script");
}

std::string GameTest::FailureOf(const std::string& script) {
    try {
        Run(script);
    } catch (const drive::Failure& failure) {
        // Only a driver failure is turned into text; other exceptions pass through.
        return failure.what();
    }
    return "";
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Driver().RunFrame();
}

std::string GameTest::Get(const std::string& target) {
    // Called for its effect: the game must exist before a target can be read.
    Driver();
    return drive::RequireTarget(target);
}

float GameTest::Number(const std::string& target) {
    return drive::NumberFrom(Get(target));
}

void GameTest::Restart() {
    Driver().Restart();
}

void GameTest::AllowError(const std::string& text) {
    Driver().AllowError(text);
}

bool GameTest::Logged(std::string_view text) const {
    // The log is never emptied, so messages from before a Restart still count.
    return std::ranges::any_of(log, [&](const std::string& message) { return message.find(text) != message.npos; });
}

void GameTest::WriteDataFile(const std::string& name, std::string_view text) {
    ASSERT_TRUE(platform::Files::Write(options.dataFolder / name, text));
}

void GameTest::TearDown() {
    if (driver) driver->Quit();
}
