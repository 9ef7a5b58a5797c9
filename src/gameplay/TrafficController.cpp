/*
 * Runs the gameplay controller's StartTraffic() as a routine of this object; the controller's
 * instance must be published before start() runs, otherwise no traffic starts.
 */
#include "gameplay/TrafficController.h"

#include "gameplay/GameControllerScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

void TrafficController::start() {
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) {
    Log::error("TrafficController on '" + gameObject().name() + "': no GameControllerScript to start the traffic");
    return;
  }
  startRoutine(gc->StartTraffic(kStartDelay));
}

}  // namespace lh
