#pragma once
#include "platform/Behaviour.h"

namespace lh {

// Base of the controls a touch can reach.
class Selectable : public Behaviour {
 public:
  bool interactable = true;

  // Interactable, enabled, active, and no canvas group above (or on) its
  // object switches interaction off.
  bool isInteractableInHierarchy() const;

 protected:
  Selectable() = default;
};

}  // namespace lh
