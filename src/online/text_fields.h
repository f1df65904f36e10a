#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

// For taking apart what a server sent.

namespace game {

/// Empty fields are kept, so there is always at least one.
inline std::vector<std::string_view> SplitAt(char separator, std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    fields.push_back(text);
    return fields;
}

/// Nothing unless the whole text is a number from 0 up.
inline std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace game
