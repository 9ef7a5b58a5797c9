#include "operations/OperationsTypes.h"

#include "operations/AvoidCollisionController.h"
#include "operations/CarTransporterController.h"
#include "operations/CargoController.h"
#include "operations/ExcavatorController.h"
#include "operations/FoodVanController.h"
#include "operations/ForkliftController.h"
#include "operations/LifterController.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerOperationsTypes(TypeRegistry& registry) {
  registry.add<ForkliftController>();
  registry.add<ExcavatorController>();
  registry.add<CargoController>();
  registry.add<CarTransporterController>();
  registry.add<FoodVanController>();
  registry.add<AvoidCollisionController>();
  registry.add<LifterController>();
}

}  // namespace lh
