#pragma once
#include <functional>
#include <vector>

#include "platform/TypeRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace lh {

class Button final : public Selectable {
  LH_COMPONENT(Button)

 public:
  std::vector<UiBinding> onClick;
  // Hold-to-act: pressed when a touch goes down on the button, released
  // when that touch lifts (wherever it lifts).
  std::vector<UiBinding> onPointerDown;
  std::vector<UiBinding> onPointerUp;

  // Runs the click actions whatever the interactable state.
  void invokeClick();
  // What a touch does. Nothing when the button cannot be interacted with;
  // returns whether the button acted.
  bool pointerClick();
  bool pointerDown();
  // Releases a press this button received; false when it was not pressed.
  bool pointerUp();
  bool isPressed() const { return pressed_; }

  // Actions added from code (not copied by instantiate).
  void addClickListener(std::function<void()> f) { clickListeners_.push_back(std::move(f)); }

  void onDisable() override { pressed_ = false; }

  static void reflect(TypeBuilder<Button>& t);

 private:
  std::vector<std::function<void()>> clickListeners_;
  bool pressed_ = false;
};

}  // namespace lh
