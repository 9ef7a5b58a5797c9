/*
 * Declares a control that holds a value and a size, with reflected bindings and code listeners for
 * changes of the value.
 */
#pragma once
#include <functional>
#include <vector>

#include "platform/TypeRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBinding.h"

namespace lh {

class Scrollbar final : public Selectable {
  LH_COMPONENT(Scrollbar)

 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<UiBinding> onValueChanged;

  float value() const { return value_; }
  float size() const { return size_; }
  // Both clamped to 0..1; the changed actions run only on a change of value.
  void setValue(float v);
  // Also the write path of the reflected value.
  void setValueWithoutNotify(float v);
  void setSize(float s);

  // There is no way to remove a listener, so what it captures must stay valid for as long as the
  // value can change.
  void addValueChangedListener(std::function<void(float)> f) { listeners_.push_back(std::move(f)); }

  static void reflect(TypeBuilder<Scrollbar>& t);

 private:
  float value_ = 0.0f;
  float size_ = 0.2f;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace lh
