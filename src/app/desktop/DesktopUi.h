#pragma once
// Draws the UI model with Dear ImGui's draw lists, at the UI model's layout.
#include <imgui.h>

#include <set>
#include <string>

#include "platform/Math.h"

namespace lh {
class UiSystem;
}

#include <string_view>

namespace lh::desktop {

struct UiFonts {
  ImFont* text = nullptr;
  ImFont* icons = nullptr;  // null without the icon font: icons draw as short words
};

// What the drawing needs from outside the UI model.
struct UiDrawState {
  float steeringWheel = 0.0f;  // the on-screen wheel's turn, -1 .. 1
  std::set<std::string>* reported = nullptr;  // objects whose unknown icon was logged
};

// `toDisplay` scales the UI model's screen pixels to ImGui's display units.
void drawUiModel(const UiSystem& ui, ImDrawList& dl, const UiFonts& fonts, Vec2 toDisplay, const UiDrawState& state);

// One line of text on a dark strip along the top of the display (a notice from the engine).
void drawNotice(ImDrawList& dl, ImFont* font, Vec2 displaySize, std::string_view text);

// A colour over the whole display (the camera flash); nothing when alpha is 0.
void drawFlash(ImDrawList& dl, Vec2 displaySize, Color color);

}  // namespace lh::desktop
