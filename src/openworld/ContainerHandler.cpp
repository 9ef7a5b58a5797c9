#include "openworld/ContainerHandler.h"

#include <string>

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "objectives/Destination.h"
#include "objectives/VehicleManager.h"
#include "openworld/OpenWorldController.h"
#include "operations/LifterController.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"

namespace lh {

namespace {
constexpr const char* kFrontHookTag = "FrontHook";
constexpr const char* kDropContainerTag = "DropContainer";
}  // namespace

std::string ContainerHandler::who() const { return ops::who(*this); }

void ContainerHandler::onTriggerEnter(Collider& other) {
  GameObject& touched = other.gameObject();
  if (touched.compareTag(kFrontHookTag) && phase_ == Phase::Free) hook();
  if (touched.compareTag(kDropContainerTag) && phase_ != Phase::Dropped) drop();
}

void ContainerHandler::hook() {
  const VehicleManager* vehicle = VehicleManager::instance.get();
  GameObject* hookObject = vehicle ? vehicle->_frontHook.get() : nullptr;
  if (!hookObject) {
    Log::error(who() + (vehicle ? ": the vehicle manager's _frontHook is not set"
                                : ": there is no vehicle manager whose front hook to hang on"));
    return;
  }
  phase_ = Phase::Hooked;
  gameObject().setParent(hookObject);
  LifterController* lifter = LifterController::instance.get();
  if (!lifter) {
    Log::error(who() + ": there is no lifter controller to offer the raise button");
    return;
  }
  lifter->ButtonActive("Up");
  lifter->StopOperation();
}

void ContainerHandler::drop() {
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) {
    Log::error(who() + ": there is no gameplay controller to set the container down for");
    return;
  }
  phase_ = Phase::Dropped;
  if (gc->careerMode) {
    const LevelController* level = LevelController::instance.get();
    if (GameObject* area = level ? level->_dropContainerTrigger.get() : nullptr) gameObject().setParent(area);
    else Log::error(who() + ": there is no level drop trigger to set the container on");
    if (Destination* destination = _destinationScript.get()) destination->finalStop = true;
    else ops::missing(*this, "_destinationScript");
    startRoutine(RotateCamera(kRotateCameraDelay));
  } else if (gc->openWorldMode) {
    startRoutine(MissionCompleteForOpenWorld(kMissionCompleteDelay));
  }

  if (LifterController* lifter = LifterController::instance.get()) lifter->StopOperation();
  else Log::error(who() + ": there is no lifter controller to stop");
  setShown(*this, gc->lifterPanel, false, "lifterPanel of the gameplay controller");
  gc->Blend_HardOut();
  setShown(*this, gc->cameraObj, true, "cameraObj of the gameplay controller");
  if (const VehicleManager* vehicle = VehicleManager::instance.get())
    setShown(*this, vehicle->_lifterCam, false, "_lifterCam of the vehicle manager");
  else
    Log::error(who() + ": there is no vehicle manager whose lifter camera to close");
  ops::screenShake(*this);
}

Routine ContainerHandler::RotateCamera(float delay) {
  co_await seconds(delay);
  engine().save().set(keys::RotateCam, 1);
  startRoutine(LevelClear(kLevelClearDelay));
}

Routine ContainerHandler::LevelClear(float delay) {
  if (Destination* destination = _destinationScript.get()) destination->callLevelClear();
  else ops::missing(*this, "_destinationScript");
  co_await seconds(delay);
}

Routine ContainerHandler::MissionCompleteForOpenWorld(float delay) {
  co_await seconds(delay);
  // The completion runs on the open-world controller's object: it outlives the
  // mission's objects, which the completion destroys at its end.
  if (OpenWorldController* world = OpenWorldController::instance.get())
    world->startRoutine(world->MissionCompleteFunction());
  else
    Log::error(who() + ": there is no open-world controller to complete the mission");
}

void ContainerHandler::reflect(TypeBuilder<ContainerHandler>& t) {
  t.field(LH_FIELD(ContainerHandler, _destinationScript))
      .op(LH_OP(ContainerHandler, RotateCamera))
      .op(LH_OP(ContainerHandler, LevelClear))
      .op(LH_OP(ContainerHandler, MissionCompleteForOpenWorld));
}

}  // namespace lh
