#include "openworld/OpenWorldTypes.h"

#include "openworld/Passenger.h"
#include "openworld/PassengerCollisionHandler.h"
#include "openworld/PassengerMsgsController.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerOpenWorldTypes(TypeRegistry& registry) {
  registry.add<Passenger>();
  registry.add<PassengerCollisionHandler>();
  registry.add<PassengerMsgsController>();
}

}  // namespace lh
