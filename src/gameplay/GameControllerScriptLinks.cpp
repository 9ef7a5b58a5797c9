// Where the controller reaches the vehicle controller, the cameras, the minimap,
// the effects and the scene behaviours of other subsystems.
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "services/AdsCallerManager.h"

namespace lh {

namespace {

VehicleController* vehicleOf(const Handle<GameObject>& vehicle) {
  GameObject* go = vehicle.get();
  return go ? go->getComponentInChildren<VehicleController>(true) : nullptr;
}

}  // namespace

AdsCallerManager* GameControllerScript::ads() {
  AdsCallerManager* manager = AdsCallerManager::Instance(engine());
  if (!manager && !adsMissingReported_) {
    adsMissingReported_ = true;
    Log::warning(gameObject().path() + " (GameControllerScript): no ad manager is running, so this level shows no ads");
  }
  return manager;
}

void GameControllerScript::findMobileInput() {
  mobileInputSystem = engine().findObjectOfType<MobileInput>();
  if (mobileInputSystem) return;
  if (const VehicleRegistry* vehicles = engine().module<VehicleRegistry>()) mobileInputSystem = vehicles->mobileInput();
}

void GameControllerScript::startTrafficSystem() {
  if (TrafficSystem* traffic = engine().module<TrafficSystem>()) {
    traffic->startTraffic();
    return;
  }
  Log::error(gameObject().path() + " (GameControllerScript): no traffic system is installed, so no traffic starts");
}

void GameControllerScript::setInputMode(InputType choice) {
  VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  if (!vehicles) {
    Log::error(gameObject().path() + " (GameControllerScript): no vehicle controller is installed to take the input choice");
    return;
  }
  vehicles->setInputType(choice);
}

void GameControllerScript::startPlayerEngine() {
  if (VehicleController* v = vehicleOf(playerRef)) {
    v->StartEngine();
    return;
  }
  Log::error(gameObject().path() + " (GameControllerScript): playerRef has no vehicle controller whose engine could start");
}

void GameControllerScript::stopPlayerEngine() {
  if (VehicleController* v = vehicleOf(playerRef)) {
    v->StopEngine();
    return;
  }
  Log::error(gameObject().path() + " (GameControllerScript): playerRef has no vehicle controller whose engine could stop");
}

void GameControllerScript::enableMobileInput() {
  if (MobileInput* input = mobileInputSystem.get()) {
    input->setEnabled(true);
    return;
  }
  Log::error(gameObject().path() + " (GameControllerScript): no mobile input was found in the scene");
}

void GameControllerScript::showSteeringWheel(bool visible) {
  MobileInput* input = mobileInputSystem.get();
  GameObject* wheel = input ? input->steeringWheelObject.get() : nullptr;
  if (!wheel) {
    Log::error(gameObject().path() + " (GameControllerScript): the mobile input has no steering wheel object");
    return;
  }
  wheel->setActive(visible);
}

void GameControllerScript::setMiniMapTarget() {
  Minimap* map = _miniMap.get();
  if (!map) {
    Log::error(gameObject().path() + " (GameControllerScript): _miniMap is not set");
    return;
  }
  map->setTarget(playerBody());
}

Transform* GameControllerScript::playerBody() const {
  GameObject* vehicle = playerRef.get();
  if (!vehicle) return nullptr;
  if (VehicleController* controller = vehicle->getComponentInChildren<VehicleController>(true)) return &controller->transform();
  return &vehicle->transform();
}

void GameControllerScript::setBlend(BlendStyle style) {
  CameraBlender* blender = _cameraBlender.get();
  if (!blender) {
    Log::error(gameObject().path() + " (GameControllerScript): _cameraBlender is not set");
    return;
  }
  blender->setDefaultBlend(style);
}

void GameControllerScript::hideCameraBlender(bool hide) {
  CameraBlender* blender = _cameraBlender.get();
  if (!blender) {
    Log::error(gameObject().path() + " (GameControllerScript): _cameraBlender is not set");
    return;
  }
  blender->gameObject().setActive(!hide);
}

void GameControllerScript::playCelebration() {
  if (ParticleSystem* ps = _congratsPSEffects.get()) ps->play();
  else Log::error(gameObject().path() + " (GameControllerScript): _congratsPSEffects is not set");
}

void GameControllerScript::releasePlayerVehicle() {
  const VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  VehicleController* v = vehicles ? vehicles->activeVehicle() : nullptr;
  if (!v) {
    Log::error(gameObject().path() + " (GameControllerScript): there is no player vehicle to give control back to");
    return;
  }
  v->canControl = true;
  if (Rigidbody* body = v->body()) body->setKinematic(false);
}

}  // namespace lh
