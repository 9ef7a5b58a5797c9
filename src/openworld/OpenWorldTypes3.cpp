/*
 * Adds just the mission behaviours, from the treasure hunts to the map markers;
 * registerOpenWorldTypes adds the same five types along with the cargo and passenger ones.
 */
#include "openworld/OpenWorldTypes3.h"

#include "openworld/MissionController.h"
#include "openworld/MissionSprite.h"
#include "openworld/MissionTriggerScript.h"
#include "openworld/OpenWorldController.h"
#include "openworld/TreasureArray.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerOpenWorldTypes3(TypeRegistry& registry) {
  registry.add<TreasureArray>();
  registry.add<OpenWorldController>();
  registry.add<MissionController>();
  registry.add<MissionTriggerScript>();
  registry.add<MissionSprite>();
}

}  // namespace lh
