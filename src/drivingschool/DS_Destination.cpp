/*
 * Turns the player's arrival into the end of the lesson. The trigger starts CheckPointHandler,
 * which lowers the music, parks the truck, hides the marks and minimap, waits kClearDelay seconds
 * and then calls callLevelClear. _calledOnce is set only in that last step, so it marks the lesson
 * as cleared, not the truck as arrived.
 */
#include "drivingschool/DS_Destination.h"

#include "drivingschool/DS_GameController.h"
#include "drivingschool/DS_StopPlayer.h"
#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "game/SoundFade.h"
#include "game/Triggers.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace lh {

void DS_Destination::start() {
  winningSound = gameObject().getComponent<AudioSource>();
  _gameManager = engine().findObjectOfType<DS_GameController>();
}

// Prefers the handle found in start and falls back to the published instance. The result can be
// null, after an error is logged, so each caller tests it.
DS_GameController* DS_Destination::controller() const {
  DS_GameController* gc = _gameManager.get();
  if (!gc) gc = DS_GameController::instance.get();
  if (!gc) Log::error("DS_Destination on '" + gameObject().path() + "': no DS_GameController to end the lesson");
  return gc;
}

void DS_Destination::onTriggerEnter(Collider& other) {
  if (_calledOnce || !game::touchedBy(other, "Player")) return;
  Rigidbody* body = other.attachedRigidbody();
  const double now = engine().time().fixedTime();
  // The fixed time does not change within a physics step, so comparing it exactly is enough to
  // spot a second collider of the same truck. A collider without a rigidbody skips this test.
  if (body && lastArrival_.get() == body && lastArrivalTime_ == now) return;
  lastArrival_ = body;
  lastArrivalTime_ = now;
  startRoutine(CheckPointHandler());
  playWinningSound();
}

void DS_Destination::playWinningSound() {
  if (!isSoundToPlay) return;
  if (AudioSource* sound = winningSound.get()) playFadingIn(*sound, kFadeTime);
}

Routine DS_Destination::CheckPointHandler() {
  DS_GameController* gc = controller();
  if (gc) {
    if (AudioSource* music = gc->gamePlayMusic.get()) music->volume = 0.4f;
  }
  engine().save().set(keys::RotateCam, 1);
  DS_StopPlayer* stopper = DS_StopPlayer::instance.get();
  const Transform* spot = _positionReset.get();
  if (stopper && spot) {
    stopper->StopPlayerStayKinematic(spot->pose());
  } else {
    Log::error("DS_Destination on '" + gameObject().path() + "': " +
               (stopper ? "_positionReset is not set" : "no DS_StopPlayer is running") + ", so the truck is not parked");
  }
  ChildDeActive();
  playWinningSound();
  co_await seconds(kClearDelay);
  // Looked up again because the controller may have gone during the wait, which would leave gc
  // dangling.
  if (DS_GameController* live = controller()) {
    setShown(live->canvasController, false);
  }
  callLevelClear();
}

void DS_Destination::ChildDeActive() {
  // Only the direct children are switched off; this object stays active because its own routine
  // still has to get through the wait.
  for (const auto& child : gameObject().children()) {
    childs.emplace_back(child.get());
    child->setActive(false);
  }
  if (DS_GameController* gc = controller()) gc->MapUI(0.0f, false);
}

void DS_Destination::callLevelClear() {
  // More than one routine can get here if the truck entered again during the wait; the flag lets
  // only the first start the celebration.
  if (_calledOnce) return;
  _calledOnce = true;
  if (DS_GameController* gc = controller()) startRoutine(gc->Congratulations_LevelClear());
}

void DS_Destination::reflect(TypeBuilder<DS_Destination>& t) {
  t.field(LH_FIELD(DS_Destination, _positionReset))
      .field(LH_FIELD(DS_Destination, isSoundToPlay))
      .field(LH_FIELD(DS_Destination, winningSound))
      .field(LH_FIELD(DS_Destination, _gameManager))
      .field(LH_FIELD(DS_Destination, _calledOnce))
      .field(LH_FIELD(DS_Destination, childs))
      .op(LH_OP(DS_Destination, CheckPointHandler))
      .op(LH_OP(DS_Destination, ChildDeActive))
      .op(LH_OP(DS_Destination, callLevelClear));
}

}  // namespace lh
