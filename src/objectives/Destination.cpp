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
  if (body && lastArrival_.get() == body && lastArrivalTime_ == now) return;
  lastArrival_ = body;
  lastArrivalTime_ = now;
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
    childs.emplace_back(child.get());
    child->setActive(false);
  }
  controller().MapUI(0.0f, false);
}

void Destination::callLevelClear() {
  if (_calledOnce) return;
  _calledOnce = true;
  startRoutine(controller().Congratulations_LevelClear());
}

void Destination::reflect(TypeBuilder<Destination>& t) {
  t.field("_containerLifter", &Destination::_containerLifter)
      .field("openWorldDestination", &Destination::openWorldDestination)
      .field("lastDestination", &Destination::lastDestination)
      .field("_positionReset", &Destination::_positionReset)
      .field("isSoundToPlay", &Destination::isSoundToPlay)
      .field("winningSound", &Destination::winningSound)
      .field("_gameManager", &Destination::_gameManager)
      .field("_calledOnce", &Destination::_calledOnce)
      .field("childs", &Destination::childs)
      .field("finalStop", &Destination::finalStop)
      .field("careerLevel", &Destination::careerLevel)
      .field("oilTankerLevel", &Destination::oilTankerLevel)
      .op("ChildDeActive", &Destination::ChildDeActive)
      .op("callLevelClear", &Destination::callLevelClear)
      .op("CheckPointHandler", &Destination::CheckPointHandler)
      .op("ContainerLifterOperation", &Destination::ContainerLifterOperation)
      .op("OpenWorldDestinationHandler", &Destination::OpenWorldDestinationHandler);
}

}  // namespace lh
