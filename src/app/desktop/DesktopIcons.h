#pragma once
// The icons the UI model names. Content names an icon by giving an image
// the sprite "icon:NAME"; the desktop draws it as a glyph of the icon font
// (Debian's fonts-materialdesignicons-webfont), tinted with the image's
// colour, or as a short text when the font is not installed.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lh::desktop {

struct IconGlyph {
  std::string_view name;      // after "icon:"
  std::uint32_t codepoint;    // in the icon font
  std::string_view fallback;  // drawn as text without the font
};

inline constexpr IconGlyph kIcons[] = {
    {"indicator-left", 0xF04E, "<"},  {"indicator-right", 0xF055, ">"}, {"hazard", 0xF026, "!!"},
    {"headlights", 0xF335, "Light"},  {"horn", 0xF0E6, "Horn"},         {"pause", 0xF3E4, "II"},
    {"engine", 0xF1FA, "Eng"},        {"power", 0xF425, "Off"},         {"wipers", 0xF596, "Wipe"},
    {"sound", 0xF57E, "Snd"},         {"controls", 0xF297, "Pad"},      {"about", 0xF2FC, "i"},
    {"driver", 0xF004, "You"},        {"driver-alt", 0xF643, "You"},        {"steering-wheel", 0xF4D4, "O"},  {"lock", 0xF33E, "Locked"},
    {"message", 0xF369, "..."},       {"camera", 0xF100, "Cam"},        {"close", 0xF156, "X"},
    {"coin", 0xF178, "$"},            {"star", 0xF4CE, "*"},            {"arrow-left", 0xF141, "<"},
    {"arrow-right", 0xF142, ">"},     {"speedometer", 0xF4C5, "km/h"},  {"timer", 0xF51B, "T"},
    {"flag", 0xF23C, "F"},            {"navigation", 0xF390, "^"},      {"play", 0xF40A, ">"},
    {"gift", 0xF2A1, "+"},            {"truck", 0xF53D, "Truck"},       {"settings", 0xF493, "Set"},
    {"gamepad", 0xF297, "Pad"},       {"map-marker", 0xF34E, "o"},      {"guide-arrow", 0xF390, "^"},
    {"hand-pointer", 0xF2C7, "->"},
};

inline constexpr std::string_view kIconPrefix = "icon:";

// The icon a sprite names, or none (an unknown name is none too).
inline std::optional<IconGlyph> iconFor(std::string_view sprite) {
  if (sprite.substr(0, kIconPrefix.size()) != kIconPrefix) return std::nullopt;
  sprite.remove_prefix(kIconPrefix.size());
  for (const IconGlyph& g : kIcons)
    if (g.name == sprite) return g;
  return std::nullopt;
}

// Where Debian puts the font.
inline constexpr const char* kIconFontPath =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";

}  // namespace lh::desktop
