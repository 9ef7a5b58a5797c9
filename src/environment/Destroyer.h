#pragma once
// Removes its object a fixed time after it starts (spent effects, debris).
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Destroyer : public Behaviour {
  LH_COMPONENT(Destroyer)

 public:
  // --- settings
  float destroyAfter = 20.0f;  // seconds

  void start() override;

  static void reflect(TypeBuilder<Destroyer>& t) { t.field(LH_FIELD(Destroyer, destroyAfter)); }
};

}  // namespace lh
