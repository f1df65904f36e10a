/*
 * Starts the program in one of two ways: it checks the game's content, or it plays a script from a
 * file or standard input. Both build the game from the same options, with a temporary data folder
 * if none was given. Failures surface as exceptions that main prints before it returns a failing
 * exit code, while the content check counts logged errors instead and goes on to the end.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/command.h"
#include "engine/content/check.h"
#include "engine/content/library.h"
#include "engine/render/picture.h"
#include "foundation/text/languages.h"
#include "platform/files.h"

namespace {

/// Also those that no template names, since code may ask for them.
void CheckPictures() {
    engine::Library& library = engine::Library::Current();
    const std::filesystem::path art = library.Root() / "art";
    for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.path().extension() != ".svg") continue;
        // A picture is named by its path below the art folder without the extension: `art/a/b.svg`
        // is loaded as `a/b`.
        library.Attempt(
            [&] { engine::Picture::Load(file.path().lexically_relative(art).replace_extension().string()); });
    }
}

/// Every language that a player can choose has its file of texts; the engine's check finds a file that lacks a text.
void CheckLanguages() {
    const engine::Library& library = engine::Library::Current();
    for (const std::string_view code : game::LangSource::arr) {
        if (!library.Has("text", code))
            engine::Log::Error("text/{}.yaml: the texts of this language are missing", code);
    }
    // Asked for apart from the loop, so the check doesn't depend on the list naming Russian.
    if (!library.Has("text", game::LangSource::kRussian))
        engine::Log::Error("text/ru.yaml: the Russian texts are missing");
}

int CheckContent(const app::Options& options) {
    int errors = 0;
    // Built before the game, so that errors logged while it starts are printed and counted as
    // well.
    const engine::Log::Listener reporter([&errors](engine::Log::Level level, std::string_view message) {
        if (level != engine::Log::Level::Error) return;
        std::cerr << message << '\n';
        ++errors;
    });
    const app::App game(options);
    engine::CheckContent();
    CheckLanguages();
    CheckPictures();
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunScript(const app::Options& options, const std::string& name) {
    const bool isStandardInput = name == "-";
    std::ifstream file;
    if (!isStandardInput) file.open(name);
    // For standard input the stream was never opened and so has no error set. Directories are
    // tested for separately, because on some systems opening one succeeds.
    if (!file || std::filesystem::is_directory(name)) throw drive::Failure("cannot read the script {}", name);

    drive::Driver driver(options, std::cout);
    driver.Run(isStandardInput ? std::cin : file, isStandardInput ? "stdin" : name);
    // Called by hand because it throws on errors logged during the shutdown, which would pass
    // unnoticed if the driver were merely destroyed.
    driver.Quit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        app::Options options;
        app::DriverArguments arguments;
        // A value here means that there is nothing left to run. The commands can be listed
        // already, since their sets register before main starts.
        const auto exitCode = app::ParseDriverCommandLine(argc, argv, drive::ListCommands(), options, arguments);
        if (exitCode) return *exitCode;

        // Declared outside the condition so that the folder object lives until the game that uses
        // it is gone.
        std::optional<platform::TemporaryFolder> freshFolder;
        if (options.dataFolder.empty()) options.dataFolder = freshFolder.emplace().Path();
        app::App::QuitOnSignals();
        return arguments.checkContent ? CheckContent(options) : RunScript(options, arguments.script);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
