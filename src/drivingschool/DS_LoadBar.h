#pragma once
// The loading panel at the start of a lesson run: four seconds after it shows
// it starts the lesson (the lesson template and its instruction panel), a
// second later it hides itself.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class DS_GameController;

class DS_LoadBar : public Behaviour {
  LH_COMPONENT(DS_LoadBar)

 public:
  static inline Handle<DS_LoadBar> instance;

  static constexpr float kStartGameDelay = 4.0f;
  static constexpr float kHideDelay = 5.0f;
  static constexpr float kLevelDelay = 0.5f;
  static constexpr float kEmptyBar = 0.096f;
  static constexpr float kFullBar = 0.995f;
  static constexpr float kGrowthPerStep = 0.06f * 0.1f;

  // --- settings
  Handle<DS_GameController> _gameController;
  Handle<Scrollbar> scrollBar;
  // Kept for the panel's editor data; the lesson start does not use them.
  float textDelay = 0.0f;
  Handle<Text> loadingText;

  // --- state
  bool startSlider = false;

  void awake() override { instance = this; }
  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override;

  void StartGame();
  void DisableLoadingPanel();

  static void reflect(TypeBuilder<DS_LoadBar>& t);

 private:
  DS_GameController* controller();
};

}  // namespace lh
