/*
 * Adds the behaviours of this folder to the registry it is given, one call per type, so a further
 * behaviour needs a line of its own here.
 */
#include "vehicle/VehicleTypes.h"

#include "platform/TypeRegistry.h"
#include "vehicle/CarEngine.h"
#include "vehicle/CruiseController.h"
#include "vehicle/RotateTyre.h"
#include "vehicle/SideMirrorController.h"
#include "vehicle/SirenLights.h"
#include "vehicle/VehicleSequence.h"

namespace lh {

void registerVehicleTypes(TypeRegistry& registry) {
  registry.add<CruiseController>();
  registry.add<CarEngine>();
  registry.add<SideMirrorController>();
  registry.add<RotateTyre>();
  registry.add<SirenLights>();
  registry.add<VehicleSequence>();
}

}  // namespace lh
