#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text that one tag dresses.
struct MarkupSpan {
    enum class Kind { Bold, Size, Color };

    Kind kind = Kind::Bold;
    std::size_t begin = 0;  ///< In bytes of the text without its tags.
    std::size_t end = 0;
    float size = 0;
    std::uint32_t rgba = 0;
};

struct MarkedText {
    std::string text;
    std::vector<MarkupSpan> spans;  ///< Outer before inner.
};

/// Takes `<b>`, `<size=26>` and `<color=#rrggbb>` out of a text; values may be quoted, and a few colours have names.
/// Nothing is an error: an open tag lasts to the end, a stray closing tag is dropped, and the rest is just text.
MarkedText ParseMarkup(std::string_view source);

}  // namespace engine
