/*
 * Keeps a slider's value in step with its range and rounding. Assignments to the value go through
 * constrain; setValue and setNormalizedValue also run the bindings and then the listeners when the
 * stored value changed, while changes to the range or rounding stay silent.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ScriptError.h"

namespace lh {

float Slider::constrain(float v) const {
  if (std::isnan(v)) v = min_;
  // The bounds may be in reverse order, and clamp needs the lower one first.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  // A reversed range works too: from 10 to 0, a value of 4 gives (4 - 10) / -10 = 0.6.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setValue(float v) {
  const float next = constrain(v);
  if (next == value_) return;
  value_ = next;
  const Value arg(value_);
  invokeBindings(onValueChanged, *this, "value-changed", &arg);
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    auto f = listeners_[i];
    // Read again on each pass, so after a listener moves the slider the later ones get the newest
    // value.
    const float now = value_;
    guarded(this, "value-changed", [&] { f(now); });
  }
}

void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::setMinValue(float v) {
  min_ = v;
  value_ = constrain(value_);
}

void Slider::setMaxValue(float v) {
  max_ = v;
  value_ = constrain(value_);
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  value_ = constrain(value_);
}

void Slider::reflect(TypeBuilder<Slider>& t) {
  t.field<bool>("interactable", &Slider::interactable)
      .field("direction", &Slider::direction)
      .property("minValue", &Slider::minValue, &Slider::setMinValue)
      .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
      .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
      // Content sets the starting value; that is not a change a player made.
      .property("value", &Slider::value, &Slider::setValueWithoutNotify)
      .field("onValueChanged", &Slider::onValueChanged)
      .op("SetValue", &Slider::SetValueOp);
}

}  // namespace lh
