// Where the career's controller reaches the camera blender, its effects and
// the player's vehicle after a mini-game.
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

// The flag is the reverse of the object's active state: true switches the blender off for walking,
// false brings it back for driving.
void GameControllerScript::hideCameraBlender(bool hide) {
  CameraBlender* blender = _cameraBlender.get();
  if (!blender) {
    logError("_cameraBlender is not set");
    return;
  }
  blender->gameObject().setActive(!hide);
}

void GameControllerScript::playCelebration() {
  if (ParticleSystem* ps = _congratsPSEffects.get()) ps->play();
  else logError("_congratsPSEffects is not set");
}

// Gives the active vehicle back to the player. Both steps are needed: canControl lets input
// through, and a body left kinematic would not respond to forces, so the vehicle would not drive.
void GameControllerScript::releasePlayerVehicle() {
  const VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  // A missing registry and a registry with no active vehicle both give null and share the error
  // below.
  VehicleController* v = vehicles ? vehicles->activeVehicle() : nullptr;
  if (!v) {
    logError("there is no player vehicle to give control back to");
    return;
  }
  v->canControl = true;
  if (Rigidbody* body = v->body()) body->setKinematic(false);
}

}  // namespace lh
