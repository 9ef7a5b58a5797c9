/*
 * Turns the character's contacts with entry zones into calls on the gameplay controller. Entering
 * records the zone and reports it; leaving just reports it, so the last zone stays on hand for
 * DeleteCheckPoint to hide. The controller is looked up at the start and again when needed, as
 * either object may start first.
 */
#include "gameplay/CharacterManager.h"

#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"

namespace lh {

namespace {

bool isEntryZone(const Collider& other) {
  // Both conditions must hold: a solid collider with the tag is ignored.
  return other.isTrigger() && other.gameObject().compareTag(CharacterManager::kEntryZoneTag);
}

}  // namespace

void CharacterManager::start() {
  instance = this;
  GameControllerScript* gc = engine().findObjectOfType<GameControllerScript>();
  _gameController = gc ? gc : GameControllerScript::instance.get();
}

GameControllerScript* CharacterManager::controller() {
  // A character that started before the controller takes the live one.
  if (!_gameController) _gameController = GameControllerScript::instance.get();
  GameControllerScript* gc = _gameController.get();
  if (!gc) Log::error(gameObject().path() + " (CharacterManager): there is no gameplay controller to tell about the vehicle's entry zone");
  return gc;
}

void CharacterManager::onTriggerEnter(Collider& other) {
  if (!isEntryZone(other)) return;
  // Recorded before the controller is looked up, so the zone can be hidden later even if no
  // controller is found.
  currentCheckPoint = &other.gameObject();
  if (GameControllerScript* gc = controller()) gc->InsideVehicleTrigger();
}

void CharacterManager::onTriggerExit(Collider& other) {
  if (!isEntryZone(other)) return;
  if (GameControllerScript* gc = controller()) gc->OutsideVehicleTrigger();
}

void CharacterManager::DeleteCheckPoint() {
  if (!setShown(currentCheckPoint, false))
    Log::error(gameObject().path() + " (CharacterManager): the character has not entered a vehicle's entry zone");
}

void CharacterManager::reflect(TypeBuilder<CharacterManager>& t) {
  t.field(LH_FIELD(CharacterManager, _gameController))
      .field(LH_FIELD(CharacterManager, currentCheckPoint))
      .op(LH_OP(CharacterManager, DeleteCheckPoint));
}

}  // namespace lh
