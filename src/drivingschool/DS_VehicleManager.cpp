/*
 * Connects a truck to the scene's mirror controller and game controller through their shared
 * instances. Missing mirrors are passed over silently, while a missing game controller is logged,
 * because the lesson then cannot be ended.
 */
#include "drivingschool/DS_VehicleManager.h"

#include "drivingschool/DS_GameController.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "vehicle/SideMirrorController.h"

namespace lh {

void DS_VehicleManager::onEnable() {
  // A lesson without mirror buttons drives without mirrors.
  if (SideMirrorController* mirrors = SideMirrorController::instance.get()) mirrors->CheckMirrorsStatus();
}

void DS_VehicleManager::onTriggerEnter(Collider& other) {
  // Other triggers, such as rule volumes, also arrive here; only the tag tells them apart.
  if (!other.gameObject().compareTag("LevelFailed")) return;
  DS_GameController* gc = DS_GameController::instance.get();
  if (!gc) {
    Log::error("DS_VehicleManager on '" + gameObject().path() + "': no DS_GameController to fail the lesson");
    return;
  }
  gc->gameOver();
}

}  // namespace lh
