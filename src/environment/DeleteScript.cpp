/*
 * Waits, then looks up the controller, its vehicle and the target place in that order. The first
 * one missing is logged and ends the routine with the vehicle unmoved.
 */
#include "environment/DeleteScript.h"

#include "gameplay/GameControllerScript.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace lh {

void DeleteScript::start() { startRoutine(Place()); }

Routine DeleteScript::Place() {
  co_await seconds(kDelay);
  // Looked up after the wait, so a controller that appears during those five seconds is still
  // found.
  GameControllerScript* gc = GameControllerScript::instance.get();
  if (!gc) {
    Log::error(gameObject().path() + " (DeleteScript): there is no gameplay controller with a player vehicle to place");
    co_return;
  }
  // Set before the place is checked, so a filled target alone does not prove a move.
  target = gc->playerRef;
  GameObject* vehicle = target.get();
  if (!vehicle) {
    Log::error(gameObject().path() + " (DeleteScript): the gameplay controller has no player vehicle to place");
    co_return;
  }
  GameObject* place = positonObjec.get();
  if (!place) {
    Log::error(gameObject().path() + " (DeleteScript): positonObjec is not set");
    co_return;
  }
  vehicle->transform().setPosition(place->transform().position());
  vehicle->transform().setRotation(place->transform().rotation());
}

}  // namespace lh
