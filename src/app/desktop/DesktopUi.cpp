#include "app/desktop/DesktopUi.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {
namespace {

ImU32 toImColor(Color c, float alpha) {
  c = glm::clamp(c, Color(0.0f), Color(1.0f));
  return IM_COL32(static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                  static_cast<int>(c.b * 255.0f + 0.5f), static_cast<int>(c.a * alpha * 255.0f + 0.5f));
}

bool containsWord(const std::string& s, const char* word) {
  std::string lower(s.size(), ' ');
  std::transform(s.begin(), s.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower.find(word) != std::string::npos;
}

struct Box {
  ImVec2 min;
  ImVec2 max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};

Box toDisplayBox(const UiRect& r, Vec2 s) {
  return {ImVec2(r.x * s.x, r.y * s.y), ImVec2((r.x + r.width) * s.x, (r.y + r.height) * s.y)};
}

// A pie from the radial origin, clockwise, covering `amount` of the circle.
void radialFill(ImDrawList& dl, const Box& b, float amount, int origin, ImU32 col) {
  const float pi = std::numbers::pi_v<float>;
  ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
  float radius = 0.5f * std::max(b.width(), b.height()) * 1.42f;
  // Screen angles grow clockwise (y down); origin 0 is the bottom.
  const float starts[4] = {pi * 0.5f, 0.0f, -pi * 0.5f, pi};
  float a0 = starts[std::clamp(origin, 0, 3)];
  dl.PushClipRect(b.min, b.max, true);
  dl.PathLineTo(c);
  dl.PathArcTo(c, radius, a0, a0 + amount * 2.0f * pi, 48);
  dl.PathFillConvex(col);
  dl.PopClipRect();
}

void drawImage(ImDrawList& dl, const Image& img, Box b, float alpha) {
  ImU32 col = toImColor(img.color, alpha);
  if ((col >> IM_COL32_A_SHIFT) == 0) return;
  float amount = img.type == ImageType::Filled ? img.fillAmount() : 1.0f;
  if (amount <= 0.0f) return;
  bool round = containsWord(img.sprite, "wheel") || containsWord(img.sprite, "circle") || containsWord(img.sprite, "knob");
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
  // Buttons get soft corners; panels that fill the screen stay square.
  float rounding = std::min({b.width(), b.height()}) * 0.12f;
  if (rounding > 14.0f) rounding = 0.0f;
  dl.AddRectFilled(b.min, b.max, col, rounding);
  // An arrow sprite gets its arrow, so direction buttons read without art.
  bool left = containsWord(img.sprite, "left");
  bool right = containsWord(img.sprite, "right");
  if (containsWord(img.sprite, "arrow") || left || right) {
    ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
    float s = 0.3f * std::min(b.width(), b.height());
    ImU32 ink = IM_COL32(20, 20, 20, static_cast<int>(220 * alpha));
    if (left) dl.AddTriangleFilled(ImVec2(c.x - s, c.y), ImVec2(c.x + s, c.y - s), ImVec2(c.x + s, c.y + s), ink);
    else if (right) dl.AddTriangleFilled(ImVec2(c.x + s, c.y), ImVec2(c.x - s, c.y + s), ImVec2(c.x - s, c.y - s), ink);
    else dl.AddTriangleFilled(ImVec2(c.x, c.y - s), ImVec2(c.x + s, c.y + s), ImVec2(c.x - s, c.y + s), ink);
  }
}

void drawText(ImDrawList& dl, ImFont* font, const Text& t, const Box& b, float alpha, float scale) {
  if (t.text.empty() || !font) return;
  ImU32 col = toImColor(t.color, alpha);
  if ((col >> IM_COL32_A_SHIFT) == 0) return;
  float size = std::max(6.0f, static_cast<float>(t.fontSize) * scale);
  float wrap = std::max(b.width(), 1.0f);
  ImVec2 ext = font->CalcTextSizeA(size, FLT_MAX, wrap, t.text.c_str());
  int a = static_cast<int>(t.alignment);
  int col3 = a % 3;
  int row3 = a / 3;
  float x = b.min.x + (col3 == 0 ? 0.0f : col3 == 1 ? (b.width() - ext.x) * 0.5f : b.width() - ext.x);
  float y = b.min.y + (row3 == 0 ? 0.0f : row3 == 1 ? (b.height() - ext.y) * 0.5f : b.height() - ext.y);
  // Centred lines are each centred; ImGui aligns wrapped lines left, which is
  // fine for the short labels controls carry.
  dl.AddText(font, size, ImVec2(x, y), col, t.text.c_str(), nullptr, wrap);
}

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
    float y = d == SliderDirection::BottomToTop ? b.max.y - fraction * b.height() : b.min.y + fraction * b.height();
    float y0 = d == SliderDirection::BottomToTop ? b.max.y : b.min.y;
    dl.AddRectFilled(ImVec2(c.x - w * 0.5f, std::min(y, y0)), ImVec2(c.x + w * 0.5f, std::max(y, y0)), fill, w * 0.5f);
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

}  // namespace

void drawUiModel(const UiSystem& ui, ImDrawList& dl, ImFont* font, Vec2 toDisplay) {
  for (const UiElement& e : ui.drawList()) {
    if (e.alpha <= 0.0f) continue;
    Box b = toDisplayBox(e.rect, toDisplay);
    if (e.image) drawImage(dl, *e.image, b, e.alpha);
    if (e.slider) {
      float handle = 0.35f * std::min(b.width(), b.height());
      drawTrack(dl, b, e.slider->normalizedValue(), e.slider->direction, e.alpha, handle);
    }
    // A scroll bar whose handle fills it has nothing to scroll: not drawn.
    if (e.scrollbar && e.scrollbar->size() < 0.999f) {
      float handle = 0.3f * std::min(b.width(), b.height());
      drawTrack(dl, b, e.scrollbar->value(), e.scrollbar->direction, e.alpha, handle);
    }
    if (e.button) {
      // A pressed button darkens; one that cannot be used is greyed.
      bool usable = e.interactable && e.button->isInteractableInHierarchy();
      if (e.button->isPressed()) dl.AddRectFilled(b.min, b.max, IM_COL32(0, 0, 0, static_cast<int>(70 * e.alpha)), 6.0f);
      if (!usable) dl.AddRectFilled(b.min, b.max, IM_COL32(90, 90, 90, static_cast<int>(120 * e.alpha)), 6.0f);
    }
    if (e.text) drawText(dl, font, *e.text, b, e.alpha, e.scale * toDisplay.y);
  }
}

void drawNotice(ImDrawList& dl, ImFont* font, Vec2 displaySize, std::string_view text) {
  const float size = std::max(16.0f, displaySize.y * 0.03f);
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  const float pad = size * 0.4f;
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(displaySize.x, extent.y + 2 * pad), IM_COL32(120, 20, 20, 220));
  dl.AddText(font, size, ImVec2((displaySize.x - extent.x) * 0.5f, pad), IM_COL32(255, 255, 255, 255), text.data(),
             text.data() + text.size());
}

void drawFlash(ImDrawList& dl, Vec2 displaySize, Color color) {
  if (color.a <= 0.0f) return;
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(displaySize.x, displaySize.y), toImColor(color, 1.0f));
}

}  // namespace lh::desktop
