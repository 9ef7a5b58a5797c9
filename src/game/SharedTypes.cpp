/*
 * Registers two behaviours with the caller's registry, which is the only state it touches.
 */
#include "game/SharedTypes.h"

#include "game/AdsCallerManager.h"
#include "game/PassengerMsgsController.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerSharedTypes(TypeRegistry& registry) {
  registry.add<PassengerMsgsController>();
  registry.add<AdsCallerManager>();
}

}  // namespace lh
