/*
 * Drives the loading panel with two timed calls booked on enabling, one to start the lesson and
 * one to hide the panel. Meanwhile fixedUpdate fills the bar as long as startSlider is set, and
 * onDisable puts bar and switch back for the next showing.
 */
#include "drivingschool/DS_LoadBar.h"

#include "drivingschool/DS_GameController.h"
#include "game/Shown.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

namespace lh {

DS_GameController* DS_LoadBar::controller() {
  DS_GameController* gc = _gameController.get();
  if (!gc) gc = DS_GameController::instance.get();
  if (!gc) Log::error("DS_LoadBar on '" + gameObject().path() + "': no DS_GameController to start the lesson");
  return gc;
}

void DS_LoadBar::onEnable() {
  DS_GameController* gc = controller();
  if (!gc || gc->_spawnCheck) return;
  // Both calls are booked by name, so the strings must match the methods. The order of the delays
  // matters: the lesson template is made at 4 + 0.5 = 4.5 seconds, and the panel running that
  // routine must not hide before then, which it does at 5.
  invoke("StartGame", kStartGameDelay);
  invoke("DisableLoadingPanel", kHideDelay);
}

void DS_LoadBar::StartGame() {
  DS_GameController* gc = controller();
  if (!gc) return;
  if (AudioSource* music = gc->gamePlayMusic.get()) music->volume = 0.4f;
  gc->Blend_Cut();
  setShown(gc->canvasController, false);
  // Run by the panel itself, which stays up until the template is made.
  startRoutine(gc->LevelsInstantiation(kLevelDelay));
  if (!setShown(gc->missionInstructionPanel, true))
    Log::error("DS_LoadBar on '" + gameObject().path() + "': the controller's missionInstructionPanel is not set");
}

void DS_LoadBar::DisableLoadingPanel() { gameObject().setActive(false); }

void DS_LoadBar::fixedUpdate() {
  Scrollbar* bar = scrollBar.get();
  if (!startSlider || !bar || bar->size() >= kFullBar) return;
  // Grows by 0.006 a step at normal speed, so filling from 0.096 to 0.995 takes 150 steps; at a
  // time scale of 0 the bar stands still.
  bar->setSize(bar->size() + engine().time().timeScale() * kGrowthPerStep);
}

void DS_LoadBar::onDisable() {
  if (Scrollbar* bar = scrollBar.get()) bar->setSize(kEmptyBar);
  startSlider = false;
}

void DS_LoadBar::reflect(TypeBuilder<DS_LoadBar>& t) {
  t.field(LH_FIELD(DS_LoadBar, _gameController))
      .field(LH_FIELD(DS_LoadBar, scrollBar))
      .field(LH_FIELD(DS_LoadBar, textDelay))
      .field(LH_FIELD(DS_LoadBar, loadingText))
      .field(LH_FIELD(DS_LoadBar, startSlider))
      .op(LH_OP(DS_LoadBar, StartGame))
      .op(LH_OP(DS_LoadBar, DisableLoadingPanel));
}

}  // namespace lh
