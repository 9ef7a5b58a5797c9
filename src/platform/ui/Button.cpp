/*
 * Turns pointer events into bound actions: press and click require the button to be interactable
 * in its hierarchy, while release requires only an earlier press.
 */
#include "platform/ui/Button.h"

#include "platform/ScriptError.h"

namespace lh {

// Does not test for interactability itself, so the Press op fires even on a disabled button.
void Button::invokeClick() {
  invokeBindings(onClick, *this, "click");
  for (std::size_t i = 0; i < clickListeners_.size(); ++i) {
    // Copied so that the listener outlives a change to the list made while it runs.
    auto f = clickListeners_[i];
    guarded(this, "click", f);
  }
}

bool Button::pointerClick() {
  if (!isInteractableInHierarchy()) return false;
  invokeClick();
  return true;
}

bool Button::pointerDown() {
  if (!isInteractableInHierarchy()) return false;
  pressed_ = true;
  invokeBindings(onPointerDown, *this, "press");
  return true;
}

bool Button::pointerUp() {
  // A button disabled while held still gets its release.
  if (!pressed_) return false;
  pressed_ = false;
  invokeBindings(onPointerUp, *this, "release");
  return true;
}

void Button::reflect(TypeBuilder<Button>& t) {
  t.field<bool>("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("onPointerDown", &Button::onPointerDown)
      .field("onPointerUp", &Button::onPointerUp)
      .op("Press", &Button::invokeClick);
}

}  // namespace lh
