#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/core.h"
#include "platform/files.h"

/// The real game, in this process, on a data folder of its own. Between commands a test can reach into it as game
/// code does. An error that is logged and not expected fails the test.
///
///     TEST_F(GameTest, TheHeroRuns) {
///         Run("scene yard\n key down D\n until Character.x > 3 2");
///         EXPECT_GT(Number("Character.x"), 3);
///     }
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Runs driver commands, one a line, starting the game first if need be. A failed one ends the test.
    void Run(const std::string& script);
    /// Runs a script that is meant to fail, and gives what its failure said; nothing if it ran through.
    std::string FailureOf(const std::string& script);
    void RunFrames(int count = 1);
    /// A driver target's value.
    std::string Get(const std::string& target);
    float Number(const std::string& target);
    /// Quits, and starts the game again on the same data folder.
    void Restart();

    /// From now on, errors that contain this text are expected.
    void AllowError(const std::string& text);
    /// Whether a message of any level has contained this text.
    bool Logged(std::string_view text) const;
    /// What `get` and `call` have printed.
    std::string Printed() const { return printed.str(); }
    /// Writes a file into the data folder, such as a settings.yaml.
    void WriteDataFile(const std::string& name, std::string_view text);

    void TearDown() override;

    /// To be changed before the first command: `options.device.kind = platform::DeviceKind::Phone`.
    app::Options options;

private:
    drive::Driver& Driver();

    platform::TemporaryFolder dataFolder;
    std::ostringstream printed;
    std::vector<std::string> log;
    engine::Log::Listener listener;
    std::optional<drive::Driver> driver;
};
