#pragma once
// The keys and pad buttons, as the pause menu lists them (README's controls
// section lists the same).
#include <imgui.h>

#include <string_view>

#include "app/desktop/DesktopUi.h"
#include "platform/Math.h"

namespace lh {
class Engine;
}

namespace lh::desktop {

struct KeyMapLine {
  std::string_view keys;
  std::string_view pad;
  std::string_view does;
};

inline constexpr KeyMapLine kKeyMap[] = {
    {"Up / W", "Right trigger", "Accelerate (walk forward)"},
    {"Down / S", "Left trigger", "Brake, reverse (walk back)"},
    {"Left / A, Right / D", "Left stick", "Steer (walk sideways)"},
    {"Space", "A", "Handbrake"},
    {"R", "Back", "Start the engine / stop it"},
    {"H", "B", "Horn"},
    {"L", "X", "Headlights"},
    {"Q / E", "LB / RB, D-pad", "Left / right indicator"},
    {"X", "Right stick click", "Hazard lights"},
    {"V", "", "Wipers"},
    {"K", "Left stick click", "Cruise control on / off"},
    {"- / =", "D-pad down / up", "Cruise speed down / up"},
    {"N / M", "", "Left / right mirror"},
    {"C", "Y", "Camera: chase, near, cab, top"},
    {"F6 / F7", "", "Rain / clear sky"},
    {"Esc", "Start", "Pause / resume; close an ad"},
    {"F11, Alt+Enter", "", "Full screen"},
    {"F3", "", "Frame counter"},
    {"Right mouse", "", "Tilt steering (in tilt mode)"},
};

// Fills the showing object named "KeyMap" (the pause dialog's Keys page)
// with the list, in two columns sized to its box.
void drawKeyMap(const Engine& engine, ImDrawList& dl, const UiFonts& fonts, Vec2 toDisplay);

}  // namespace lh::desktop
