#pragma once
// Which vehicle the player drives and how the on-screen controls steer it,
// held per engine so that no static is needed.
#include "platform/EngineModule.h"
#include "platform/Object.h"
#include "platform/vehicle/MobileInput.h"

namespace lh {

class Engine;
class TypeRegistry;
class VehicleController;

class VehicleRegistry final : public EngineModule {
 public:
  // The player's vehicle: the last one started with isPlayerVehicle, or set here.
  VehicleController* activeVehicle() const;
  void setActiveVehicle(VehicleController* v);

  // The on-screen controls in use (the last enabled MobileInput).
  MobileInput* mobileInput() const { return input_.get(); }
  void setMobileInput(MobileInput* m) { input_ = Handle<MobileInput>(m); }

  // The game-wide mobile input mode.
  InputType inputType = InputType::TouchButtons;
  void setInputType(InputType t);

 private:
  Handle<VehicleController> active_;
  Handle<MobileInput> input_;
};

// Installs the registry (and the physics it needs).
void installVehicle(Engine& engine);
void registerVehicleControllerTypes(TypeRegistry& registry);

}  // namespace lh
