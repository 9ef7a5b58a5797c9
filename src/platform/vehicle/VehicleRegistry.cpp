/*
 * Keeps the active vehicle behind a handle and sets up the vehicle module and its component types.
 */
#include "platform/vehicle/VehicleRegistry.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace lh {

VehicleController* VehicleRegistry::activeVehicle() const { return active_.get(); }
void VehicleRegistry::setActiveVehicle(VehicleController* v) { active_ = Handle<VehicleController>(v); }

void installVehicle(Engine& engine) {
  installPhysics(engine);
  // Checked first, so a repeated call keeps the existing registry along with its active vehicle
  // and input mode.
  if (!engine.module<VehicleRegistry>()) engine.addModule(std::make_unique<VehicleRegistry>());
}

void registerVehicleControllerTypes(TypeRegistry& registry) {
  registry.add<TouchButton>();
  registry.add<MobileInput>();
  registry.add<VehicleController>();
  registry.add<ChaseCamera>();
}

}  // namespace lh
