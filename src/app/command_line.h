#pragma once

#include <optional>
#include <string>

#include "app/app.h"

namespace app {

/// What the driver's command line says beyond the game's options.
struct DriverArguments {
    std::string script;
    bool checkContent = false;
};

// Each of these reads a command line into its outputs. When it gives an exit code, the help, the version or a
// complaint has been printed and the program is to end. The data folder is left empty unless one is named.

std::optional<int> ParseGameCommandLine(int argc, char** argv, Options& options);
std::optional<int> ParseDriverCommandLine(int argc, char** argv, const std::string& commandList, Options& options,
                                          DriverArguments& arguments);

}  // namespace app
