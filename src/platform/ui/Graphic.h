#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

// Shared by the visible elements.
class Graphic : public Behaviour {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // False: touches pass through this element.
  bool raycastTarget = true;

 protected:
  Graphic() = default;
  template <class T>
  static void reflectGraphic(TypeBuilder<T>& t) {
    t.template field<Color>("color", &T::color).template field<bool>("raycastTarget", &T::raycastTarget);
  }
};

}  // namespace lh
