/*
 * Keeps one table of commands by name and turns a line of script into words, numbers and nodes.
 * Static CommandSet objects fill the table as the program starts, and later lookups only read it.
 * A line goes through SplitWords, its first word through FindCommand, and the commands convert the
 * rest with NumberFrom or NodeFrom. Bad input ends in a thrown Failure, except in ParseNumber,
 * which returns nothing.
 */
#include "drive/command.h"

#include <charconv>
#include <cmath>
#include <map>

namespace drive {

using engine::Node;

namespace {

constexpr std::string_view kSpaces = " \t\r";

// A static inside the function is built on the first call, so a CommandSet in another source file
// can register whichever file is initialised first. The keys are views, so the text of a name must
// outlive the table, as string literals do.
std::map<std::string_view, Command>& Table() {
    static std::map<std::string_view, Command> table;
    return table;
}

/// Takes the word that `rest` starts with off it.
std::string_view TakeWord(std::string_view& rest) {
    std::size_t end = 0;
    bool quoted = false;
    // Spaces split only outside brackets: `[3, 4] 1` gives `[3, 4]` first, since the space after
    // the comma is met at depth 1. Stray closing brackets take the depth below 0, where spaces
    // still split.
    for (int depth = 0; end < rest.size(); ++end) {
        const char c = rest[end];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        if (depth <= 0 && kSpaces.find(c) != std::string_view::npos) break;
    }
    if (quoted) throw Failure("a quote is not closed");
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

}  // namespace

CommandSet::CommandSet(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        if (!Table().emplace(command.name, command).second) throw Failure("two commands are named {}", command.name);
    }
}

const Command& FindCommand(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) throw Failure("there is no command '{}'; --help lists them", name);
    return found->second;
}

std::string ListCommands() {
    std::string list;
    for (const auto& [name, command] : Table()) list += fmt::format("  {} {}\n", name, command.usage);
    return list;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = 0; (start = line.find_first_not_of(kSpaces)) != std::string_view::npos;) {
        line.remove_prefix(start);
        // As the first thing on a line, `#` starts a comment even with text attached, as in
        // `#note`. Further on it must be a word of its own, so `a#b` and `#3` stay arguments.
        if (words.empty() && line.starts_with('#')) break;
        const std::string_view word = TakeWord(line);
        if (word == "#") break;
        // TakeWord has thrown on an unclosed quote, so a word that passes this test holds at least
        // two characters and the subtraction can't wrap. Quotes inside a word, as in `a"b c"`, are
        // kept.
        const bool isQuoted = word.starts_with('"') && word.ends_with('"');
        words.emplace_back(isQuoted ? word.substr(1, word.size() - 2) : word);
    }
    return words;
}

std::optional<double> ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The end must be reached, so `3x` is refused, and the finite test refuses `inf` and `nan`,
    // which from_chars accepts.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

float NumberFrom(std::string_view word) {
    const auto number = ParseNumber(word);
    if (!number) throw Failure("'{}' is no number", word);
    return static_cast<float>(*number);
}

Node NodeFrom(const std::string& word) {
    const bool isYaml = word.starts_with('[') || word.starts_with('{') || word == "~";
    return isYaml ? Node::Parse(word, "value") : Node::Scalar(word);
}

}  // namespace drive
