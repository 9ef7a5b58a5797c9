/*
 * Turns a screen size into the number of screen pixels per canvas unit, and adds each canvas to
 * the UiSystem module when it is enabled. The reflected fields are the inputs of that calculation,
 * plus the sorting order.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/UiSystem.h"

namespace lh {

float Canvas::scaleFactor(Vec2 screenSize) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1.0f;
  // Keeps zero and negative ratios away from the divisions and from log2.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  const float sx = screenSize.x / referenceResolution.x;
  const float sy = screenSize.y / referenceResolution.y;
  // With a 1920x1080 reference, a 1920x1200 screen gives sx 1 and sy about 1.11: Expand takes 1,
  // Shrink 1.11.
  if (screenMatchMode == CanvasScreenMatch::Expand) return std::min(sx, sy);
  if (screenMatchMode == CanvasScreenMatch::Shrink) return std::max(sx, sy);
  // Blend in log space so that doubling one side and halving the other cancel.
  const float w = std::log2(sx);
  const float h = std::log2(sy);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * m);
}

void Canvas::onEnable() {
  if (UiSystem* ui = engine().module<UiSystem>()) ui->add(*this);
}

void Canvas::reflect(TypeBuilder<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution)
      .field("scaleMode", &Canvas::scaleMode)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("screenMatchMode", &Canvas::screenMatchMode)
      .field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace lh
