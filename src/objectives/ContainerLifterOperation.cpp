// The destination's hand-over to the container lifter's unloading.
#include "gameplay/GameControllerScript.h"
#include "objectives/Destination.h"
#include "objectives/LevelController.h"
#include "objectives/StopPlayer.h"
#include "objectives/VehicleManager.h"
#include "openworld/MissionController.h"
#include "operations/LifterController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

namespace {
void show(const Handle<GameObject>& target, bool on) {
  if (GameObject* go = target.get()) go->setActive(on);
}
}  // namespace

// Parks the truck at the drop pose, swaps the driving canvas for the lifter panel, and after a
// second hands over the hook and the lifter camera.
Routine Destination::ContainerLifterOperation() {
  GameControllerScript& gc = controller();
  ChildDeActive();
  gc.Blend_HardOut();
  Handle<Transform> drop;
  // Career takes the pose from the level and the open world from its mission. In neither mode, or
  // with no live mission, drop stays empty.
  if (gc.careerMode) {
    drop = LevelController::instance->_dropPosContainer;
  } else if (gc.openWorldMode) {
    if (const MissionController* mission = MissionController::instance.get()) drop = mission->_dropPosContainer;
  }
  // Without a pose the truck is not stopped, but the panel still opens and the operation goes on.
  if (const Transform* at = drop.get()) StopPlayer::instance->StopPlayerStayKinematic(at->pose());
  else Log::error(who() + ": no container drop pose to stop the lifter at");
  show(gc.canvasController, false);
  show(gc.lifterPanel, true);
  co_await seconds(kLifterStartTime);

  if (LifterController* lifter = LifterController::instance.get()) lifter->ButtonActive("Down");
  else Log::error(who() + ": there is no lifter panel to hand the hook to");
  show(VehicleManager::instance->_lifterCam, true);
  // The drop trigger belongs to the career level, so the open world leaves it alone.
  if (gc.careerMode) show(LevelController::instance->_dropContainerTrigger, true);
}

}  // namespace lh
