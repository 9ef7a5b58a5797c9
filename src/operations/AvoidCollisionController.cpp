/*
 * Clears one obstacle at a time by letting a slider drive its animation. When the panel opens, the
 * vehicle manager's hit flags pick the obstacle, and the level supplies the matching animator and
 * camera. From then on each slider change goes through ManageSlider, which passes the value to the
 * flagged obstacle's parameter and, at the end of the slider, starts the return to gameplay.
 */
#include "operations/AvoidCollisionController.h"

#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "objectives/VehicleManager.h"
#include "operations/OperationSupport.h"
#include "platform/Log.h"

namespace lh {

using A = AvoidCollisionController;

void AvoidCollisionController::awake() { instance = this; }

void AvoidCollisionController::onEnable() {
  switching_ = false;
  if (Slider* s = horizontalSlider.get()) {
    // Has to be up before the value is set, since ManageSlider runs inside that call, and down
    // again right after so that real swipes count.
    rewinding_ = true;
    s->setValue(0.0f);
    rewinding_ = false;
  } else {
    ops::missing(*this, "horizontalSlider");
  }

  const VehicleManager* vehicle = VehicleManager::instance.get();
  if (!vehicle) Log::error(ops::who(*this) + ": there is no vehicle manager to say which obstacle was hit");
  const LevelController* level = LevelController::instance.get();

  struct Choice {
    bool VehicleManager::*hit;
    bool AvoidCollisionController::*own;
    Handle<Animator> LevelController::*anim;
    Handle<GameObject> LevelController::*cam;
    const char* message;
  };
  // The order of the rows is their priority: with both containers and cones marked as hit, the
  // loop takes the containers and stops.
  static constexpr Choice kChoices[] = {
      {&VehicleManager::containers, &A::container, &LevelController::containerAnim, &LevelController::containerCam,
       "Swipe Right to sideways the Containers "},
      {&VehicleManager::barrages, &A::barrage, &LevelController::barrageAnim, &LevelController::barrageCam,
       "Swipe Right to sideways the Barrages "},
      {&VehicleManager::cones, &A::cones, &LevelController::conesAnim, &LevelController::conesCam,
       "Swipe Right to sideways the Cones "},
      {&VehicleManager::woods, &A::wood, &LevelController::woodsAnim, &LevelController::woodsCam,
       "Swipe Right to sideways the Woods "},
  };
  for (const Choice& c : kChoices) {
    if (!vehicle || !(vehicle->*c.hit)) continue;
    // Flags other than the container's are still up from an earlier opening. Left alone, an old
    // cones flag would win over a new wood flag in ManageSlider's chain of tests.
    container = barrage = cones = wood = false;
    this->*c.own = true;
    if (level) {
      currentAnim = level->*c.anim;
      currentCam = level->*c.cam;
    } else {
      Log::error(ops::who(*this) + ": there is no level to take the obstacle's animation and camera from");
    }
    startRoutine(ShowMsg(c.message, kMsgDelay));
    break;
  }
  setShown(*this, currentCam, true, "currentCam");
}

Routine AvoidCollisionController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

// The slider's value goes to the animator unchanged, so dragging back also lowers the parameter.
void AvoidCollisionController::setParam(const char* parameter) {
  if (const Slider* s = horizontalSlider.get()) ops::setFloat(*this, LH_NAMED(currentAnim), parameter, s->value());
  else ops::missing(*this, "horizontalSlider");
}

void AvoidCollisionController::ContainerAway() { setParam("ContainerAway"); }
void AvoidCollisionController::BarrageAway() { setParam("BarrageAway"); }
void AvoidCollisionController::ConesAway() { setParam("ConesAway"); }
void AvoidCollisionController::WoodsAway() { setParam("WoodsAway"); }

void AvoidCollisionController::ManageSlider() {
  if (rewinding_) return;
  const Slider* s = horizontalSlider.get();
  if (!s) return ops::missing(*this, "horizontalSlider");

  if (container) ContainerAway();
  else if (barrage) BarrageAway();
  else if (cones) ConesAway();
  else if (wood) WoodsAway();

  // Tested after the value has been passed on, so the animator receives the final 1 as well. A
  // value of 0.99 only moves the animation.
  if (s->value() != 1.0f || switching_) return;
  switching_ = true;
  // Only the container flag is cleared; the panel closing ends the others' use.
  container = false;
  GameControllerScript* gc = GameControllerScript::instance.get();
  // The switching flag is already up here, so this error is logged once per opening, not on each
  // further slider change.
  if (!gc) {
    Log::error(ops::who(*this) + ": there is no gameplay controller to hand the truck back");
    return;
  }
  startRoutine(gc->SwitchToGameplay());
}

void AvoidCollisionController::reflect(TypeBuilder<AvoidCollisionController>& t) {
  t.field(LH_FIELD(A, horizontalSlider))
      .field(LH_FIELD(A, currentAnim))
      .field(LH_FIELD(A, currentCam))
      .field(LH_FIELD(A, container))
      .field(LH_FIELD(A, barrage))
      .field(LH_FIELD(A, cones))
      .field(LH_FIELD(A, wood))
      .op(LH_OP(A, ManageSlider))
      .op(LH_OP(A, ContainerAway))
      .op(LH_OP(A, BarrageAway))
      .op(LH_OP(A, ConesAway))
      .op(LH_OP(A, WoodsAway));
}

}  // namespace lh
