#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The nested arrays and strings of a JSON document. Any other value, and any index past the end, reads as empty, so
/// `answer[0][2].text` is safe whatever a server sent.
struct Json {
    std::string text;
    std::vector<Json> items;

    /// Nothing when the document is malformed or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view document);

    const Json& operator[](size_t index) const;
};

}  // namespace platform
