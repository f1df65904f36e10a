/*
 * Starts the game in a window with a random seed and runs frames until something asks it to quit;
 * any standard exception becomes a message and a failing exit code.
 */
#include <random>

#include <fmt/core.h>

#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    try {
        app::Options options{
            .device = platform::DeviceProfile::OfThisMachine(), .seed = std::random_device()(), .windowed = true};
        if (const auto exitCode = app::ParseGameCommandLine(argc, argv, options)) return *exitCode;
        if (options.dataFolder.empty()) options.dataFolder = platform::DefaultDataFolder();

        // Installed before the game is built, so a signal during loading also ends the loop.
        app::App::QuitOnSignals();
        app::App game(options);
        while (game.IsRunning()) game.RunFrame();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "embers: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
