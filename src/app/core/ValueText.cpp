/*
 * Turns a whole text into an int or float through std::from_chars, returning nothing when part of
 * it is left over or the value does not fit.
 */
#include "app/core/ValueText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lh {
namespace {

// from_chars takes no leading '+'; people write one.
std::string_view withoutPlus(std::string_view text) {
  // A plus before another sign stays, so "+-5" is refused rather than read as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int> parseSavedInt(std::string_view text) {
  text = withoutPlus(text);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> parseSavedFloat(std::string_view text) {
  text = withoutPlus(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  // 1e39 fits a double but not a float, and casting it would be undefined.
  if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace lh
