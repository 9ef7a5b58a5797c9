#pragma once
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

// Alpha, interaction and touch blocking for a whole subtree.
class CanvasGroup final : public Behaviour {
  LH_COMPONENT(CanvasGroup)

 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  // Ignores the groups above it.
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  void setAlpha(float a);  // clamped to 0..1

  static void reflect(TypeBuilder<CanvasGroup>& t);

 private:
  float alpha_ = 1.0f;
};

}  // namespace lh
