#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/core/node.h"

namespace drive {

using Arguments = std::span<const std::string>;

/// One thing a script can say. It fails by throwing.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t leastArguments;
    std::size_t mostArguments;
    void (*run)(Driver& driver, Arguments arguments);
};

/// Adds commands to the driver's table. Each file of commands has one of these at its end.
struct CommandSet {
    CommandSet(std::initializer_list<Command> commands);
};

const Command& FindCommand(std::string_view name);
/// Every command with its usage, one a line.
std::string ListCommands();

/// Splits at spaces, except inside "quotes", [lists] and {maps}. A # that stands alone or first starts a comment.
std::vector<std::string> SplitWords(std::string_view line);
std::optional<double> ParseNumber(std::string_view word);
/// Fails when the word is no number.
float NumberFrom(std::string_view word);
/// A word as content would write it: a list, a map, `~` or a scalar.
engine::Node NodeFrom(const std::string& word);

}  // namespace drive
