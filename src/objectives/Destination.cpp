/*
 * Detects the player's truck entering the volume and starts one of three timed sequences, chosen
 * by the destination's settings. Those sequences come back to the helpers here to hide the
 * markers, play the sound and ask for the level clear. The _calledOnce flag joins the two ends:
 * callLevelClear sets it, and from then on the trigger ignores further entries.
 */
#include "objectives/Destination.h"

#include "game/SoundFade.h"
#include "game/Triggers.h"
#include "gameplay/GameControllerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace lh {

void Destination::start() {
  // The handle may stay empty; playWinningSound checks it before playing.
  winningSound = gameObject().getComponent<AudioSource>();
  _gameManager = engine().findObjectOfType<GameControllerScript>();
}

std::string Destination::who() const { return "Destination on '" + gameObject().path() + "'"; }

GameControllerScript& Destination::controller() const {
  // A destination in a template that started before the controller falls back on the live one.
  if (GameControllerScript* gc = _gameManager.get()) return *gc;
  return *GameControllerScript::instance;
}

void Destination::onTriggerEnter(Collider& other) {
  if (_calledOnce || !game::touchedBy(other, "Player")) return;
  Rigidbody* body = other.attachedRigidbody();
  const double now = engine().time().fixedTime();
  // A second collider of the same body at fixed time 12.40 is dropped, while an entry at 12.42
  // counts as a new arrival. Without this, one truck would start a sequence for each of its
  // colliders.
  if (body && lastArrival_.get() == body && lastArrivalTime_ == now) return;
  lastArrival_ = body;
  lastArrivalTime_ = now;
  // The order sets the priority: the container lifter wins if both flags are set, and the
  // check-point ending is the fallback.
  if (_containerLifter) startRoutine(ContainerLifterOperation());
  else if (openWorldDestination) startRoutine(OpenWorldDestinationHandler(kOpenWorldDelay));
  else startRoutine(CheckPointHandler());
  playWinningSound();
}

void Destination::playWinningSound() {
  if (!isSoundToPlay) return;
  if (AudioSource* sound = winningSound.get()) playFadingIn(*sound, kWinningFadeTime);
}

void Destination::ChildDeActive() {
  for (const auto& child : gameObject().children()) {
    // Each hidden child is also recorded in childs, a registered field.
    childs.emplace_back(child.get());
    child->setActive(false);
  }
  controller().MapUI(0.0f, false);
}

void Destination::callLevelClear() {
  if (_calledOnce) return;
  // Set before the celebration starts, so a repeated call returns above instead of starting a
  // second one.
  _calledOnce = true;
  startRoutine(controller().Congratulations_LevelClear());
}

void Destination::reflect(TypeBuilder<Destination>& t) {
  t.field(LH_FIELD(Destination, _containerLifter))
      .field(LH_FIELD(Destination, openWorldDestination))
      .field(LH_FIELD(Destination, lastDestination))
      .field(LH_FIELD(Destination, _positionReset))
      .field(LH_FIELD(Destination, isSoundToPlay))
      .field(LH_FIELD(Destination, winningSound))
      .field(LH_FIELD(Destination, _gameManager))
      .field(LH_FIELD(Destination, _calledOnce))
      .field(LH_FIELD(Destination, childs))
      .field(LH_FIELD(Destination, finalStop))
      .field(LH_FIELD(Destination, careerLevel))
      .field(LH_FIELD(Destination, oilTankerLevel))
      .op(LH_OP(Destination, ChildDeActive))
      .op(LH_OP(Destination, callLevelClear))
      .op(LH_OP(Destination, CheckPointHandler))
      .op(LH_OP(Destination, ContainerLifterOperation))
      .op(LH_OP(Destination, OpenWorldDestinationHandler));
}

}  // namespace lh
