#pragma once
// Starts the scene's AI traffic through the gameplay controller, on this object.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class TrafficController : public Behaviour {
  LH_COMPONENT(TrafficController)

 public:
  static constexpr float kStartDelay = 0.5f;

  void start() override;

  static void reflect(TypeBuilder<TrafficController>&) {}
};

}  // namespace lh
