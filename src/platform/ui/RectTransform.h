#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

// Where a UI object sits inside its parent's rectangle.
class RectTransform : public Component {
  LH_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // Stretches over the whole parent rectangle.
  void stretchToParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    sizeDelta = Vec2(0.0f);
    anchoredPosition = Vec2(0.0f);
  }

  static void reflect(TypeBuilder<RectTransform>& t);
};

}  // namespace lh
