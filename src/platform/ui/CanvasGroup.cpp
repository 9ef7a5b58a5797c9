/*
 * Keeps a group's alpha within 0..1 and registers the group's settings for reflection.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace lh {

void CanvasGroup::setAlpha(float a) {
  // NaN compares false with both bounds, so the clamp alone would not catch it.
  if (std::isnan(a)) a = 0.0f;
  alpha_ = std::clamp(a, 0.0f, 1.0f);
}

void CanvasGroup::reflect(TypeBuilder<CanvasGroup>& t) {
  t.property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace lh
