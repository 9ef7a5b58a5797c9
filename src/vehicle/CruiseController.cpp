/*
 * Drives the truck without the player's hands: it holds the accelerator button down, caps the
 * vehicle's top speed at the cruise speed and lets CarEngine steer along the level's path. The
 * start method chooses that path from the saved mode and level. Button presses flip the state, and
 * CruiseIgnition spreads it to the pedals, the dimmed controls, the icons and the steering;
 * IgnitionOff forces the same parts off. Switching on also runs a routine that holds the truck and
 * its trailers still for a moment before they set off.
 */
#include "vehicle/CruiseController.h"

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "vehicle/CarEngine.h"

namespace lh {

namespace {

// Asked for at each use rather than stored, since the active vehicle can change; null when there
// is no registry or no active vehicle.
VehicleController* playerVehicle(const Engine& engine) {
  const VehicleRegistry* vehicles = engine.module<VehicleRegistry>();
  return vehicles ? vehicles->activeVehicle() : nullptr;
}
}  // namespace

std::string CruiseController::who() const { return "CruiseController on '" + gameObject().path() + "'"; }

void CruiseController::awake() {
  instance = this;
  if (CanvasGroup* group = accelCanvasGroup.get()) {
    // The button sits on the same object as the canvas group that dims it, so one reference serves
    // both.
    accelerator = group->gameObject().getComponent<TouchButton>();
    if (!accelerator) Log::error(who() + ": accelCanvasGroup '" + group->gameObject().path() + "' has no TouchButton");
  }
}

void CruiseController::start() { GetCurrentPath(); }

void CruiseController::GetCurrentPath() {
  const SaveStore& save = engine().save();
  const std::string mode = save.get(keys::Mode);
  // A level without its path keeps the editor's one rather than none.
  auto pick = [&](std::vector<Handle<Transform>>& paths, int level, const char* what) {
    // Saved levels count from 1 and the list from 0: level 3 takes entry 2, and with only two
    // paths it is refused. The test for values below 1 also keeps the cast from turning a negative
    // level into a huge index.
    if (level < 1 || static_cast<std::size_t>(level) > paths.size()) {
      Log::error(who() + ": level " + std::to_string(level) + " has no entry in " + what + " (" +
                 std::to_string(paths.size()) + " paths)");
      return;
    }
    currentPath = paths[static_cast<std::size_t>(level - 1)];
  };
  if (mode == keys::kCareer) pick(waypointPath_Career, save.get(keys::CareerLevel), "waypointPath_Career");
  else if (mode == keys::kOilTanker)
    pick(waypointPath_OilTanker, save.get(keys::OilTankerLevel), "waypointPath_OilTanker");
  // CarEngine copies currentPath in its own start, so this choice has to be made before that for
  // the truck to follow it.
  if (Transform* path = currentPath.get()) path->gameObject().setActive(true);
  else Log::warning(who() + ": there is no waypoint path for this level; cruise control cannot steer");
}

void CruiseController::CruiseButtonPressed() {
  // The panel flag and isCruiseControl are flipped separately, here and in CruiseIgnition.
  // CarEngine calls this method at the end of the path to switch off, which relies on cruise
  // control being on at that moment.
  isCruiseBtnPressed = !isCruiseBtnPressed;
  cruiseSubPanel->setActive(isCruiseBtnPressed);
  CruiseIgnition();
  SetCruiseSpeed();
}

void CruiseController::CruiseIgnition() {
  isCruiseControl = !isCruiseControl;
  holdAccelerator(isCruiseControl);
  // A brake still held as the pedals lock would never be let go, and the
  // truck would back away under the held accelerator.
  if (isCruiseControl) releaseBrake();
  // Only switching on starts the hold; switching off leaves the truck rolling.
  if (isCruiseControl) startRoutine(PlayerReset(kResetDelay));
  setAllCanvasGroups(isCruiseControl);
  paintIcons(isCruiseControl);
  setAutoSteer(isCruiseControl);
}

// Sets each flag instead of flipping it, so it can be called in any state and more than once with
// the same outcome.
void CruiseController::IgnitionOff() {
  isCruiseControl = false;
  holdAccelerator(false);
  isCruiseBtnPressed = false;
  cruiseSubPanel->setActive(false);
  setAutoSteer(false);
  setAllCanvasGroups(false);
  paintIcons(false);
}

void CruiseController::SpeedUp() {
  // The lower bound is loosened by 1 so that a speed resting exactly on the minimum can still
  // rise. With limits of, say, 20 and 80, a speed of 20 passes because it is above 19, while 80 is
  // refused.
  if (cruiseSpeed > minSpeed - 1.0f && cruiseSpeed < maxSpeed) {
    cruiseSpeed += kSpeedStep;
    SetCruiseSpeed();
  }
}

void CruiseController::SpeedDown() {
  // The mirror of SpeedUp: the upper bound is loosened so that a speed at the maximum can come
  // down, and a speed at the minimum is refused.
  if (cruiseSpeed > minSpeed && cruiseSpeed < maxSpeed + 1.0f) {
    cruiseSpeed -= kSpeedStep;
    SetCruiseSpeed();
  }
}

void CruiseController::SetCruiseSpeed() {
  VehicleController* v = playerVehicle(engine());
  // Without a vehicle the shown number stays as it was, although cruiseSpeed itself may already
  // have changed.
  if (!v) return;
  // Deliberately not restored when cruise control goes off: the truck keeps
  // the cruise speed as its top speed.
  v->maxSpeed = cruiseSpeed;
  cruiseSpeedText->text = formatFloat(cruiseSpeed);
}

void CruiseController::SetCanvasGroupProperties(const Handle<CanvasGroup>& canvasGroup, bool cruiseOn) {
  CanvasGroup* group = canvasGroup.get();
  if (!group) {
    Log::error(who() + ": a control's canvas group is not set");
    return;
  }
  // Dimming is only the look; the two flags below are what stop the player from using the control
  // while cruise is on.
  group->setAlpha(cruiseOn ? kDimmedAlpha : 1.0f);
  group->interactable = !cruiseOn;
  group->blocksRaycasts = !cruiseOn;
}

void CruiseController::setAllCanvasGroups(bool cruiseOn) {
  SetCanvasGroupProperties(accelCanvasGroup, cruiseOn);
  SetCanvasGroupProperties(rightButtonCanvasGroup, cruiseOn);
  SetCanvasGroupProperties(leftButtonCanvasGroup, cruiseOn);
  SetCanvasGroupProperties(steeringCanvasGroup, cruiseOn);
}

void CruiseController::paintIcons(bool cruiseOn) {
  cruiseIgnitionIcon->color = cruiseOn ? kGreen : kRed;
  cruiseButtonIcon->color = cruiseOn ? kGreen : kWhite;
}

void CruiseController::holdAccelerator(bool held) {
  // Writes the button's own pressed flag, so the truck sees the same input as from a finger on the
  // pedal.
  if (TouchButton* button = accelerator.get()) button->pressed = held;
  else Log::error(who() + ": there is no accelerator button to hold");
}

void CruiseController::releaseBrake() {
  const VehicleRegistry* vehicles = engine().module<VehicleRegistry>();
  const MobileInput* input = vehicles ? vehicles->mobileInput() : nullptr;
  // Any missing link, from the registry to the button, ends in null and leaves nothing to release.
  if (TouchButton* brake = input ? input->brake.get() : nullptr) brake->pressed = false;
}

void CruiseController::setAutoSteer(bool on) {
  CarEngine* steer = CarEngine::instance.get();
  if (!steer) {
    // Nothing to let go of when switching off.
    if (on) Log::error(who() + ": the truck has no auto-steer (CarEngine) to hand the steering to");
    return;
  }
  steer->isAutoSteer = on;
  // When switching on, this picks the waypoint to join from the truck's present place; with false
  // it returns at once and keeps the old index.
  steer->SetClosestWaypointIndex(on);
}

void CruiseController::HoldAcceleratorAgain() {
  CruiseController* cruise = instance.get();
  // Static, so it goes through instance; it presses the pedal again only while cruise control is
  // still on.
  if (cruise && cruise->isCruiseControl) cruise->holdAccelerator(true);
}

Routine CruiseController::PlayerReset(float delay) {
  VehicleController* v = playerVehicle(engine());
  if (!v) {
    Log::error(who() + ": there is no player vehicle to start the cruise from");
    co_return;
  }
  // A handle is kept across the wait because the raw pointer could dangle by the time the routine
  // resumes.
  Handle<VehicleController> truck(*v);
  v->canControl = false;
  // The truck and whatever is hitched to it are held still together, so a
  // trailer never runs into a truck that stopped under it.
  std::vector<Handle<Rigidbody>> held;
  if (Rigidbody* body = v->body()) {
    // The truck's body goes in first, then the body found at or above each hitch joint attached to
    // it. A hitch without a body is skipped.
    held.emplace_back(*body);
    if (const PhysicsWorld* physics = engine().module<PhysicsWorld>())
      for (HitchJoint* hitch : physics->hitchesTo(*body))
        if (Rigidbody* trailer = hitch->gameObject().getComponentInParent<Rigidbody>()) held.emplace_back(*trailer);
  }
  // All bodies are frozen before the wait begins. Turning cruise control off in the meantime does
  // not shorten it: the release below still comes after the full delay.
  for (const Handle<Rigidbody>& b : held) b->setKinematic(true);
  co_await seconds(delay);
  // The truck may have been replaced or destroyed while it was held.
  for (const Handle<Rigidbody>& b : held)
    if (Rigidbody* body = b.get()) body->setKinematic(false);
  // Control returns to the vehicle that was held, even if another one has become active since.
  if (VehicleController* again = truck.get()) again->canControl = true;
}

// The two path lists, the limits and the current state are exposed by name here, along with the
// methods that can be called by name.
void CruiseController::reflect(TypeBuilder<CruiseController>& t) {
  t.field(LH_FIELD(CruiseController, accelCanvasGroup))
      .field(LH_FIELD(CruiseController, rightButtonCanvasGroup))
      .field(LH_FIELD(CruiseController, leftButtonCanvasGroup))
      .field(LH_FIELD(CruiseController, steeringCanvasGroup))
      .field(LH_FIELD(CruiseController, cruiseSubPanel))
      .field(LH_FIELD(CruiseController, cruiseButtonIcon))
      .field(LH_FIELD(CruiseController, cruiseIgnitionIcon))
      .field(LH_FIELD(CruiseController, cruiseSpeedText))
      .field(LH_FIELD(CruiseController, minSpeed))
      .field(LH_FIELD(CruiseController, maxSpeed))
      .field(LH_FIELD(CruiseController, waypointPath_Career))
      .field(LH_FIELD(CruiseController, waypointPath_OilTanker))
      .field(LH_FIELD(CruiseController, currentPath))
      .field(LH_FIELD(CruiseController, accelerator))
      .field(LH_FIELD(CruiseController, cruiseSpeed))
      .field(LH_FIELD(CruiseController, isCruiseBtnPressed))
      .field(LH_FIELD(CruiseController, isCruiseControl))
      .op(LH_OP(CruiseController, CruiseButtonPressed))
      .op(LH_OP(CruiseController, CruiseIgnition))
      .op(LH_OP(CruiseController, IgnitionOff))
      .op(LH_OP(CruiseController, SpeedUp))
      .op(LH_OP(CruiseController, SpeedDown))
      .op(LH_OP(CruiseController, GetCurrentPath));
}

}  // namespace lh
