/*
 * Splits marked-up text into plain text and the spans that dress it. The parser walks the source
 * from the front, and at each step either takes off one whole tag or moves one byte to the plain
 * text. An opening tag adds a span that begins at the current length of the plain text, and a
 * closing tag ends the latest open span of its kind. A tag that cannot be read changes nothing and
 * stays in the text.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

using Kind = MarkupSpan::Kind;

// The largest possible position, so that the final `std::min` turns it into the end of the text.
constexpr std::size_t kStillOpen = std::string::npos;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"white", 0xffffffff}, {"black", 0x000000ff},  {"grey", 0x808080ff},   {"red", 0xff0000ff}, {"green", 0x008000ff},
    {"blue", 0x0000ffff},  {"yellow", 0xffff00ff}, {"orange", 0xffa500ff}, {"cyan", 0x00ffffff}};

std::optional<Kind> KindNamed(std::string_view name) {
    if (name == "b") return Kind::Bold;
    if (name == "size") return Kind::Size;
    if (name == "color") return Kind::Color;
    return std::nullopt;
}

// Only a matching pair is removed; a lone quote stays and makes the value unreadable as a number
// or colour.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number, base);
    // Parsing stops at the first character that is no digit, so the end has to be checked too:
    // "26px" is refused, as are an empty value and one too large for 32 bits.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::optional<std::uint32_t> ParseColor(std::string_view value) {
    for (const auto& [name, rgba] : kColorNames) {
        if (name == value) return rgba;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const auto number = ParseNumber(value.substr(1), 16);
    // Six digits lack the alpha, so they move up a byte and become opaque: ff8000 turns into
    // ff8000ff. Eight digits are used as they are, and a failed parse is passed on.
    return number && value.size() == 7 ? *number << 8 | 0xff : number;
}

bool Open(std::string_view tag, MarkedText& marked) {
    const std::size_t equals = tag.find('=');
    const auto kind = KindNamed(tag.substr(0, equals));
    if (!kind) return false;

    // A size or colour without a value gets an empty one here, which fails below and leaves the
    // tag as text.
    const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
    MarkupSpan span{.kind = *kind, .begin = marked.text.size(), .end = kStillOpen};
    if (kind == Kind::Size) {
        const auto size = ParseNumber(value, 10);
        if (!size) return false;
        // A size of 0 becomes 1 and one of 900 becomes 500.
        span.size = static_cast<float>(std::clamp<std::uint32_t>(*size, 1, kLargestSize));
    } else if (kind == Kind::Color) {
        const auto rgba = ParseColor(value);
        if (!rgba) return false;
        span.rgba = *rgba;
    }
    marked.spans.push_back(span);
    return true;
}

bool Close(std::string_view name, MarkedText& marked) {
    const auto kind = KindNamed(name);
    if (!kind) return false;
    // Searching from the back finds the innermost open span. Other kinds are passed over, so tags
    // may overlap: a closing `b` ends the bold even when a later size is still open.
    const auto open = std::find_if(marked.spans.rbegin(), marked.spans.rend(),
                                   [&](const MarkupSpan& span) { return span.kind == kind && span.end == kStillOpen; });
    if (open != marked.spans.rend()) open->end = marked.text.size();
    return true;
}

/// The length of the tag that `source` starts with, now applied; 0 when it starts with ordinary text.
std::size_t TakeTag(std::string_view source, MarkedText& marked) {
    if (!source.starts_with('<')) return 0;
    // Looking for either bracket lets a lone "<" stay text: in "a < b <b>" the first one meets
    // another "<" before any ">".
    const std::size_t end = source.find_first_of("<>", 1);
    if (end == source.npos || source[end] != '>') return 0;
    const std::string_view tag = source.substr(1, end - 1);
    const bool known = tag.starts_with('/') ? Close(tag.substr(1), marked) : Open(tag, marked);
    return known ? end + 1 : 0;
}

}  // namespace

MarkedText ParseMarkup(std::string_view source) {
    MarkedText marked;
    while (!source.empty()) {
        const std::size_t tagLength = TakeTag(source, marked);
        // Only one byte is moved, so a tag that starts right after an unreadable "<" is still
        // found.
        if (tagLength == 0) marked.text += source.front();
        source.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    // "<b>Hi" leaves the text "Hi" with a bold span from 0 to 2.
    for (MarkupSpan& span : marked.spans) span.end = std::min(span.end, marked.text.size());
    return marked;
}

}  // namespace engine
