#include "vehicle/VehicleTypes.h"

#include "platform/TypeRegistry.h"
#include "vehicle/LightController.h"

namespace lh {

void registerVehicleTypes(TypeRegistry& registry) { registry.add<LightController>(); }

}  // namespace lh
