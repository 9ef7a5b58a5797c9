// Where a gameplay controller reaches the vehicle controller, the cameras, the minimap,
// the effects and the scene behaviours of other subsystems.
#include "game/AdsCallerManager.h"
#include "game/GameplayController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

namespace {

// Null both for an empty handle and for a vehicle without a controller, so callers need a single
// check.
VehicleController* vehicleOf(const Handle<GameObject>& vehicle) {
  GameObject* go = vehicle.get();
  return go ? go->getComponentInChildren<VehicleController>(true) : nullptr;
}

}  // namespace

// Looks the manager up again on each call, so one that appears later is still found. The flag
// limits the warning to once per controller, while null is returned each time; callers test for it
// and carry on without an ad.
AdsCallerManager* GameplayController::ads() {
  AdsCallerManager* manager = AdsCallerManager::Instance(engine());
  if (!manager && !adsMissingReported_) {
    adsMissingReported_ = true;
    Log::warning(gameObject().path() + " (" + typeName() + "): no ad manager is running, so this level shows no ads");
  }
  return manager;
}

// An input found in the scene wins; the registry's own is the fallback. The handle may stay empty
// after both, which enableMobileInput and showSteeringWheel report when they need it.
void GameplayController::findMobileInput() {
  mobileInputSystem = engine().findObjectOfType<MobileInput>();
  if (mobileInputSystem) return;
  if (const VehicleRegistry* vehicles = engine().module<VehicleRegistry>()) mobileInputSystem = vehicles->mobileInput();
}

void GameplayController::startTrafficSystem() {
  if (TrafficSystem* traffic = engine().module<TrafficSystem>()) {
    traffic->startTraffic();
    return;
  }
  logError("no traffic system is installed, so no traffic starts");
}

// Passes the choice to the vehicles only. Saving it and remembering it in lastChoice_ is the work
// of applyControlChoice, which does so even when this logs an error.
void GameplayController::setInputMode(InputType choice) {
  VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  if (!vehicles) {
    logError("no vehicle controller is installed to take the input choice");
    return;
  }
  vehicles->setInputType(choice);
}

// Resolves the controller from playerRef at the moment of use, so a changed playerRef needs no
// extra step here.
void GameplayController::startPlayerEngine() {
  if (VehicleController* v = vehicleOf(playerRef)) {
    v->StartEngine();
    return;
  }
  logError("playerRef has no vehicle controller whose engine could start");
}

void GameplayController::stopPlayerEngine() {
  if (VehicleController* v = vehicleOf(playerRef)) {
    v->StopEngine();
    return;
  }
  logError("playerRef has no vehicle controller whose engine could stop");
}

void GameplayController::enableMobileInput() {
  if (MobileInput* input = mobileInputSystem.get()) {
    input->setEnabled(true);
    return;
  }
  logError("no mobile input was found in the scene");
}

void GameplayController::showSteeringWheel(bool visible) {
  MobileInput* input = mobileInputSystem.get();
  // A missing input and a missing wheel both end in the same error. Callers in the pause and
  // outcome code check steeringChosen first, so the other input types do not trigger it.
  GameObject* wheel = input ? input->steeringWheelObject.get() : nullptr;
  if (!wheel) {
    logError("the mobile input has no steering wheel object");
    return;
  }
  wheel->setActive(visible);
}

void GameplayController::setMiniMapTarget() {
  Minimap* map = _miniMap.get();
  if (!map) {
    logError("_miniMap is not set");
    return;
  }
  map->setTarget(playerBody());
}

// Prefers the transform that carries the vehicle controller, which may be a child of the vehicle
// object, and falls back to the vehicle's own transform. Null only when playerRef is empty. The
// minimap therefore follows the controller's object and not necessarily the root.
Transform* GameplayController::playerBody() const {
  GameObject* vehicle = playerRef.get();
  if (!vehicle) return nullptr;
  if (VehicleController* controller = vehicle->getComponentInChildren<VehicleController>(true)) return &controller->transform();
  return &vehicle->transform();
}

// Sets the default of the blender, so the style stays in force until another blend button replaces
// it.
void GameplayController::setBlend(BlendStyle style) {
  CameraBlender* blender = _cameraBlender.get();
  if (!blender) {
    logError("_cameraBlender is not set");
    return;
  }
  blender->setDefaultBlend(style);
}

}  // namespace lh
