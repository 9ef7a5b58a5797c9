/*
 * Puts the controller's chosen truck at the lesson's spawn point and makes it the player's. The
 * checks all come before anything is created, so a failed call leaves the previous truck in place.
 */
#include "drivingschool/DS_MissionController.h"

#include "drivingschool/DS_GameController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

// The argument is ignored; the controller's currentTruck decides.
void DS_MissionController::GetVehicle(int /*current*/) {
  DS_GameController* gc = DS_GameController::instance.get();
  const std::string who = "DS_MissionController on '" + gameObject().path() + "'";
  if (!gc) {
    Log::error(who + ": no DS_GameController to take the truck from");
    return;
  }
  const int i = gc->currentTruck;
  if (i < 0 || static_cast<std::size_t>(i) >= gc->truckArray.size() || !gc->truckArray[static_cast<std::size_t>(i)]) {
    Log::error(who + ": the controller's truckArray has no truck " + std::to_string(i));
    return;
  }
  const Transform* spawn = _spawnPoint.get();
  if (!spawn) {
    Log::error(who + ": _spawnPoint is not set, so the truck cannot be placed");
    return;
  }
  currentVehicle = engine().instantiate(*gc->truckArray[static_cast<std::size_t>(i)], spawn->pose());
  // Must come before playerRef is overwritten, or the new truck would be destroyed instead of the
  // old one.
  if (GameObject* previous = gc->playerRef.get()) engine().destroy(*previous);
  gc->playerRef = currentVehicle;
}

}  // namespace lh
