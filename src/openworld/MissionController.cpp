/*
 * When a mission template is enabled, picks the vehicle the mission calls for, spawns it at the
 * mission's spawn point and makes it the player's vehicle. The choice follows the mission's flags,
 * and the gameplay controller's cargo flags are set on the way. GetVehicle leaves the player's
 * vehicle alone until the new one exists; then handOver carries a running engine across and the
 * old vehicle is destroyed. OpenWorldController uses the same handOver when it returns the player
 * to free roaming.
 */
#include "openworld/MissionController.h"

#include <string>
#include <vector>

#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/vehicle/VehicleController.h"

namespace lh {

std::string MissionController::who() const { return gameObject().path() + " (MissionController)"; }

void MissionController::awake() { instance = this; }

void MissionController::onEnable() { GetVehicle(currentVehicle); }

void MissionController::GetVehicle(Handle<GameObject> current) {
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) {
    Log::error(who() + ": there is no gameplay controller to take the mission vehicle");
    return;
  }
  Handle<GameObject> chosen;
  // The flags are tested in this order and the first one set wins: with truck and trailer both
  // set, the plain truck is spawned.
  if (truck) {
    gc->_cargoTrailer = false;
    gc->_carTransporter = false;
    chosen = lh::at(gc->truckArray, gc->currentTruck, "GameControllerScript.truckArray");
  } else if (trailer || trailer_Logs || trailer_container || trailer_WoodenBoxes) {
    gc->_cargoTrailer = true;
    gc->_carTransporter = false;
    chosen = lh::at(gc->truckTrailerArray, gc->currentTruck,
                    "GameControllerScript.truckTrailerArray");
  } else if (trailer_CarsTransportation) {
    gc->_cargoTrailer = false;
    gc->_carTransporter = true;
    chosen = lh::at(gc->truckTrailerArray, gc->currentTruck,
                    "GameControllerScript.truckTrailerArray");
  } else if (trailer_ContainerLifter) {
    gc->_cargoTrailer = false;
    gc->_carTransporter = false;
    chosen = gc->_containerLifter;
  } else {
    // With no flag set the template passed in is used, and the gameplay controller's cargo flags
    // keep the values they had.
    chosen = current;
  }
  if (!chosen) {
    Log::error(who() + ": the mission vehicle template is missing");
    return;
  }
  if (!_spawnPoint) {
    Log::error(who() + ": _spawnPoint is not set");
    return;
  }
  GameObject* spawned = engine().instantiate(*chosen, _spawnPoint->pose());
  if (!spawned) {
    Log::error(who() + ": the mission vehicle could not be made");
    return;
  }
  currentVehicle = spawned;
  GameObject* old = gc->playerRef.get();
  handOver(*gc, old, *spawned);
  // Destroyed last, because handOver still reads the old vehicle's engine state.
  if (old) engine().destroy(*old);
}

void MissionController::handOver(GameControllerScript& gc, GameObject* old, GameObject& fresh) {
  const VehicleController* before = old ? old->getComponentInChildren<VehicleController>(true) : nullptr;
  gc.playerRef = &fresh;
  // With no old vehicle, or none holding a VehicleController, there is no state to carry over and
  // the new engine is left as spawned.
  if (!before || !before->engineRunning) return;
  if (VehicleController* after = fresh.getComponentInChildren<VehicleController>(true)) after->StartEngine();
}

void MissionController::reflect(TypeBuilder<MissionController>& t) {
  t.field(LH_FIELD(MissionController, _spawnPoint))
      .field(LH_FIELD(MissionController, currentVehicle))
      .field(LH_FIELD(MissionController, truck))
      .field(LH_FIELD(MissionController, trailer))
      .field(LH_FIELD(MissionController, trailer_Logs))
      .field(LH_FIELD(MissionController, trailer_container))
      .field(LH_FIELD(MissionController, trailer_WoodenBoxes))
      .field(LH_FIELD(MissionController, trailer_CarsTransportation))
      .field(LH_FIELD(MissionController, trailer_ContainerLifter))
      .field(LH_FIELD(MissionController, _dropPosContainer));
}

}  // namespace lh
