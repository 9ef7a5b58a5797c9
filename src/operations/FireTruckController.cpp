/*
 * Runs the fire-fighting scene on one counter and one progress value. FillPipe copies the slider
 * into the hose's clip range and, at the full end, brings out the spray button; the start and stop
 * methods then flip a flag along with the water effect. While that flag is set, lateUpdate adds
 * progress and moves _counter on, calling ControlParticleObjects before each of the first three
 * advances because that method picks its stage from the counter's old value. Progress is kept
 * while spraying pauses, as only start resets it.
 */
#include "operations/FireTruckController.h"

#include "game/Shown.h"
#include "operations/OperationSupport.h"
#include "operations/SplineTube.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Ui.h"

namespace lh {

void FireTruckController::start() {
  _counter = 0;
  _value = 0.0f;
  ops::blendHardOut(*this);
  startRoutine(ShowMsg(kExpandMessage, kMsgDelay));
}

void FireTruckController::FillPipe() {
  Slider* slider = _slider.get();
  if (!slider) {
    ops::missing(*this, "_slider");
    return;
  }
  const float v = slider->value();
  if (SplineTube* tube = _tubeGenerator.get()) tube->setClipRange(0.0f, v);
  else ops::missing(*this, "_tubeGenerator");
  // The comparison is exact, so a slider at 0.99 only lengthens the hose; the camera change and
  // the button wait for the very end.
  if (v != 1.0f) return;
  ops::blendHardOut(*this);
  setShown(*this, _cam01, false, "_cam01");
  setShown(*this, _cam02, true, "_cam02");
  slider->gameObject().setActive(false);
  setShown(*this, _extinguisherButton, true, "_extinguisherButton");
  startRoutine(ShowMsg(kExtinguishMessage, kMsgDelay));
}

void FireTruckController::FireExtinguisherStarts() {
  if (ParticleSystem* water = _waterParticle.get()) water->play();
  else ops::missing(*this, "_waterParticle");
  // Set even when the water effect is missing, so the fires can still be put out.
  _startOperation = true;
}

void FireTruckController::FireExtinguisherStops() {
  if (ParticleSystem* water = _waterParticle.get()) water->stop();
  else ops::missing(*this, "_waterParticle");
  _startOperation = false;
}

void FireTruckController::lateUpdate() {
  if (!_startOperation) return;
  // Scaling by the frame time makes progress independent of the frame rate: 0.35 is passed after
  // about 5.4 s of spraying, 0.55 after 8.5 s and 0.85 after 13.1 s.
  _value += kRatePerSecond * engine().time().deltaTime();
  // One stage per frame at most, however far a long frame carried the progress.
  const double progress = static_cast<double>(_value);
  // Testing the counter as well keeps the stages in order, so a jump from 0.3 to 0.9 takes three
  // spraying frames to work off.
  if (progress > kStage1 && _counter == 0) {
    ControlParticleObjects();
    _counter = 1;
  } else if (progress > kStage2 && _counter == 1) {
    ControlParticleObjects();
    _counter = 2;
  } else if (progress > kStage3 && _counter == 2) {
    ControlParticleObjects();
    _counter = 3;
  } else if (_value > kFinish && _counter == 3) {
    setShown(*this, _cam02, false, "_cam02");
    setShown(*this, _cam03, true, "_cam03");
    // At 4 no branch matches any more, so further spraying cannot start the level clear twice.
    _counter = 4;
    ops::startLevelClear(*this);
    startRoutine(ShowMsg(kDoneMessage, 0.0f));
  }
}

void FireTruckController::ControlParticleObjects() {
  // Without this, a call after the third stage would run the default case again.
  if (_counter > 2) return;
  for (std::size_t i = 0; i < _particleObjects.size(); ++i) {
    ParticleSystem* fire = _particleObjects[i].get();
    if (!fire) {
      Log::error(ops::who(*this) + ": _particleObjects[" + std::to_string(i) + "] is not set");
      continue;
    }
    const auto& kids = fire->gameObject().children();
    if (kids.size() < 3) {
      Log::error(ops::who(*this) + ": the fire " + fire->gameObject().path() + " needs three children, it has " +
                 std::to_string(kids.size()));
      continue;
    }
    ParticleSystem* inner = kids[1]->getComponent<ParticleSystem>();
    // Stage 0 leaves the inner system alone, so its absence is reported only from stage 1 on; the
    // rest of the stage still applies.
    if (!inner && _counter > 0) {
      Log::error(ops::who(*this) + ": child 1 of the fire " + fire->gameObject().path() + " has no particle system");
    }
    switch (_counter) {
      case 0:
        fire->maxParticles = 20;
        break;
      case 1:
        fire->maxParticles = 10;
        if (inner) inner->maxParticles = 50;
        kids[0]->setActive(false);
        break;
      default:
        // Only counter 2 gets here. The fire's own cap falls from 20 to 10 to 0 over the stages,
        // while the inner system keeps a cap of 5.
        fire->maxParticles = 0;
        if (inner) inner->maxParticles = 5;
        kids[2]->setActive(false);
        break;
    }
  }
}

Routine FireTruckController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void FireTruckController::reflect(TypeBuilder<FireTruckController>& t) {
  t.field(LH_FIELD(FireTruckController, _slider))
      .field(LH_FIELD(FireTruckController, _tubeGenerator))
      .field(LH_FIELD(FireTruckController, _extinguisherButton))
      .field(LH_FIELD(FireTruckController, _waterParticle))
      .field(LH_FIELD(FireTruckController, _cam01))
      .field(LH_FIELD(FireTruckController, _cam02))
      .field(LH_FIELD(FireTruckController, _cam03))
      .field(LH_FIELD(FireTruckController, _particleObjects))
      .field(LH_FIELD(FireTruckController, _counter))
      .field(LH_FIELD(FireTruckController, _value))
      .field(LH_FIELD(FireTruckController, _startOperation))
      .op(LH_OP(FireTruckController, FillPipe))
      .op(LH_OP(FireTruckController, FireExtinguisherStarts))
      .op(LH_OP(FireTruckController, FireExtinguisherStops))
      .op(LH_OP(FireTruckController, ControlParticleObjects));
}

}  // namespace lh
