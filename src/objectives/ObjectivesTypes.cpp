/*
 * Adds the objectives behaviours, LevelToClear among them, to the registry the caller passes in. A
 * new behaviour needs its include and its own add call here. registerObjectivesTypes2 adds the
 * same types except LevelToClear.
 */
#include "objectives/ObjectivesTypes.h"

#include "objectives/CoinsCounter.h"
#include "objectives/Destination.h"
#include "objectives/LevelToClear.h"
#include "objectives/SkipEmmitter.h"
#include "objectives/StopHere.h"
#include "objectives/StopPlayer.h"
#include "objectives/VehicleManager.h"
#include "objectives/checkPointTrigger.h"
#include "objectives/checkPointsManager.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerObjectivesTypes(TypeRegistry& registry) {
  registry.add<LevelToClear>();
  registry.add<StopPlayer>();
  registry.add<StopHere>();
  registry.add<VehicleManager>();
  registry.add<SkipEmmitter>();
  registry.add<Destination>();
  registry.add<checkPointsManager>();
  registry.add<checkPointTrigger>();
  registry.add<CoinsCounter>();
}

}  // namespace lh
