/*
 * Holds a value and a size, both kept within 0..1, and reports changes of the value. setValue
 * stores first, then runs the bindings and after them the code listeners; the reflected value uses
 * the silent setter, so setting it from content runs no actions.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ScriptError.h"

namespace lh {

void Scrollbar::setValue(float v) {
  if (std::isnan(v)) v = 0.0f;
  const float next = std::clamp(v, 0.0f, 1.0f);
  if (next == value_) return;
  value_ = next;
  const Value arg(value_);
  invokeBindings(onValueChanged, *this, "value-changed", &arg);
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // Copied because a listener may add another, and a growing vector would move the one being
    // run.
    auto f = listeners_[i];
    const float now = value_;
    guarded(this, "value-changed", [&] { f(now); });
  }
}

void Scrollbar::setValueWithoutNotify(float v) {
  if (std::isnan(v)) v = 0.0f;
  value_ = std::clamp(v, 0.0f, 1.0f);
}

void Scrollbar::setSize(float s) {
  if (std::isnan(s)) s = 0.0f;
  size_ = std::clamp(s, 0.0f, 1.0f);
}

void Scrollbar::reflect(TypeBuilder<Scrollbar>& t) {
  t.field<bool>("interactable", &Scrollbar::interactable)
      .field("direction", &Scrollbar::direction)
      .property("value", &Scrollbar::value, &Scrollbar::setValueWithoutNotify)
      .property("size", &Scrollbar::size, &Scrollbar::setSize)
      .field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace lh
