#include "objectives/StopHere.h"

#include "game/LiveLookup.h"
#include "game/Shown.h"
#include "game/Triggers.h"
#include "gameplay/GameControllerScript.h"
#include "objectives/EndingHooks.h"
#include "objectives/StopPlayer.h"
#include "objectives/VehicleManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace lh {

void StopHere::start() { instance = this; }

void StopHere::onTriggerEnter(Collider& other) {
  if (check || !game::touchedBy(other, "Player")) return;
  check = true;
  if (containerLifter) startRoutine(LifterOperatioManager());
  else if (shipLifter) startRoutine(TruckStopsAtShipLift());
}

void StopHere::holdPlayer() { StopPlayer::instance->StopPlayerStayKinematic(positionReset->pose()); }

Routine StopHere::LifterOperatioManager() {
  GameControllerScript& gc = *GameControllerScript::instance;
  gc.Blend_HardOut();
  holdPlayer();
  setShown(gc.canvasController, false);
  setShown(gc.lifterPanel, true);
  startRoutine(DisappearChilds());
  co_await seconds(0.5);

  if (HookLifter* lifter = game::findLive<HookLifter>(engine())) lifter->ButtonActive("Down");
  else Log::error("StopHere on '" + gameObject().path() + "': there is no lifter panel to hand the hook to");
  setShown(VehicleManager::instance->_lifterCam, true);
}

Routine StopHere::TruckStopsAtShipLift() {
  GameControllerScript& gc = *GameControllerScript::instance;
  Animator& lift = *liftAnim;
  holdPlayer();
  GameObject& truck = *gc.playerRef;
  truckParent_ = truck.parent();
  truck.setParent(&lift.gameObject());
  setShown(gc.canvasController, false);
  startRoutine(DisappearChilds());
  co_await seconds(1.0);

  gc.Blend_HardOut();
  setShown(lifterCam, true);
  setShown(gc.cameraObj, false);
  // Free again so the truck settles on the platform, but the player still may not drive.
  if (VehicleController* v = StopPlayer::playerVehicle(engine()))
    if (Rigidbody* body = v->body()) body->setKinematic(false);
  co_await seconds(1.0);

  lift.play("ShipLiftDown");
  co_await seconds(4.0);

  setShown(gc.cameraObj, true);
  setShown(lifterCam, false);
  co_await seconds(1.0);

  setShown(gc.canvasController, true);
  if (GameObject* t = gc.playerRef.get()) t->setParent(truckParent_.get());
  if (VehicleController* v = StopPlayer::playerVehicle(engine())) v->canControl = true;
  else Log::error("StopHere on '" + gameObject().path() + "': no player vehicle to give control back to");
}

Routine StopHere::DisappearChilds() {
  co_await seconds(1.0);
  for (const auto& child : gameObject().children()) child->setActive(false);
}

void StopHere::reflect(TypeBuilder<StopHere>& t) {
  t.field(LH_FIELD(StopHere, containerLifter))
      .field(LH_FIELD(StopHere, shipLifter))
      .field(LH_FIELD(StopHere, liftAnim))
      .field(LH_FIELD(StopHere, lifterCam))
      .field(LH_FIELD(StopHere, positionReset))
      .field(LH_FIELD(StopHere, check))
      .op(LH_OP(StopHere, LifterOperatioManager))
      .op(LH_OP(StopHere, TruckStopsAtShipLift))
      .op(LH_OP(StopHere, DisappearChilds));
}

}  // namespace lh
