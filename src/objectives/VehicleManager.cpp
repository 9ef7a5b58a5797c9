#include "objectives/VehicleManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "objectives/StopPlayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "vehicle/SideMirrorController.h"

namespace lh {

namespace {
using Flag = bool VehicleManager::*;
constexpr std::array<std::pair<std::string_view, Flag>, 4> kObstacles{{
    {"ContainerTrigger", &VehicleManager::containers},
    {"BarrageTrigger", &VehicleManager::barrages},
    {"ConesTrigger", &VehicleManager::cones},
    {"WoodsTrigger", &VehicleManager::woods},
}};
}  // namespace

void VehicleManager::awake() { instance = this; }

void VehicleManager::onEnable() {
  if (SideMirrorController* mirrors = SideMirrorController::instance.get()) mirrors->CheckMirrorsStatus();
}

void VehicleManager::start() { startRoutine(Getreferences(kReferencesDelay)); }

Routine VehicleManager::Getreferences(float delay) {
  co_await seconds(delay);
  if (!containerLifter) co_return;
  const GameControllerScript* gc = GameControllerScript::instance.get();
  if (gc && gc->careerMode) _positionReset = LevelController::instance->_pickPosContainer;
}

void VehicleManager::onTriggerEnter(Collider& other) {
  GameObject& trigger = other.gameObject();
  for (const auto& [tag, flag] : kObstacles) {
    if (trigger.compareTag(tag)) {
      meetObstacle(trigger, flag);
      return;
    }
  }
  if (trigger.compareTag("LevelFailed")) GameControllerScript::instance->gameOver();
}

void VehicleManager::meetObstacle(GameObject& trigger, Flag flag) {
  for (const auto& entry : kObstacles) this->*entry.second = false;
  this->*flag = true;
  // Cleared first, so the obstacle stays spent even if the rest of this step fails.
  trigger.setTag("Untagged");
  if (GameObject* stopAt = trigger.childCount() > 0 ? trigger.child(0) : nullptr) {
    StopPlayer::instance->StopPlayerStayKinematic(stopAt->transform().pose());
  } else {
    Log::error("VehicleManager on '" + gameObject().path() + "': obstacle trigger '" + trigger.path() +
               "' has no child to stop the truck at");
  }
  startRoutine(GameControllerScript::instance->SwitchToObstacleMode());
}

void VehicleManager::onCollisionEnter(const Collision& collision) {
  if (!containerLifter || !collision.gameObject || !collision.gameObject->compareTag("CheckPoint")) return;
  collision.gameObject->setParent(&gameObject());
  const Transform& to = *_positionReset;
  GameControllerScript::instance->playerRef->transform().setPositionAndRotation(to.position(), to.rotation());
}

void VehicleManager::reflect(TypeBuilder<VehicleManager>& t) {
  t.field(LH_FIELD(VehicleManager, rightMirrorCam))
      .field(LH_FIELD(VehicleManager, leftMirrorCam))
      .field(LH_FIELD(VehicleManager, containerLifter))
      .field(LH_FIELD(VehicleManager, _frontHook))
      .field(LH_FIELD(VehicleManager, _lifterCam))
      .field(LH_FIELD(VehicleManager, _positionReset))
      .field(LH_FIELD(VehicleManager, containers))
      .field(LH_FIELD(VehicleManager, barrages))
      .field(LH_FIELD(VehicleManager, cones))
      .field(LH_FIELD(VehicleManager, woods))
      .op(LH_OP(VehicleManager, Getreferences));
}

}  // namespace lh
