/*
 * Adds the open world's behaviour types to a registry in one call. It covers what
 * registerOpenWorldTypes2 and registerOpenWorldTypes3 add, plus the two passenger types, so a
 * cargo or mission type added here may need adding to one of those as well.
 */
#include "openworld/OpenWorldTypes.h"

#include "openworld/ContainerHandler.h"
#include "openworld/LuggageHandler.h"
#include "openworld/MissionController.h"
#include "openworld/MissionSprite.h"
#include "openworld/MissionTriggerScript.h"
#include "openworld/OpenWorldController.h"
#include "openworld/Passenger.h"
#include "openworld/PassengerCollisionHandler.h"
#include "openworld/TreasureArray.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerOpenWorldTypes(TypeRegistry& registry) {
  registry.add<Passenger>();
  registry.add<PassengerCollisionHandler>();
  registry.add<ContainerHandler>();
  registry.add<LuggageHandler>();
  registry.add<TreasureArray>();
  registry.add<OpenWorldController>();
  registry.add<MissionController>();
  registry.add<MissionTriggerScript>();
  registry.add<MissionSprite>();
}

}  // namespace lh
