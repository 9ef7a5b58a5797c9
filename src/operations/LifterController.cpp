/*
 * Moves the front hook in local space for as long as a button is held and, near the top, switches
 * the scene from the lifter panel back to driving. onEnable takes the hook from the vehicle
 * manager, while StartOperation and StopOperation set the hold that update reads each frame.
 * update calls raised once the hook is high enough, and raised does the hand-back at most once
 * until the next onEnable.
 */
#include "operations/LifterController.h"

#include <algorithm>

#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "objectives/VehicleManager.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "vehicle/CruiseController.h"

namespace lh {

using L = LifterController;

namespace {
constexpr int kRaise = 0;
constexpr int kLower = 1;
constexpr int kLifterLevel = 3;
}  // namespace

void LifterController::awake() { instance = this; }

// Opening the panel again re-arms the hand-back and looks the hook up afresh. A failed lookup
// leaves _lifter as it was, and update moves nothing while that handle is empty.
void LifterController::onEnable() {
  handedBack_ = false;
  const VehicleManager* vehicle = VehicleManager::instance.get();
  if (!vehicle) {
    Log::error(ops::who(*this) + ": there is no vehicle manager to take the front hook from");
    return;
  }
  GameObject* hook = vehicle->_frontHook.get();
  if (!hook) {
    Log::error(ops::who(*this) + ": the vehicle manager's _frontHook is not set");
    return;
  }
  _lifter = &hook->transform();
}

// The hand-back closes the panel under the finger, so the button's release
// never arrives; a hold left standing would start raising again the moment
// the panel reopens at the drop and hand the lifter back there.
void LifterController::onDisable() { startOperation = false; }

// Only records the hold; update does the moving. A value other than 0 or 1 is stored too, but
// matches neither branch there, so the hook stays still.
void LifterController::StartOperation(int value) {
  buttonPressedValue = value;
  startOperation = true;
}

void LifterController::StopOperation() { startOperation = false; }

void LifterController::update() {
  Transform* hook = _lifter.get();
  if (!startOperation || !hook) return;
  const float dt = engine().time().deltaTime();
  Vec3 p = hook->localPosition();

  if (buttonPressedValue == kLower) {
    // Held at the limit rather than pushed past it by the last frame's step.
    if (p.y > lifterDownLimit) {
      // The step scales with frame time, so the hook's speed does not depend on the frame rate.
      // With the default speed of 1 and lower limit of 0, a height of 0.01 and a 0.02 second frame
      // give 0, not -0.01.
      p.y = std::max(p.y - speed * dt, lifterDownLimit);
      hook->setLocalPosition(p);
    }
  } else if (buttonPressedValue == kRaise) {
    if (p.y < lifterUpLimit) {
      p.y = std::min(p.y + speed * dt, lifterUpLimit);
      hook->setLocalPosition(p);
      // The margin lets the hand-back come slightly before the limit: with the default limit of 1
      // it starts once the height is above 0.9. The test stays true on later frames of the same
      // hold, which is why raised keeps its own flag.
      if (hook->localPosition().y > lifterUpLimit - kRaisedMargin) raised();
    }
  }
}

// Closes the lifter view and gives the vehicle back. Career level 3 also opens the destination,
// the brake arrows and cruise control; open world gets only the common steps.
void LifterController::raised() {
  if (handedBack_) return;
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) {
    Log::error(ops::who(*this) + ": there is no gameplay controller to hand the truck back");
    return;
  }
  const bool careerLifter = gc->careerMode && gc->careerlevel == kLifterLevel;
  // In other modes and levels the hook still moves, but nothing is handed back and the flag stays
  // clear.
  if (!careerLifter && !gc->openWorldMode) return;
  // Set only after the controller and mode checks, so an early return above does not use up the
  // one hand-back of this opening.
  handedBack_ = true;

  setShown(*this, gc->lifterPanel, false, "lifterPanel of the gameplay controller");
  setShown(*this, gc->canvasController, true, "canvasController of the gameplay controller");
  setShown(*this, gc->cameraObj, true, "cameraObj of the gameplay controller");
  if (careerLifter) {
    const LevelController* level = LevelController::instance.get();
    if (level) setShown(*this, level->_destination, true, "_destination of the level");
    else Log::error(ops::who(*this) + ": there is no level whose destination to open");
    setShown(*this, gc->_brake_IndicationArrows, true, "_brake_IndicationArrows of the gameplay controller");
  }
  if (const VehicleManager* vehicle = VehicleManager::instance.get())
    setShown(*this, vehicle->_lifterCam, false, "_lifterCam of the vehicle manager");
  else
    Log::error(ops::who(*this) + ": there is no vehicle manager whose lifter camera to close");

  const VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  // A missing registry and a registry without an active vehicle both end in the error below.
  if (VehicleController* v = vehicles ? vehicles->activeVehicle() : nullptr) {
    v->canControl = true;
    // A kinematic body ignores forces, so physics cannot drive the truck until this is cleared.
    if (Rigidbody* body = v->body()) body->setKinematic(false);
    // Only the career's lifter level drives on under cruise control.
    if (careerLifter) CruiseController::HoldAcceleratorAgain();
  } else {
    Log::error(ops::who(*this) + ": there is no player vehicle to give control back to");
  }
}

// Dims the button and blocks its input together, so it never looks usable while it is not. An
// unset button is logged, and ButtonActive goes on with its remaining steps.
void LifterController::setButton(const Handle<CanvasGroup>& button, const char* field, bool on) {
  CanvasGroup* group = button.get();
  if (!group) return ops::missing(*this, field);
  group->setAlpha(on ? 1.0f : kDimmedAlpha);
  group->interactable = on;
}

// Exactly one button is offered at a time, with its hint beside it. A name other than "Up" or
// "Down" returns before anything changes.
void LifterController::ButtonActive(std::string name) {
  bool up = false;
  if (name == "Up") up = true;
  else if (name != "Down") return;
  setButton(LH_NAMED(_liftUpButton), up);
  setShown(*this, _upPointOut, up, "_upPointOut");
  setButton(LH_NAMED(_liftDownButton), !up);
  setShown(*this, _downPointOut, !up, "_downPointOut");
}

void LifterController::reflect(TypeBuilder<LifterController>& t) {
  t.field(LH_FIELD(L, _liftUpButton))
      .field(LH_FIELD(L, _liftDownButton))
      .field(LH_FIELD(L, _upPointOut))
      .field(LH_FIELD(L, _downPointOut))
      .field(LH_FIELD(L, lifterUpLimit))
      .field(LH_FIELD(L, lifterDownLimit))
      .field(LH_FIELD(L, speed))
      .field(LH_FIELD(L, _lifter))
      .field(LH_FIELD(L, startOperation))
      .field(LH_FIELD(L, buttonPressedValue))
      .op(LH_OP(L, StartOperation))
      .op(LH_OP(L, StopOperation))
      .op(LH_OP(L, ButtonActive));
}

}  // namespace lh
