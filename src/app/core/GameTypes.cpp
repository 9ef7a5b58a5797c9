/*
 * Fills one registry with the engine's component types and then the game's, a register call per
 * package. HeadlessHost does this in its constructor, before its caller can create objects.
 */
#include "app/core/GameTypes.h"
#include "app/core/EngineTypes.h"
#include "boot/BootTypes.h"
#include "drivingschool/DrivingSchoolTypes.h"
#include "environment/EnvironmentTypes.h"
#include "game/SharedTypes.h"
#include "gameplay/GameplayTypes.h"
#include "menu/MenuTypes.h"
#include "objectives/ObjectivesTypes.h"
#include "openworld/OpenWorldTypes.h"
#include "operations/OperationsTypes.h"
#include "road/RoadTypes.h"
#include "services/ServicesTypes.h"
#include "vehicle/VehicleTypes.h"

namespace lh {

// ensurePlatformPackages takes a registered "Canvas" as the sign that this has run, so without
// that name it would register everything again.
void registerGameTypes(TypeRegistry& registry) {
  // Engine packages first: game types may inherit their fields.
  registerEngineTypes(registry);

  registerSharedTypes(registry);
  registerBootTypes(registry);
  registerGameplayTypes(registry);
  registerObjectivesTypes(registry);
  registerOperationsTypes(registry);
  registerDrivingSchoolTypes(registry);
  registerOpenWorldTypes(registry);
  registerVehicleTypes(registry);
  registerRoadTypes(registry);
  registerMenuTypes(registry);
  registerServicesTypes(registry);
  registerEnvironmentTypes(registry);
}

}  // namespace lh
