/*
 * Turns command lines into the options of a run, for the game and for its scripted driver. Both
 * entry points build a parser, add the shared options and hand it to one function that maps the
 * outcome to an exit code. Values are written straight into the caller's structures, so whatever
 * the caller put there beforehand is the default.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {

constexpr int kUsageError = 2;

void AddSharedOptions(CLI::App& parser, Options& options) {
    // Runs only when the option is given, after the membership check, so any name but "phone" is
    // "desktop". Only the kind changes; the rest of the profile stays.
    const auto setDevice = [&options](const std::string& name) {
        options.device.kind = name == "phone" ? platform::DeviceKind::Phone : platform::DeviceKind::Desktop;
    };
    parser.set_version_flag("--version", "Three Embers " + std::string(platform::Device::AppVersion()));
    parser.add_option_function<std::string>("--device", setDevice, "What to play as; a phone has on-screen controls")
        ->check(CLI::IsMember({"desktop", "phone"}));
    parser.add_option("--data-dir", options.dataFolder, "Where progress, settings and the log are kept")
        ->type_name("DIR");
    parser.add_flag("--verbose", options.verbose, "Print the log to the terminal too");
}

std::optional<int> Parse(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as exceptions, but exit with 0; every real error
        // becomes 2, whatever the library's own code.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
}

}  // namespace

std::optional<int> ParseGameCommandLine(int argc, char** argv, Options& options) {
    CLI::App parser("Three Embers, an action platformer", "embers");
    AddSharedOptions(parser, options);
    return Parse(parser, argc, argv);
}

std::optional<int> ParseDriverCommandLine(int argc, char** argv, const std::string& commandList, Options& options,
                                          DriverArguments& arguments) {
    CLI::App parser("Plays Three Embers from a script", "embers-drive");
    parser.footer("Commands, one a line:\n" + commandList);
    AddSharedOptions(parser, options);
    parser.add_option("--seed", options.seed, "The same seed and script give the same run");
    parser.add_flag("--window", options.windowed, "Show the game, in real time");
    auto* script = parser.add_option("SCRIPT", arguments.script, "A file of commands, or - for standard input");
    parser.add_flag("--check-content", arguments.checkContent, "Load every content file and report every error")
        ->excludes(script);
    // Marking SCRIPT as required would reject a lone --check-content, so its absence is tested
    // here, once all options are read.
    parser.callback([&arguments] {
        if (!arguments.checkContent && arguments.script.empty()) throw CLI::RequiredError("SCRIPT");
    });
    return Parse(parser, argc, argv);
}

}  // namespace app
