#pragma once
// On anything that can knock a passenger over (trucks, traffic cars).
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class PassengerCollisionHandler : public Behaviour {
  LH_COMPONENT(PassengerCollisionHandler)

 public:
  static constexpr const char* kPassengerTag = "Passenger";

  void onCollisionEnter(const Collision& collision) override;

  static void reflect(TypeBuilder<PassengerCollisionHandler>&) {}
};

}  // namespace lh
