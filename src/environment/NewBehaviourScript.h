#pragma once
// An empty behaviour some scene objects still carry; it does nothing.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class NewBehaviourScript : public Behaviour {
  LH_COMPONENT(NewBehaviourScript)

 public:
  static void reflect(TypeBuilder<NewBehaviourScript>& /*t*/) {}
};

}  // namespace lh
