#pragma once
// Rotates display models on a timer: one shown at a time, in list order.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class TruckSwitch : public Behaviour {
  LH_COMPONENT(TruckSwitch)

 public:
  static constexpr float kFirstSwitch = 5.0f;
  static constexpr float kInterval = 2.5f;

  // --- settings
  std::vector<Handle<Transform>> truck;

  // --- state: the model just hidden and the one just shown
  Handle<Transform> current;
  Handle<Transform> next;

  void awake() override;

  void Switching();

  static void reflect(TypeBuilder<TruckSwitch>& t);
};

}  // namespace lh
