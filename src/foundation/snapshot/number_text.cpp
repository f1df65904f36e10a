/*
 * Converts numbers to and from saved text independently of the system's locale. Writing formats
 * with a point and then swaps in the wanted separator; reading turns commas into points and
 * accepts the text whole or not at all.
 */
#include "foundation/snapshot/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace game {
namespace {

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

double RoundToHundredths(float value) {
    // The work is done in double to keep the scaling precise: 0.125 becomes 12.5, then 12, and
    // returns 0.12.
    return std::nearbyint(static_cast<double>(value) * 100) / 100;
}

std::string WriteNumber(double value, char separator) {
    if (value == 0) return "0";  // Never "-0".
    // Large values switch to an exponent: 12345678 is written as 1.234568e+07 when the separator
    // is a point.
    std::string text = fmt::format("{:.7g}", value);
    std::ranges::replace(text, '.', separator);
    return text;
}

std::optional<float> ReadFloat(std::string text) {
    std::ranges::replace(text, ',', '.');
    const std::optional<float> number = ReadWhole<float>(text);
    // std::from_chars also accepts spellings of infinity and NaN, which must not get through.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ReadInt(std::string_view text) {
    return ReadWhole<int>(text);
}

}  // namespace game
