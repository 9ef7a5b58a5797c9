#pragma once
// A loading panel. Each activation runs one job chosen by the panel's kind:
// the menu panel fills its bar; the gameplay start-up panel drives the first
// seconds of a level run; the on-foot panel covers the switch between walking
// and driving. Gameplay panels hide themselves when their job is done.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class GameControllerScript;

class LoadBar : public Behaviour {
  LH_COMPONENT(LoadBar)

 public:
  // The last panel created.
  static inline Handle<LoadBar> instance;

  // --- settings: which kind of panel this is, tested in this order
  bool isStarting = false;
  bool isMainMenu = false;
  bool isGamePlay = false;
  float textDelay = 0.0f;
  Handle<Scrollbar> scrollBar;
  Handle<GameControllerScript> _gameController;

  // --- state
  bool startSlider = false;

  static constexpr float kEmptyBar = 0.096f;
  static constexpr float kFullBar = 0.995f;
  // Growth per physics step at game speed 1.
  static constexpr float kGrowthPerStep = 0.06f * 0.1f;
  static constexpr double kSliderDelay = 1.75;
  static constexpr float kStartGameDelay = 4.0f;
  static constexpr float kHideDelay = 5.0f;
  static constexpr double kOnFootDelay = 3.0;
  static constexpr float kLevelDelay = 0.5f;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override;

  void StartGame();
  void DisableLoadingPanel();
  Routine SliderStarts();
  Routine StartOnFoot();
  Routine GamePlay_DrivingMode();
  Routine StartingSceneText(float sec);

  static void reflect(TypeBuilder<LoadBar>& t);

 private:
  void hideAfterThisSequence();
};

}  // namespace lh
