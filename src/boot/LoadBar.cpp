#include "boot/LoadBar.h"

#include "game/Shown.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/LevelController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

void LoadBar::awake() { instance = this; }

void LoadBar::onEnable() {
  if (isStarting) {
    startRoutine(StartingSceneText(textDelay));
  } else if (isMainMenu) {
    startRoutine(SliderStarts());
  } else if (isGamePlay) {
    GameControllerScript& gc = *_gameController;
    // Only the start-up panel starts the scene: the on-foot panel shown while the
    // level is still being placed must not place it a second time.
    const GameObject* startUp = gc.StartLoadingPanel.get();
    if (!gc._spawnCheck && (!startUp || startUp == &gameObject())) {
      // The scene's first start: no vehicle exists yet.
      invoke("StartGame", kStartGameDelay);
      invoke("DisableLoadingPanel", kHideDelay);
    } else if (gc.isOnFootSwitched) {
      startRoutine(GamePlay_DrivingMode());
    } else {
      startRoutine(StartOnFoot());
    }
  }
}

void LoadBar::fixedUpdate() {
  if (!startSlider) return;
  Scrollbar& bar = *scrollBar;
  if (bar.size() < kFullBar) bar.setSize(bar.size() + engine().time().timeScale() * kGrowthPerStep);
}

void LoadBar::onDisable() {
  if (Scrollbar* bar = scrollBar.get()) bar->setSize(kEmptyBar);
  startSlider = false;
}

void LoadBar::StartGame() {
  GameControllerScript& gc = *_gameController;
  gc.Blend_Cut();
  if (gc.isContorlDialgueOn) {
    setShown(*this, gc.controlDialogue, true, "the gameplay controller's controlDialogue");
  } else {
    setShown(*this, gc.canvasController, false, "the gameplay controller's canvasController");
    GameObject* cutScene = nullptr;
    if (CutscenesHandler* handler = CutscenesHandler::instance.get()) cutScene = handler->currentStarting.get();
    if (cutScene) {
      cutScene->setActive(true);
      // The cut-scene supplies the view.
      if (gc.careerMode) setShown(*this, gc.cameraObj, false, "the gameplay controller's cameraObj");
    } else {
      setShown(*this, gc.engineStart, true, "the gameplay controller's engineStart");
      gc.switchToPlayMode();
    }
  }
  // Runs on this panel, which stays up until the level is in place.
  startRoutine(gc.LevelsInstantiation(kLevelDelay));
}

void LoadBar::DisableLoadingPanel() { gameObject().setActive(false); }

void LoadBar::hideAfterThisSequence() {
  // Hiding the panel stops the sequences it hosts, so a sequence must not hide
  // its own host while it is still running: the hide comes as a call of its own.
  invoke("DisableLoadingPanel", 0.0f);
}

Routine LoadBar::SliderStarts() {
  co_await seconds(kSliderDelay);
  startSlider = true;
}

Routine LoadBar::StartOnFoot() {
  _gameController->isOnFootSwitched = true;
  co_await seconds(kOnFootDelay);
  GameControllerScript& gc = *_gameController;
  if (CanvasGroup* canvas = gc._onFootCanvas.get()) {
    canvas->setAlpha(1.0f);
  } else {
    Log::error("LoadBar on '" + gameObject().path() + "': the gameplay controller's _onFootCanvas is not set");
  }
  if (LevelController* level = LevelController::instance.get()) {
    level->ElementsActive();
    if (level->containerLifter) setShown(*this, level->_containerCheckPoint, false, "the level's _containerCheckPoint");
  } else {
    Log::error("LoadBar on '" + gameObject().path() + "': no level is running, so no level elements are shown");
  }
  hideAfterThisSequence();
}

Routine LoadBar::GamePlay_DrivingMode() {
  co_await seconds(kOnFootDelay);
  hideAfterThisSequence();
}

Routine LoadBar::StartingSceneText(float sec) { co_await seconds(sec); }

void LoadBar::reflect(TypeBuilder<LoadBar>& t) {
  t.field(LH_FIELD(LoadBar, isStarting))
      .field(LH_FIELD(LoadBar, isMainMenu))
      .field(LH_FIELD(LoadBar, isGamePlay))
      .field(LH_FIELD(LoadBar, textDelay))
      .field(LH_FIELD(LoadBar, scrollBar))
      .field(LH_FIELD(LoadBar, _gameController))
      .field(LH_FIELD(LoadBar, startSlider))
      .op(LH_OP(LoadBar, StartGame))
      .op(LH_OP(LoadBar, DisableLoadingPanel))
      .op(LH_OP(LoadBar, SliderStarts))
      .op(LH_OP(LoadBar, StartOnFoot))
      .op(LH_OP(LoadBar, GamePlay_DrivingMode))
      .op(LH_OP(LoadBar, StartingSceneText));
}

}  // namespace lh
