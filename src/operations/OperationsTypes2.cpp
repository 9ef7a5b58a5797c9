/*
 * Adds a smaller set of operation components to a registry: the seven from SplineTube to
 * FireWorks, in the same order as in registerOperationsTypes, without the controllers that come
 * before them there.
 */
#include "operations/OperationsTypes2.h"

#include "operations/FireTruckController.h"
#include "operations/FireWorks.h"
#include "operations/FuelScript.h"
#include "operations/GeneratorEngaged.h"
#include "operations/PlaylandSwing.h"
#include "operations/SplineTube.h"
#include "operations/SwingRotation.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerOperationsTypes2(TypeRegistry& registry) {
  registry.add<SplineTube>();
  registry.add<FuelScript>();
  registry.add<FireTruckController>();
  registry.add<GeneratorEngaged>();
  registry.add<PlaylandSwing>();
  registry.add<SwingRotation>();
  registry.add<FireWorks>();
}

}  // namespace lh
