/*
 * Decides whether a control may be used, walking the canvas groups only when the cheaper tests
 * pass.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/UiBinding.h"

namespace lh {

bool Selectable::isInteractableInHierarchy() const {
  return interactable && enabled() && gameObject().activeInHierarchy() && groupStateOf(gameObject()).interactable;
}

}  // namespace lh
