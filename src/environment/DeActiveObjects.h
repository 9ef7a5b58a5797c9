#pragma once
// Clears traffic out of an area: switches off whatever of the given tag drives in.
#include <string>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DeActiveObjects : public Behaviour {
  LH_COMPONENT(DeActiveObjects)

 public:
  // --- settings
  std::string tagToDeActive = "TrafficCar";

  void onTriggerEnter(Collider& other) override;

  static void reflect(TypeBuilder<DeActiveObjects>& t) { t.field(LH_FIELD(DeActiveObjects, tagToDeActive)); }
};

}  // namespace lh
