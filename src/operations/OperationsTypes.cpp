/*
 * Adds the operation components to the registry passed in, one call per concrete type. The
 * registry is the only thing it changes.
 */
#include "operations/OperationsTypes.h"

#include "operations/AvoidCollisionController.h"
#include "operations/CarTransporterController.h"
#include "operations/CargoController.h"
#include "operations/ExcavatorController.h"
#include "operations/FireTruckController.h"
#include "operations/FireWorks.h"
#include "operations/FoodVanController.h"
#include "operations/ForkliftController.h"
#include "operations/FuelScript.h"
#include "operations/GeneratorEngaged.h"
#include "operations/LifterController.h"
#include "operations/PlaylandSwing.h"
#include "operations/SplineTube.h"
#include "operations/SwingRotation.h"
#include "platform/TypeRegistry.h"

namespace lh {

// SwipeOperation has no entry because it is a shared base without its own component declaration;
// its fields are reflected through the deriving controllers by reflectSwipes. The entries from
// SplineTube to FireWorks are also the whole list of registerOperationsTypes2.
void registerOperationsTypes(TypeRegistry& registry) {
  registry.add<ForkliftController>();
  registry.add<ExcavatorController>();
  registry.add<CargoController>();
  registry.add<CarTransporterController>();
  registry.add<FoodVanController>();
  registry.add<AvoidCollisionController>();
  registry.add<LifterController>();
  registry.add<SplineTube>();
  registry.add<FuelScript>();
  registry.add<FireTruckController>();
  registry.add<GeneratorEngaged>();
  registry.add<PlaylandSwing>();
  registry.add<SwingRotation>();
  registry.add<FireWorks>();
}

}  // namespace lh
