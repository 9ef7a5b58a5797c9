/*
 * Starts a level and keeps its scene objects in step with its settings. On start the level
 * publishes itself, switches its elements and checkpoints, asks the gameplay controller to spawn
 * the vehicle, and sets a timer for choosing the ending cut-scene. The starting message is sent
 * separately, when the gameplay controller reports the engine running. The settings and operations
 * are also exposed by name through reflection.
 */
#include "gameplay/LevelController.h"

#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"

namespace lh {

void LevelController::start() {
  // Published before the other steps so that code they reach, such as the vehicle spawn, can
  // already find this level through instance.
  instance = this;
  ManageElements();
  if (GameControllerScript* gc = GameControllerScript::instance.get()) {
    // Hosted on the level so the spawn dies with the level if it is removed first.
    startRoutine(gc->VehicleInstantiation(0.0f));
  } else {
    Log::error("LevelController on '" + gameObject().path() + "': no gameplay controller, so no vehicle is spawned");
  }
  // Started whether or not a vehicle could be spawned. The ending is picked kEndingSceneDelay,
  // that is 3 seconds, after this point.
  startRoutine(GetCurrentEndingScene(kEndingSceneDelay));
}

// Applies the level's own isLevelElementsOn setting, while ElementsActive and ElementsDeActive
// override it with a fixed value and leave the setting unchanged.
void LevelController::ManageElements() { setElementsActive(isLevelElementsOn); }

void LevelController::ElementsActive() { setElementsActive(true); }

void LevelController::ElementsDeActive() { setElementsActive(false); }

// Switches the level's elements and its checkpoint manager together. Each is tested separately, so
// one missing reference is logged and the other object still follows.
void LevelController::setElementsActive(bool active) {
  if (Transform* elements = _levelElements.get()) {
    elements->gameObject().setActive(active);
  } else {
    Log::error("LevelController on '" + gameObject().path() + "': _levelElements is not set");
  }
  if (GameObject* checkPoints = _checkPointsManager.get()) {
    checkPoints->setActive(active);
  } else {
    Log::error("LevelController on '" + gameObject().path() + "': _checkPointsManager is not set");
  }
}

Routine LevelController::GetCurrentEndingScene(float delay) {
  co_await seconds(delay);
  // The flag is read after the wait, so a change made during the delay still counts. With the flag
  // off the routine ends without touching the cut-scenes.
  if (isEndingCutScene) CutscenesHandler::instance->GetEndingCutScene();
}

// Hands startingMessage to the first behaviour that has both the expected type name and a
// showDriverMsg operation. One with the right name but without the operation is passed over and
// the search goes on; the error is logged only when the whole list gave no match.
void LevelController::ShowMessage() {
  // The driver-message display is reached by its operation name, so the level
  // does not depend on the open-world package that owns it.
  for (Behaviour* b : engine().findObjectsOfType<Behaviour>()) {
    if (b->typeName() != kDriverMessages) continue;
    if (const OpInfo* op = engine().findOperation(*b, "showDriverMsg")) {
      // The text is wrapped in a Value because the operation is called through reflection.
      // Returning straight away keeps a second display from showing the same message.
      op->call(*b, Value(startingMessage));
      return;
    }
  }
  Log::error("LevelController on '" + gameObject().path() + "': no " + std::string(kDriverMessages) +
             " in the scene to show the starting message");
}

// Makes the level's settings and operations reachable by name, in the way ShowMessage reaches
// showDriverMsg on another type. A setting added to the class needs a line here as well, and
// renaming a member changes the name it is found under.
void LevelController::reflect(TypeBuilder<LevelController>& t) {
  t.field(LH_FIELD(LevelController, isEndingCutScene))
      .field(LH_FIELD(LevelController, isPlayerOn))
      .field(LH_FIELD(LevelController, isPlayerInOnFootMode))
      .field(LH_FIELD(LevelController, isVehicleSequenceOn))
      .field(LH_FIELD(LevelController, isOnFootOn))
      .field(LH_FIELD(LevelController, isTrafficOn))
      .field(LH_FIELD(LevelController, isLevelElementsOn))
      .field(LH_FIELD(LevelController, isRainStart))
      .field(LH_FIELD(LevelController, cargoLifter))
      .field(LH_FIELD(LevelController, forkLifter))
      .field(LH_FIELD(LevelController, firTruck))
      .field(LH_FIELD(LevelController, excavator))
      .field(LH_FIELD(LevelController, carTransportation))
      .field(LH_FIELD(LevelController, foodVan))
      .field(LH_FIELD(LevelController, overSpeeding))
      .field(LH_FIELD(LevelController, avoidCollision))
      .field(LH_FIELD(LevelController, containerLifter))
      .field(LH_FIELD(LevelController, carTransportationInPlane))
      .field(LH_FIELD(LevelController, startingMessage))
      .field(LH_FIELD(LevelController, _spawnPoint))
      .field(LH_FIELD(LevelController, _levelElements))
      .field(LH_FIELD(LevelController, _checkPointsManager))
      .field(LH_FIELD(LevelController, _destination))
      .field(LH_FIELD(LevelController, _containerCheckPoint))
      .field(LH_FIELD(LevelController, _pickPosContainer))
      .field(LH_FIELD(LevelController, _dropPosContainer))
      .field(LH_FIELD(LevelController, _dropContainerTrigger))
      .field(LH_FIELD(LevelController, secondCarSpawnPoint))
      .field(LH_FIELD(LevelController, secondDummyCar))
      .field(LH_FIELD(LevelController, stopHere02))
      .field(LH_FIELD(LevelController, innerPlaneCam))
      .field(LH_FIELD(LevelController, containerAnim))
      .field(LH_FIELD(LevelController, containerCam))
      .field(LH_FIELD(LevelController, barrageAnim))
      .field(LH_FIELD(LevelController, barrageCam))
      .field(LH_FIELD(LevelController, conesAnim))
      .field(LH_FIELD(LevelController, conesCam))
      .field(LH_FIELD(LevelController, woodsAnim))
      .field(LH_FIELD(LevelController, woodsCam))
      .op(LH_OP(LevelController, ManageElements))
      .op(LH_OP(LevelController, ElementsActive))
      .op(LH_OP(LevelController, ElementsDeActive))
      .op(LH_OP(LevelController, GetCurrentEndingScene))
      .op(LH_OP(LevelController, ShowMessage));
}

}  // namespace lh
