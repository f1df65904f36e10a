#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as saved games spell them.

namespace game {

/// Halves go to the even digit.
double RoundToHundredths(float value);
/// At most seven significant digits, with that decimal separator.
std::string WriteNumber(double value, char separator);

/// Takes a point or a comma, since the text may come from another locale. Nothing unless all of it is a finite number.
std::optional<float> ReadFloat(std::string text);
std::optional<int> ReadInt(std::string_view text);

}  // namespace game
