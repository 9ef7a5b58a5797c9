/*
 * Paints the game's UI model with ImGui draw calls, using shapes and font glyphs in place of
 * sprites. drawUiModel walks the UI system's draw list, turns each element's rectangle into
 * display pixels and passes its parts to the image, slider, scrollbar and text helpers. Later
 * calls cover earlier ones, so the order within an element sets its layers. Sprite names decide
 * which shape drawImage chooses, and text is fitted to its box before it is drawn. drawNotice and
 * drawFlash work apart from the model, on the display size alone.
 */
#include "app/desktop/DesktopUi.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "app/desktop/DesktopIcons.h"
#include "app/desktop/DesktopUiLayout.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {
namespace {

// Clamps the colour and rounds to the nearest step, so a channel of 0.5 becomes 128. The element's
// alpha multiplies the colour's own and is expected to be within 0 to 1, as it is not clamped
// here.
ImU32 toImColor(Color c, float alpha) {
  c = glm::clamp(c, Color(0.0f), Color(1.0f));
  return IM_COL32(static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                  static_cast<int>(c.b * 255.0f + 0.5f), static_cast<int>(c.a * alpha * 255.0f + 0.5f));
}

// Ignores case in s only, so word must be given in lower case. A match inside a longer word counts
// too.
bool containsWord(const std::string& s, const char* word) {
  std::string lower(s.size(), ' ');
  std::transform(s.begin(), s.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower.find(word) != std::string::npos;
}

// A rectangle in display pixels, kept as two corners because ImGui's draw calls take them that
// way.
struct Box {
  ImVec2 min;
  ImVec2 max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};

// Position and size are scaled alike: x 10 and width 20 at a scale of 2 give a box from 20 to 60.
Box toDisplayBox(const UiRect& r, Vec2 s) {
  return {ImVec2(r.x * s.x, r.y * s.y), ImVec2((r.x + r.width) * s.x, (r.y + r.height) * s.y)};
}

// A pie from the radial origin, clockwise, covering `amount` of the circle.
void radialFill(ImDrawList& dl, const Box& b, float amount, int origin, ImU32 col) {
  const float pi = std::numbers::pi_v<float>;
  ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
  // Half the longer side times 1.42, just over the square root of 2, reaches the corners: a 100
  // pixel square needs 70.7 and gets 71. The clip below trims the pie back to the box.
  float radius = 0.5f * std::max(b.width(), b.height()) * 1.42f;
  // Screen angles grow clockwise (y down); origin 0 is the bottom.
  const float starts[4] = {pi * 0.5f, 0.0f, -pi * 0.5f, pi};
  float a0 = starts[std::clamp(origin, 0, 3)];
  dl.PushClipRect(b.min, b.max, true);
  dl.PathLineTo(c);
  // The angle grows with amount: a quarter from origin 2 runs from the top round to the right
  // edge.
  dl.PathArcTo(c, radius, a0, a0 + amount * 2.0f * pi, 48);
  dl.PathFillConvex(col);
  dl.PopClipRect();
}

ImVec2 centre(const Box& b) { return ImVec2((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f); }

// The shadow under light text keeps it readable over the sky and the road.
void shadowedText(ImDrawList& dl, ImFont* font, float size, ImVec2 at, ImU32 col, std::string_view s) {
  // The shadow takes three fifths of the text's alpha, 153 for opaque text, so the two fade
  // together.
  const int a = static_cast<int>((col >> IM_COL32_A_SHIFT) & 0xFF);
  const float off = std::max(1.0f, size * 0.05f);
  dl.AddText(font, size, ImVec2(at.x + off, at.y + off), IM_COL32(0, 0, 0, a * 3 / 5), s.data(), s.data() + s.size());
  dl.AddText(font, size, at, col, s.data(), s.data() + s.size());
}

// Draws an icon centred in the box at the share of its shorter side given by fill. With neither
// the icon font nor the text font loaded, nothing appears.
void drawGlyph(ImDrawList& dl, const UiFonts& fonts, const IconGlyph& icon, const Box& b, ImU32 col, float fill) {
  const float size = std::min(b.width(), b.height()) * fill;
  if (fonts.icons) {
    // The icon font's glyphs sit in the private use area, three bytes in UTF-8.
    const std::uint32_t cp = icon.codepoint;
    // The code point's bits are split 4, 6 and 6 over the three bytes: U+E000 becomes EE 80 80.
    // The final zero ends the string for ImGui.
    char utf8[4] = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (cp & 0x3F)), 0};
    ImVec2 ext = fonts.icons->CalcTextSizeA(size, FLT_MAX, 0.0f, utf8);
    ImVec2 c = centre(b);
    shadowedText(dl, fonts.icons, size, ImVec2(c.x - ext.x * 0.5f, c.y - ext.y * 0.5f), col, utf8);
    return;
  }
  if (!fonts.text) return;
  // Without the icon font a word stands in, fitted to the box.
  auto measure = [&](std::string_view t, float s) { return fonts.text->CalcTextSizeA(s, FLT_MAX, 0.0f, t.data(), t.data() + t.size()).x; };
  TextLayout l = fitText(icon.fallback, b.width() * 0.9f, b.height() * 0.9f, size * 0.6f, 8.0f, measure);
  for (const std::string& line : l.lines) {
    float w = measure(line, l.fontSize);
    ImVec2 c = centre(b);
    shadowedText(dl, fonts.text, l.fontSize, ImVec2(c.x - w * 0.5f, c.y - l.fontSize * 0.55f), col, line);
  }
}

// A steering wheel that turns with the wheel's value.
void drawWheel(ImDrawList& dl, const Box& b, ImU32 col, float turn) {
  ImVec2 c = centre(b);
  float r = 0.5f * std::min(b.width(), b.height());
  float t = std::max(2.0f, r * 0.12f);
  dl.AddCircleFilled(c, r * 0.95f, IM_COL32(10, 12, 16, 90), 48);
  dl.AddCircle(c, r * 0.85f, col, 48, std::max(3.0f, r * 0.16f));
  const float a = turn * std::numbers::pi_v<float> * 0.75f;  // full lock is 135 degrees
  // Angles start at the top and grow clockwise, because x takes the sine and y the negated cosine.
  // The three calls below therefore point right, left and down when the wheel is straight.
  auto spoke = [&](float angle, float len) {
    ImVec2 d(std::sin(angle + a), -std::cos(angle + a));
    dl.AddLine(c, ImVec2(c.x + d.x * r * len, c.y + d.y * r * len), col, t);
  };
  spoke(std::numbers::pi_v<float> * 0.5f, 0.8f);
  spoke(-std::numbers::pi_v<float> * 0.5f, 0.8f);
  spoke(std::numbers::pi_v<float>, 0.8f);
  dl.AddCircleFilled(c, r * 0.18f, col, 24);
  // The top mark shows how far the wheel is turned.
  ImVec2 top(c.x + std::sin(a) * r * 0.85f, c.y - std::cos(a) * r * 0.85f);
  dl.AddCircleFilled(top, r * 0.1f, IM_COL32(250, 190, 40, 255), 16);
}

// Tries the special icons first, then the icon table, then fills and round shapes, and ends with a
// plain rectangle. The box is passed by value because a partial fill trims it.
void drawImage(ImDrawList& dl, const UiFonts& fonts, const UiElement& e, const Image& img, Box b, float alpha,
               const UiDrawState& state) {
  ImU32 col = toImColor(img.color, alpha);
  // A fully transparent image leaves here, before any button plate or rim is drawn.
  if ((col >> IM_COL32_A_SHIFT) == 0) return;
  if (img.sprite == "icon:steering-wheel") {
    drawWheel(dl, b, col, state.steeringWheel);
    return;
  }
  if (img.sprite == "icon:guide-arrow" && e.object) {
    // Turns with its object: the way to the next objective.
    const float a = -glm::radians(e.object->transform().localEulerAngles().z);
    const ImVec2 c = centre(b);
    const float r = 0.45f * std::min(b.width(), b.height());
    // Rotates a point of the unit arrow and scales it into the box. With y pointing down a
    // positive angle turns clockwise, so the object's z angle was negated: z of 90 degrees turns
    // the tip from up to left.
    auto at = [&](float x, float y) {
      return ImVec2(c.x + (x * std::cos(a) - y * std::sin(a)) * r, c.y + (x * std::sin(a) + y * std::cos(a)) * r);
    };
    // Tip, right corner, notch and left corner. The notch makes the outline concave, so it is
    // filled as two triangles that share the edge from tip to notch.
    const ImVec2 pts[] = {at(0, -1), at(0.75f, 0.7f), at(0, 0.3f), at(-0.75f, 0.7f)};
    dl.AddTriangleFilled(pts[0], pts[1], pts[2], col);
    dl.AddTriangleFilled(pts[0], pts[2], pts[3], col);
    dl.AddPolyline(pts, 4, IM_COL32(0, 0, 0, static_cast<int>(160 * alpha)), ImDrawFlags_Closed, 2.0f);
    return;
  }
  if (std::optional<IconGlyph> icon = iconFor(img.sprite)) {
    // A button's own icon sits on a plate of the theme; the image's colour
    // (white off, the pressed colour on) tints the glyph.
    if (e.button) {
      float rounding = std::min(b.width(), b.height()) * 0.18f;
      dl.AddRectFilled(b.min, b.max, IM_COL32(28, 34, 46, static_cast<int>(215 * alpha)), rounding);
      dl.AddRect(b.min, b.max, IM_COL32(255, 255, 255, static_cast<int>(40 * alpha)), rounding, 0, 1.5f);
    }
    drawGlyph(dl, fonts, *icon, b, col, e.button ? 0.62f : 0.9f);
    return;
  }
  // The sprite has the icon prefix but no glyph was found. insert reports only the first sight of
  // a path, so the error is logged once per object and not every frame, and the image is then
  // drawn as a plain shape.
  if (img.sprite.rfind(kIconPrefix, 0) == 0 && e.object) {
    if (state.reported && state.reported->insert(e.object->path()).second)
      Log::error("Desktop: no icon named '" + img.sprite + "' for " + e.object->path());
  }
  float amount = img.type == ImageType::Filled ? img.fillAmount() : 1.0f;
  if (amount <= 0.0f) return;
  bool round = containsWord(img.sprite, "wheel") || containsWord(img.sprite, "circle") || containsWord(img.sprite, "knob");
  // Linear fills shrink the box and go on to the shapes below: a 200 pixel bar at 0.25 keeps 50
  // pixels, at the right for horizontal origin 1 and otherwise at the left. Vertical origin 1
  // keeps the top. A radial fill is complete in itself and returns, while a full one skips this
  // and is drawn as a whole shape.
  if (img.type == ImageType::Filled && amount < 1.0f) {
    switch (img.fillMethod) {
      case FillMethod::Horizontal:
        if (img.fillOrigin == 1) b.min.x = b.max.x - b.width() * amount;
        else b.max.x = b.min.x + b.width() * amount;
        break;
      case FillMethod::Vertical:
        if (img.fillOrigin == 1) b.max.y = b.min.y + b.height() * amount;
        else b.min.y = b.max.y - b.height() * amount;
        break;
      case FillMethod::Radial360:
        radialFill(dl, b, amount, img.fillOrigin, col);
        return;
    }
  }
  if (round) {
    ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
    float r = 0.5f * std::min(b.width(), b.height());
    // A steering wheel reads as a ring with spokes.
    if (containsWord(img.sprite, "wheel")) {
      dl.AddCircle(c, r * 0.85f, col, 48, std::max(2.0f, r * 0.18f));
      dl.AddLine(ImVec2(c.x - r * 0.8f, c.y), ImVec2(c.x + r * 0.8f, c.y), col, std::max(2.0f, r * 0.12f));
      dl.AddLine(c, ImVec2(c.x, c.y + r * 0.8f), col, std::max(2.0f, r * 0.12f));
    } else {
      dl.AddCircleFilled(c, r, col, 48);
    }
    return;
  }
  // Buttons get soft corners and a light rim; panels that fill the screen stay square.
  float rounding = std::min({b.width(), b.height()}) * 0.12f;
  // The limit is passed when the shorter side is over about 117 pixels. At 200 pixels the 12%
  // comes to 24, which becomes 14 for a button and 0 for a panel.
  if (rounding > 14.0f) rounding = e.button ? 14.0f : 0.0f;
  // A see-through button (the touch pedals and arrows) gets a dark glass
  // under it, so its label reads over a bright road as well as a dark one.
  if (e.button && img.color.a < 0.6f) dl.AddRectFilled(b.min, b.max, IM_COL32(10, 14, 20, static_cast<int>(110 * alpha)), rounding);
  dl.AddRectFilled(b.min, b.max, col, rounding);
  if (e.button) {
    // A faint white sheen that fades out from the top edge to the middle.
    dl.AddRectFilledMultiColor(b.min, ImVec2(b.max.x, b.min.y + b.height() * 0.5f), IM_COL32(255, 255, 255, static_cast<int>(22 * alpha)),
                               IM_COL32(255, 255, 255, static_cast<int>(22 * alpha)), IM_COL32(255, 255, 255, 0), IM_COL32(255, 255, 255, 0));
    dl.AddRect(b.min, b.max, IM_COL32(255, 255, 255, static_cast<int>(45 * alpha)), rounding, 0, 1.5f);
  }
  // An arrow sprite gets its arrow, so direction buttons read without art.
  bool left = containsWord(img.sprite, "left");
  bool right = containsWord(img.sprite, "right");
  // Left is tested before right, and a sprite that only says "arrow" points up.
  if (containsWord(img.sprite, "arrow") || left || right) {
    ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
    float s = 0.3f * std::min(b.width(), b.height());
    ImU32 ink = IM_COL32(20, 20, 20, static_cast<int>(220 * alpha));
    if (left) dl.AddTriangleFilled(ImVec2(c.x - s, c.y), ImVec2(c.x + s, c.y - s), ImVec2(c.x + s, c.y + s), ink);
    else if (right) dl.AddTriangleFilled(ImVec2(c.x + s, c.y), ImVec2(c.x - s, c.y + s), ImVec2(c.x - s, c.y - s), ink);
    else dl.AddTriangleFilled(ImVec2(c.x, c.y - s), ImVec2(c.x + s, c.y + s), ImVec2(c.x - s, c.y + s), ink);
  }
}

// Fits the text to the box, then places it line by line according to its alignment.
void drawText(ImDrawList& dl, ImFont* font, const Text& t, const Box& b, float alpha, float scale) {
  if (t.text.empty() || !font) return;
  ImU32 col = toImColor(t.color, alpha);
  if ((col >> IM_COL32_A_SHIFT) == 0) return;
  const float size = std::max(6.0f, static_cast<float>(t.fontSize) * scale);
  auto measure = [&](std::string_view s, float sz) { return font->CalcTextSizeA(sz, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x; };
  // A side margin of 4% of the width, at most 6 pixels, which is reached at a width of 150.
  const float pad = std::min(b.width() * 0.04f, 6.0f);
  const TextLayout l = fitText(t.text, std::max(b.width() - 2 * pad, 1.0f), std::max(b.height(), 1.0f), size,
                               std::min(size, 9.0f), measure);
  // The alignment's value is read as a cell of a 3 by 3 grid, row by row from the top left: 5 is
  // row 1, column 2, the middle right. Changing the order of that enum would move text.
  const int a = static_cast<int>(t.alignment);
  const int col3 = a % 3;
  const int row3 = a / 3;
  const float lineHeight = l.fontSize * 1.15f;
  const float total = lineHeight * static_cast<float>(l.lines.size());
  float y = b.min.y + (row3 == 0 ? 0.0f : row3 == 1 ? (b.height() - total) * 0.5f : b.height() - total);
  // Each line is aligned on its own, so centred labels stay centred when they wrap.
  for (const std::string& line : l.lines) {
    const float w = measure(line, l.fontSize);
    const float x = b.min.x + (col3 == 0 ? pad : col3 == 1 ? (b.width() - w) * 0.5f : b.width() - w - pad);
    // A line is 1.15 font sizes high, and half of the spare 0.15 goes above the letters.
    shadowedText(dl, font, l.fontSize, ImVec2(x, y + (lineHeight - l.fontSize) * 0.5f), col, line);
    y += lineHeight;
  }
}

// Draws a slider as a thin bar, a coloured part from its starting end to the value, and a round
// knob at the value. fraction is expected to be within 0 to 1, since nothing here keeps the knob
// on the track.
void drawTrack(ImDrawList& dl, const Box& b, float fraction, SliderDirection d, float alpha, float handleSize) {
  bool vertical = d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
  // A knob never outgrows the control it sits on, whichever way content lays the track.
  const float maxKnob = 0.5f * std::min(b.width(), b.height());
  ImU32 track = IM_COL32(30, 30, 30, static_cast<int>(150 * alpha));
  ImU32 fill = IM_COL32(250, 190, 40, static_cast<int>(230 * alpha));
  ImU32 knob = IM_COL32(245, 245, 245, static_cast<int>(255 * alpha));
  ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
  if (vertical) {
    float w = std::max(4.0f, b.width() * 0.3f);
    dl.AddRectFilled(ImVec2(c.x - w * 0.5f, b.min.y), ImVec2(c.x + w * 0.5f, b.max.y), track, w * 0.5f);
    // From bottom to top, 0.25 on a box 200 high puts the knob 50 pixels above the lower edge. y0
    // is the end where the fill starts, and min and max below keep the corners in order for both
    // directions.
    float y = d == SliderDirection::BottomToTop ? b.max.y - fraction * b.height() : b.min.y + fraction * b.height();
    float y0 = d == SliderDirection::BottomToTop ? b.max.y : b.min.y;
    dl.AddRectFilled(ImVec2(c.x - w * 0.5f, std::min(y, y0)), ImVec2(c.x + w * 0.5f, std::max(y, y0)), fill, w * 0.5f);
    // The radius is at least the bar's thickness unless the cap is smaller: a box 40 by 200 has a
    // bar of 12, a handle size of 14 and a cap of 20, so 14 is used.
    dl.AddCircleFilled(ImVec2(c.x, y), std::min(std::max(handleSize, w), maxKnob), knob, 24);
  } else {
    float h = std::max(4.0f, b.height() * 0.3f);
    dl.AddRectFilled(ImVec2(b.min.x, c.y - h * 0.5f), ImVec2(b.max.x, c.y + h * 0.5f), track, h * 0.5f);
    float x = d == SliderDirection::LeftToRight ? b.min.x + fraction * b.width() : b.max.x - fraction * b.width();
    float x0 = d == SliderDirection::LeftToRight ? b.min.x : b.max.x;
    dl.AddRectFilled(ImVec2(std::min(x, x0), c.y - h * 0.5f), ImVec2(std::max(x, x0), c.y + h * 0.5f), fill, h * 0.5f);
    dl.AddCircleFilled(ImVec2(x, c.y), std::min(std::max(handleSize, h), maxKnob), knob, 24);
  }
}

void drawScrollbar(ImDrawList& dl, const Scrollbar& bar, const UiRect& rect, Vec2 toDisplay, float alpha) {
  const Box track = toDisplayBox(rect, toDisplay);
  // The handle is worked out in the model's units and scaled afterwards, by the same factors as
  // the track, so the two stay aligned.
  const Box handle = toDisplayBox(scrollHandle(rect, bar.value(), bar.size(), bar.direction), toDisplay);
  const float r = 0.5f * std::min(track.width(), track.height());
  dl.AddRectFilled(track.min, track.max, IM_COL32(20, 24, 30, static_cast<int>(170 * alpha)), r);
  // A handle thinner than half a pixel is left out.
  if (handle.width() >= 0.5f && handle.height() >= 0.5f)
    dl.AddRectFilled(handle.min, handle.max, IM_COL32(250, 190, 40, static_cast<int>(235 * alpha)), r);
}

}  // namespace

// Draws elements in the order of the list, so later ones cover earlier ones. Within an element the
// text comes last and stays clear of the button's tint.
void drawUiModel(const UiSystem& ui, ImDrawList& dl, const UiFonts& fonts, Vec2 toDisplay, const UiDrawState& state) {
  ImFont* font = fonts.text;
  for (const UiElement& e : ui.drawList()) {
    if (e.alpha <= 0.0f) continue;
    Box b = toDisplayBox(e.rect, toDisplay);
    if (e.image) drawImage(dl, fonts, e, *e.image, b, e.alpha, state);
    if (e.slider) {
      float handle = 0.35f * std::min(b.width(), b.height());
      drawTrack(dl, b, e.slider->normalizedValue(), e.slider->direction, e.alpha, handle);
    }
    if (e.scrollbar && drawsScrollbar(e.scrollbar->interactable, e.scrollbar->size()))
      drawScrollbar(dl, *e.scrollbar, e.rect, toDisplay, e.alpha);
    if (e.button) {
      // A pressed button darkens; one that cannot be used is greyed.
      bool usable = e.interactable && e.button->isInteractableInHierarchy();
      // The two tints are independent, so a button that is both pressed and unusable gets both.
      if (e.button->isPressed()) dl.AddRectFilled(b.min, b.max, IM_COL32(0, 0, 0, static_cast<int>(70 * e.alpha)), 6.0f);
      if (!usable) dl.AddRectFilled(b.min, b.max, IM_COL32(90, 90, 90, static_cast<int>(120 * e.alpha)), 6.0f);
    }
    // Font size follows the vertical scale only, so a display stretched sideways does not enlarge
    // the letters.
    if (e.text) drawText(dl, font, *e.text, b, e.alpha, e.scale * toDisplay.y);
  }
}

// Draws a red bar across the top with centred text. On a display 1000 pixels high the font is 30
// and the padding 12. The font must not be null, as it is used without a test.
void drawNotice(ImDrawList& dl, ImFont* font, Vec2 displaySize, std::string_view text) {
  const float size = std::max(16.0f, displaySize.y * 0.03f);
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  const float pad = size * 0.4f;
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(displaySize.x, extent.y + 2 * pad), IM_COL32(120, 20, 20, 220));
  dl.AddText(font, size, ImVec2((displaySize.x - extent.x) * 0.5f, pad), IM_COL32(255, 255, 255, 255), text.data(),
             text.data() + text.size());
}

// Covers the whole display with one colour, whose own alpha sets the strength; at zero or below
// nothing is added.
void drawFlash(ImDrawList& dl, Vec2 displaySize, Color color) {
  if (color.a <= 0.0f) return;
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(displaySize.x, displaySize.y), toImColor(color, 1.0f));
}

}  // namespace lh::desktop
