#pragma once
// Saved values written as text, by the command line and by scenarios alike, so that
// both accept and refuse exactly the same values.
#include <optional>
#include <string_view>

namespace lh {

// A decimal whole number with an optional sign that fits a 32-bit int ("12", "-3", "+7").
std::optional<int> parseSavedInt(std::string_view text);
// A decimal number, with an optional exponent, that a 32-bit float holds as a finite value.
std::optional<float> parseSavedFloat(std::string_view text);

}  // namespace lh
