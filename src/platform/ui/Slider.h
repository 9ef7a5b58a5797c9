#pragma once
#include <functional>
#include <vector>

#include "platform/TypeRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace lh {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
  LH_COMPONENT(Slider)

 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<UiBinding> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float value() const { return value_; }
  // 0..1 across the range (0 when the range is empty).
  float normalizedValue() const;

  // Clamped to the range (and rounded when whole numbers); the changed
  // actions run only when the stored value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = constrain(v); }
  void setNormalizedValue(float n);
  // Changing the range re-clamps the value without running the changed actions.
  void setMinValue(float v);
  void setMaxValue(float v);
  void setWholeNumbers(bool on);

  void addValueChangedListener(std::function<void(float)> f) { listeners_.push_back(std::move(f)); }

  static void reflect(TypeBuilder<Slider>& t);

 private:
  float constrain(float v) const;
  void SetValueOp(float v) { setValue(v); }
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace lh
