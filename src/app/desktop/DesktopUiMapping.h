#pragma once
// Window pixels and the UI model's screen. The UI model is laid out on the
// drawable (the real pixels, which differ from window coordinates on high
// density screens); mouse events come in window coordinates.
#include <algorithm>

#include "platform/Math.h"

namespace lh::desktop {

struct WindowMetrics {
  Vec2 windowSize{1280.0f, 720.0f};    // what mouse events use
  Vec2 drawableSize{1280.0f, 720.0f};  // pixels; the UI model's screen size

  Vec2 pixelsPerPoint() const {
    return {drawableSize.x / std::max(windowSize.x, 1.0f), drawableSize.y / std::max(windowSize.y, 1.0f)};
  }
};

// A mouse position to the UI model's screen coordinates (both top-left origin).
inline Vec2 windowToUi(Vec2 mouse, const WindowMetrics& m) { return mouse * m.pixelsPerPoint(); }
// The other way, for drawing UI rectangles with the window's coordinates.
inline Vec2 uiToWindow(Vec2 ui, const WindowMetrics& m) { return ui / m.pixelsPerPoint(); }

// The mouse's x as a tilt, -1 at the left edge to 1 at the right.
inline float mouseTiltFromX(float mouseX, const WindowMetrics& m) {
  float w = std::max(m.windowSize.x, 1.0f);
  return std::clamp(2.0f * mouseX / w - 1.0f, -1.0f, 1.0f);
}

}  // namespace lh::desktop
