/*
 * Moves a tank level while a button is held and ends the transfer once the target is reached. The
 * press methods set flags and update the pump sound; fixedUpdate turns the flags into steps, and
 * levelStep writes each new value to the images and the save. FillStep and EmptyStep then compare
 * the gauge, not value, with the target and call latch, whose check flag blocks further steps
 * until onEnable clears it. FillPipeMesh is a separate path that extends the pipe. onEnable must
 * come first, since it finds the scene objects and has the starting level set.
 */
#include "operations/FuelScript.h"

#include <algorithm>
#include <string>

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "gameplay/GameControllerScript.h"
#include "objectives/Destination.h"
#include "operations/OperationSupport.h"
#include "operations/SplineTube.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Ui.h"
#include "vehicle/VehicleSequence.h"

namespace lh {

void FuelScript::onEnable() {
  gaugeReported_ = false;
  fill = false;
  empty = false;
  check = false;
  _destinationStop = engine().findObjectOfType<Destination>();
  GameControllerScript* gc = engine().findObjectOfType<GameControllerScript>();
  // The scene search comes first; the static instance is only the fallback.
  _gameController = gc ? gc : GameControllerScript::instance.get();
  if (!_destinationStop) Log::error(ops::who(*this) + ": the scene has no Destination to clear the level");
  if (!_gameController) Log::error(ops::who(*this) + ": the scene has no GameControllerScript");

  // Cleared first, so that a failed lookup leaves no image of an earlier trailer behind.
  _fillBodyImage.reset();
  if (VehicleSequence* sequence = _vehicleSequence.get()) {
    const int trailer = engine().save().get(keys::SelectedTrailer);
    const auto& images = sequence->trailerBodyCanvasImage;
    // With three images, trailers 0 to 2 are valid; 3 or -1 is reported, and later writes to the
    // body image are skipped.
    if (trailer >= 0 && static_cast<std::size_t>(trailer) < images.size()) {
      _fillBodyImage = images[static_cast<std::size_t>(trailer)];
    } else {
      Log::error(ops::who(*this) + ": _vehicleSequence has no trailerBodyCanvasImage for trailer " +
                 std::to_string(trailer) + " (it holds " + std::to_string(images.size()) + ")");
    }
  } else {
    ops::missing(*this, "_vehicleSequence");
  }
  // Comes last because it draws the starting level on the body image found above.
  ManageValues();
}

void FuelScript::ManageValues() {
  bool clipsPipe = false;
  // The two tests are not exclusive: with both flags set, manual wins and the tank starts full.
  // Where no flag applies, value keeps what it had.
  if (careerMode) {
    if (auto_) value = 0.0f;
    if (manual) value = 1.0f;
  } else if (oilTankerMode) {
    if (toFillTanker) value = 0.0f;
    else if (toHalfEmptyTanker) value = 1.0f;
    else if (toEmptyTanker) value = kToEmptyStart;
    // Only the draining variants set the pipe from its slider here; FillPipeMesh does so whatever
    // the variant.
    clipsPipe = !toFillTanker && (toHalfEmptyTanker || toEmptyTanker);
  }
  if (clipsPipe) {
    if (Slider* slider = connectPipeSlider.get()) clipPipe(slider->value());
    else ops::missing(*this, "connectPipeSlider");
  }
  SaveStore& save = engine().save();
  save.set(keys::TankerFuel, value);
  save.set(keys::ImageBG, value);
  if (Image* body = _fillBodyImage.get()) body->setFillAmount(save.get(keys::TankerFuel));
  if (Image* g = fillBG.get()) g->setFillAmount(save.get(keys::ImageBG));
  else reportMissingGauge();
  ManageColor();
}

// A missing gauge passes silently here because ManageValues and levelStep report it before
// calling. The colour follows the fill amount, so they also set that first: 0.25 gives lowFuel,
// 0.5 midFuel and 0.8 highFuel.
void FuelScript::ManageColor() {
  Image* g = fillBG.get();
  if (!g) return;
  const float f = g->fillAmount();
  // The edges themselves keep the colour the gauge had.
  if (f < kLowEdge) g->color = lowFuel;
  else if (f > kLowEdge && f < kHighEdge) g->color = midFuel;
  else if (f > kHighEdge) g->color = highFuel;
}

void FuelScript::reportMissingGauge() {
  if (gaugeReported_) return;
  gaugeReported_ = true;
  Log::error(ops::who(*this) + ": fillBG is not set; the tank's own level stands in for the gauge");
}

float FuelScript::gauge() {
  if (const Image* g = fillBG.get()) return g->fillAmount();
  reportMissingGauge();
  // What the gauge would show: the level clamped as an image clamps its fill.
  return std::clamp(value, 0.0f, 1.0f);
}

// Mirrors the conditions under which FillStep moves the level; the two must change together, or
// the pump would be heard with the level at rest.
bool FuelScript::fillMoves() const {
  if (check) return false;
  if (careerMode) return true;
  return oilTankerMode && toFillTanker;
}

// The counterpart for EmptyStep, which must be kept in line with it in the same way.
bool FuelScript::emptyMoves() const {
  if (check) return false;
  if (careerMode) return true;
  return oilTankerMode && !toFillTanker;
}

void FuelScript::updatePumpSound() {
  AudioSource* pump = _oilFilling.get();
  if (!pump) return;
  // Fill outranks empty just as in fixedUpdate, so holding both buttons in a draining tanker
  // variant moves nothing and stays silent.
  const bool pumping = (fill && fillMoves()) || (!fill && empty && emptyMoves());
  // Asking isPlaying first keeps a second press from restarting a sound that is already running.
  if (pumping && !pump->isPlaying()) pump->play();
  if (!pumping && pump->isPlaying()) pump->stop();
}

void FuelScript::FillPressed() {
  fill = true;
  if (!_oilFilling) ops::missing(*this, "_oilFilling");
  updatePumpSound();
}

void FuelScript::FillUnPressed() {
  fill = false;
  updatePumpSound();
}

void FuelScript::EmptyPressed() {
  empty = true;
  if (!_oilFilling) ops::missing(*this, "_oilFilling");
  updatePumpSound();
}

void FuelScript::EmptyUnPressed() {
  empty = false;
  updatePumpSound();
}

void FuelScript::fixedUpdate() {
  if (fill) FillStep();
  else if (empty) EmptyStep();
}

void FuelScript::levelStep(float delta) {
  // With a fixed step of 0.02 s, delta is 0.002 either way, so a full tank takes about 500 steps.
  value += delta;
  SaveStore& save = engine().save();
  if (Image* body = _fillBodyImage.get()) body->setFillAmount(value);
  save.set(keys::TankerFuel, value);
  if (Image* g = fillBG.get()) g->setFillAmount(value);
  // Read after the image is set, so this key gets the clamped amount: at a value of 1.001 it
  // stores 1.0, while TankerFuel keeps 1.001.
  save.set(keys::ImageBG, gauge());
  ManageColor();
}

void FuelScript::latch(bool levelClear) {
  // Set before the sound is updated, so that the pump stops even with the button still held.
  check = true;
  updatePumpSound();
  if (levelClear) startRoutine(LevelComplete());
}

void FuelScript::FillStep() {
  const float delta = kRatePerSecond * engine().time().fixedDeltaTime();
  if (careerMode) {
    if (check) return;
    levelStep(delta);
    // The exact comparison works because the gauge is clamped: an overshoot to 1.001 still reads
    // as 1.0.
    if (gauge() != 1.0f) return;
    // Passes false because the career's fill chooses its own ending from the two flags below.
    latch(false);
    if (auto_) startRoutine(LoadingPanelActive());
    if (manual) startRoutine(LevelComplete());
  } else if (oilTankerMode) {
    if (!toFillTanker || check) return;
    levelStep(delta);
    if (gauge() == 1.0f) latch(true);
  }
}

void FuelScript::EmptyStep() {
  const float delta = kRatePerSecond * engine().time().fixedDeltaTime();
  if (careerMode) {
    if (check) return;
    levelStep(-delta);
    if (gauge() == 0.0f) latch(true);
  } else if (oilTankerMode) {
    if (toFillTanker || check) return;
    levelStep(-delta);
    const float g = gauge();
    // Draining from 1.0 to below 0.49 takes about 5.1 s of holding; the emptying variant goes from
    // 0.65 to 0 in about 6.5 s.
    if (toHalfEmptyTanker && g < kHalfEmptyTarget) latch(true);
    // The call above may just have set check; testing it again keeps the level clear from starting
    // twice when both flags are set.
    if (toEmptyTanker && !check && g == 0.0f) latch(true);
  }
}

void FuelScript::clipPipe(float to) {
  if (SplineTube* tube = _tubeGenerator.get()) tube->setClipRange(0.0f, to);
  else ops::missing(*this, "_tubeGenerator");
}

void FuelScript::FillPipeMesh() {
  Slider* slider = connectPipeSlider.get();
  if (!slider) {
    ops::missing(*this, "connectPipeSlider");
    return;
  }
  const float v = slider->value();
  clipPipe(v);
  // Short of exactly 1 only the pipe's length changes; the slider stays and the refilling message
  // waits.
  if (v != 1.0f) return;
  slider->gameObject().setActive(false);
  setShown(*this, subTimeline, true, "subTimeline");
  if (GameControllerScript* gc = _gameController.get()) gc->Blend_EaseIn();
  else ops::missing(*this, "_gameController");
  ops::screenShake(*this);
  startRoutine(Message(kMessageDelay));
}

Routine FuelScript::Message(float delay) { return ops::showMsgAfter(ops::who(*this), kRefillingMessage, delay); }

void FuelScript::switchToOnFoot() {
  GameControllerScript* gc = _gameController.get();
  if (!gc) {
    ops::missing(*this, "_gameController");
    return;
  }
  gc->SwitchToOnFoot();
  if (!setShown(gc->loadingOnFootPanel, true))
    Log::error(ops::who(*this) + ": the gameplay controller's loadingOnFootPanel is not set");
}

void FuelScript::SkipToLoading() {
  switchToOnFoot();
  // Written even when the controller is missing, since switchToOnFoot reports that and returns
  // here.
  engine().save().set(keys::SkipCutScene, 1);
}

// A missing controller or pump is passed over without a message, so the bodies, the camera and the
// level clear still get their turn.
Routine FuelScript::LevelComplete() {
  if (GameControllerScript* gc = _gameController.get()) {
    if (AudioSource* music = gc->gamePlayMusic.get()) music->stop();
  }
  if (AudioSource* pump = _oilFilling.get()) pump->stop();
  setShown(*this, _tankerBody, true, "_tankerBody");
  setShown(*this, _meshBody, false, "_meshBody");
  setShown(*this, _fillBodyCanvas, false, "_fillBodyCanvas");
  setShown(*this, fillButton, false, "fillButton");
  setShown(*this, _camOnLevelComplete, true, "_camOnLevelComplete");
  if (Destination* destination = _destinationStop.get()) destination->callLevelClear();
  else ops::missing(*this, "_destinationStop");
  // This is the only suspension point, and it is what makes the function a coroutine; without it
  // the body would be a plain function that returns no Routine.
  co_await seconds(0.01);
}

Routine FuelScript::LoadingPanelActive() {
  // Leaves the full gauge on screen for a second before the change to walking.
  co_await seconds(kLoadingDelay);
  switchToOnFoot();
}

void FuelScript::reflect(TypeBuilder<FuelScript>& t) {
  t.field(LH_FIELD(FuelScript, careerMode))
      .field(LH_FIELD(FuelScript, oilTankerMode))
      .field("auto", &FuelScript::auto_)
      .field(LH_FIELD(FuelScript, manual))
      .field(LH_FIELD(FuelScript, toFillTanker))
      .field(LH_FIELD(FuelScript, toHalfEmptyTanker))
      .field(LH_FIELD(FuelScript, toEmptyTanker))
      .field(LH_FIELD(FuelScript, _vehicleSequence))
      .field(LH_FIELD(FuelScript, fillBG))
      .field(LH_FIELD(FuelScript, _fillBodyCanvas))
      .field(LH_FIELD(FuelScript, _tankerBody))
      .field(LH_FIELD(FuelScript, _meshBody))
      .field(LH_FIELD(FuelScript, fillButton))
      .field(LH_FIELD(FuelScript, connectPipeSlider))
      .field(LH_FIELD(FuelScript, _tubeGenerator))
      .field(LH_FIELD(FuelScript, subTimeline))
      .field(LH_FIELD(FuelScript, _camOnLevelComplete))
      .field(LH_FIELD(FuelScript, _oilFilling))
      .field(LH_FIELD(FuelScript, lowFuel))
      .field(LH_FIELD(FuelScript, midFuel))
      .field(LH_FIELD(FuelScript, highFuel))
      .field(LH_FIELD(FuelScript, value))
      .field(LH_FIELD(FuelScript, fill))
      .field(LH_FIELD(FuelScript, empty))
      .field(LH_FIELD(FuelScript, check))
      .field(LH_FIELD(FuelScript, _destinationStop))
      .field(LH_FIELD(FuelScript, _gameController))
      .field(LH_FIELD(FuelScript, _fillBodyImage))
      .op(LH_OP(FuelScript, FillPressed))
      .op(LH_OP(FuelScript, FillUnPressed))
      .op(LH_OP(FuelScript, EmptyPressed))
      .op(LH_OP(FuelScript, EmptyUnPressed))
      .op(LH_OP(FuelScript, FillPipeMesh))
      .op(LH_OP(FuelScript, SkipToLoading))
      .op(LH_OP(FuelScript, ManageValues))
      .op(LH_OP(FuelScript, ManageColor))
      .op(LH_OP(FuelScript, LevelComplete))
      .op(LH_OP(FuelScript, LoadingPanelActive))
      .op(LH_OP(FuelScript, Message));
}

}  // namespace lh
