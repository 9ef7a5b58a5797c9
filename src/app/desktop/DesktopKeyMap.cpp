/*
 * Draws the kKeyMap table into the on-screen box of the object named "KeyMap", and draws nothing
 * while that object, the UI system, the text font or the box's rectangle is unavailable. The box
 * is scaled to display pixels and split into two columns, then one font size is chosen for the
 * whole list, first by height and then by width. Rows fill the left column from top to bottom
 * before the right one.
 */
#include "app/desktop/DesktopKeyMap.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {

void drawKeyMap(const Engine& engine, ImDrawList& dl, const UiFonts& fonts, Vec2 toDisplay) {
  const GameObject* box = engine.find("KeyMap");
  const UiSystem* ui = engine.module<UiSystem>();
  if (!box || !ui || !fonts.text || !box->activeInHierarchy()) return;
  const auto r = ui->screenRect(*box);
  if (!r) return;
  const ImVec2 lo(r->x * toDisplay.x, r->y * toDisplay.y);
  const ImVec2 hi((r->x + r->width) * toDisplay.x, (r->y + r->height) * toDisplay.y);
  const std::size_t n = std::size(kKeyMap);
  // Rounds up, so an odd count puts the extra line on the left: 19 lines give 10 rows, 10 on the
  // left and 9 on the right.
  const std::size_t rows = (n + 1) / 2;
  const float pad = (hi.x - lo.x) * 0.02f;
  // Three pads are taken off: the left edge, the gap between the columns and the right edge.
  const float colW = ((hi.x - lo.x) - 3 * pad) * 0.5f;
  // A size the rows fit at, then smaller until the widest line fits its column.
  float size = (hi.y - lo.y - 2 * pad) / (static_cast<float>(rows) * 1.3f);
  // Measures each line as a single string at size s. The pad text counts at full size here
  // although it is drawn at 0.85 of it.
  auto widest = [&](float s) {
    float w = 0.0f;
    for (const KeyMapLine& k : kKeyMap) {
      const std::string t = std::string(k.keys) + "   " + std::string(k.does) + (k.pad.empty() ? "" : "  (" + std::string(k.pad) + ")");
      w = std::max(w, fonts.text->CalcTextSizeA(s, 1e9f, 0.0f, t.c_str()).x);
    }
    return w;
  };
  // The share of a column kept for the key names, so the descriptions line up. The loop below cuts
  // 8% a step, 20 to 18.4 to 16.9, and ends once the size is 8 or less even if a line is still too
  // wide.
  const float keysW = colW * 0.3f;
  while (size > 8.0f && widest(size) - fonts.text->CalcTextSizeA(size, 1e9f, 0.0f, "   ").x + keysW * 0.2f > colW) size *= 0.92f;
  for (std::size_t i = 0; i < n; ++i) {
    const KeyMapLine& k = kKeyMap[i];
    const float x = lo.x + pad + static_cast<float>(i / rows) * (colW + pad);
    const float y = lo.y + pad + static_cast<float>(i % rows) * size * 1.3f;
    const std::string keys(k.keys), does(k.does), padText = k.pad.empty() ? "" : "  (" + std::string(k.pad) + ")";
    dl.AddText(fonts.text, size, ImVec2(x, y), IM_COL32(240, 192, 64, 255), keys.c_str());
    // Key names wider than their share push their own description to the right instead of running
    // into it.
    const float kx = std::max(keysW, fonts.text->CalcTextSizeA(size, 1e9f, 0.0f, keys.c_str()).x + size * 0.6f);
    dl.AddText(fonts.text, size, ImVec2(x + kx, y), IM_COL32(235, 235, 235, 255), does.c_str());
    const float dx = fonts.text->CalcTextSizeA(size, 1e9f, 0.0f, does.c_str()).x;
    if (!padText.empty()) dl.AddText(fonts.text, size * 0.85f, ImVec2(x + kx + dx, y + size * 0.1f), IM_COL32(150, 170, 190, 255), padText.c_str());
  }
}

}  // namespace lh::desktop
