#include "gameplay/LevelController.h"

#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"

namespace lh {

void LevelController::start() {
  instance = this;
  ManageElements();
  if (GameControllerScript* gc = GameControllerScript::instance.get()) {
    // Hosted on the level so the spawn dies with the level if it is removed first.
    startRoutine(gc->VehicleInstantiation(0.0f));
  } else {
    Log::error("LevelController on '" + gameObject().path() + "': no gameplay controller, so no vehicle is spawned");
  }
  startRoutine(GetCurrentEndingScene(kEndingSceneDelay));
}

void LevelController::ManageElements() { setElementsActive(isLevelElementsOn); }

void LevelController::ElementsActive() { setElementsActive(true); }

void LevelController::ElementsDeActive() { setElementsActive(false); }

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
  if (isEndingCutScene) CutscenesHandler::instance->GetEndingCutScene();
}

void LevelController::ShowMessage() {
  // The driver-message display is reached by its operation name, so the level
  // does not depend on the open-world package that owns it.
  for (Behaviour* b : engine().findObjectsOfType<Behaviour>()) {
    if (b->typeName() != kDriverMessages) continue;
    if (const OpInfo* op = engine().findOperation(*b, "showDriverMsg")) {
      op->call(*b, Value(startingMessage));
      return;
    }
  }
  Log::error("LevelController on '" + gameObject().path() + "': no " + std::string(kDriverMessages) +
             " in the scene to show the starting message");
}

void LevelController::reflect(TypeBuilder<LevelController>& t) {
  t.field("isEndingCutScene", &LevelController::isEndingCutScene)
      .field("isPlayerOn", &LevelController::isPlayerOn)
      .field("isPlayerInOnFootMode", &LevelController::isPlayerInOnFootMode)
      .field("isVehicleSequenceOn", &LevelController::isVehicleSequenceOn)
      .field("isOnFootOn", &LevelController::isOnFootOn)
      .field("isTrafficOn", &LevelController::isTrafficOn)
      .field("isLevelElementsOn", &LevelController::isLevelElementsOn)
      .field("isRainStart", &LevelController::isRainStart)
      .field("cargoLifter", &LevelController::cargoLifter)
      .field("forkLifter", &LevelController::forkLifter)
      .field("firTruck", &LevelController::firTruck)
      .field("excavator", &LevelController::excavator)
      .field("carTransportation", &LevelController::carTransportation)
      .field("foodVan", &LevelController::foodVan)
      .field("overSpeeding", &LevelController::overSpeeding)
      .field("avoidCollision", &LevelController::avoidCollision)
      .field("containerLifter", &LevelController::containerLifter)
      .field("carTransportationInPlane", &LevelController::carTransportationInPlane)
      .field("startingMessage", &LevelController::startingMessage)
      .field("_spawnPoint", &LevelController::_spawnPoint)
      .field("_levelElements", &LevelController::_levelElements)
      .field("_checkPointsManager", &LevelController::_checkPointsManager)
      .field("_destination", &LevelController::_destination)
      .field("_containerCheckPoint", &LevelController::_containerCheckPoint)
      .field("_pickPosContainer", &LevelController::_pickPosContainer)
      .field("_dropPosContainer", &LevelController::_dropPosContainer)
      .field("_dropContainerTrigger", &LevelController::_dropContainerTrigger)
      .field("secondCarSpawnPoint", &LevelController::secondCarSpawnPoint)
      .field("secondDummyCar", &LevelController::secondDummyCar)
      .field("stopHere02", &LevelController::stopHere02)
      .field("innerPlaneCam", &LevelController::innerPlaneCam)
      .field("containerAnim", &LevelController::containerAnim)
      .field("containerCam", &LevelController::containerCam)
      .field("barrageAnim", &LevelController::barrageAnim)
      .field("barrageCam", &LevelController::barrageCam)
      .field("conesAnim", &LevelController::conesAnim)
      .field("conesCam", &LevelController::conesCam)
      .field("woodsAnim", &LevelController::woodsAnim)
      .field("woodsCam", &LevelController::woodsCam)
      .op("ManageElements", &LevelController::ManageElements)
      .op("ElementsActive", &LevelController::ElementsActive)
      .op("ElementsDeActive", &LevelController::ElementsDeActive)
      .op("GetCurrentEndingScene", &LevelController::GetCurrentEndingScene)
      .op("ShowMessage", &LevelController::ShowMessage);
}

}  // namespace lh
