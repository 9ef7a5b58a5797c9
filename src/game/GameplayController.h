#pragma once
// What every gameplay scene's controller does, whichever mode it serves: the
// gameplay state, the volumes, the level's time and distance, pause, level
// clear and game over with their dialogs, the input choice, the engine start,
// the light buttons and the camera blends. The career's controller and the
// driving school's derive from it; each keeps its own statics (`instance`,
// `isGamePlay`, `skipCheck`) and its own level keys, templates and timers.
// Creation, the loop and the small helpers live in GameplayController.cpp;
// pause, level clear and game over in GameplayControllerOutcomes.cpp; input,
// engine, lights and blends in GameplayControllerControls.cpp; the reach into
// the vehicle controller, cameras, minimap, traffic and ads in
// GameplayControllerLinks.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/minimap/Minimap.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/MobileInput.h"

namespace lh {

class AdsCallerManager;
class TruckLights;
class SceneManager;

class GameplayController : public Behaviour {
 public:
  // Registered only through the classes that derive from it.
  static constexpr std::string_view kTypeName = "GameplayController";

  // The numbers are stored in content and shared by every gameplay controller.
  enum class GameState : int {
    isObjective = 0,
    isControlSelection = 1,
    isWaitForStart = 2,
    isGamePlay = 3,
    isPause = 4,
    isLevelClear = 5,
    isGameOver = 6,
    isLoading = 7,
  };

  // --- settings
  // The environment scene loaded additively at creation.
  std::string environment;

  Handle<CameraBlender> _cameraBlender;
  Handle<GameObject> explosionEffect;
  Handle<FeedbackPlayer> impulse;
  Handle<GameObject> cameraObj;

  Handle<Minimap> _miniMap;
  Handle<CanvasGroup> _miniMapUI;

  Handle<GameObject> canvasController;
  Handle<GameObject> engineStart;
  Handle<GameObject> StartLoadingPanel;
  Handle<GameObject> levelClearDialogue;
  Handle<GameObject> pauseDialogue;
  Handle<GameObject> gameOverDialogue;
  Handle<GameObject> congratulationsPanel;

  // Trucks without a trailer.
  std::vector<Handle<GameObject>> truckArray;

  // The driving controls, shown and hidden together.
  std::vector<Handle<GameObject>> controls;

  std::vector<Handle<GameObject>> pauseTab_Highlighter;
  std::vector<Handle<GameObject>> pauseTab_Context;
  std::vector<Handle<GameObject>> clearTab_Highlighter;
  std::vector<Handle<GameObject>> clearTab_Context;
  std::vector<Handle<GameObject>> failedTab_Highlighter;
  std::vector<Handle<GameObject>> failedTab_Context;
  Handle<Text> clearGameTime;
  Handle<Text> clearReward;
  Handle<Text> clearDistance;
  Handle<Text> clearTotalReward;
  Handle<Text> failedGameTime;
  Handle<Text> failedReward;
  Handle<Text> failedDistance;
  Handle<Text> failedTotalReward;

  Handle<Slider> soundSlider;
  Handle<Slider> musicSlider;

  Handle<GameObject> buttonsSelected;
  Handle<GameObject> steeringSelected;
  Handle<GameObject> tiltSelected;

  Handle<Image> leftIndicator;
  Handle<Image> rightIndicator;
  Handle<Image> headlightIcon;
  Handle<Image> doubleIndicatorIcon;
  Color btnPressedColor{1.0f, 1.0f, 1.0f, 1.0f};

  Handle<AudioSource> gamePlayMusic;

  // --- state
  GameState currentState = GameState::isObjective;
  Handle<GameObject> playerRef;
  int currentTruck = 0;
  int _deviceMemory = 0;
  // Seconds of game time since creation, from 1.
  float counter = 1.0f;
  // A tenth of the seconds during which the static isGamePlay was true.
  float presentLevelTimer = 0.0f;
  int mins = 0;
  int secs = 0;
  std::string levelTime;
  std::string typeOfControl;
  bool IsAlreadyPaused = false;
  bool isLevelClear = false;
  bool _spawnCheck = false;
  Handle<MobileInput> mobileInputSystem;

  // --- lifecycle
  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onApplicationPause(bool paused) override;

  // --- set-up, per-frame
  // What moves with the player's vehicle: its controller's object, since a
  // truck with a trailer is a plain root holding both; null with no vehicle.
  Transform* playerBody() const;
  void DistanceCheck(bool check);
  void MapUI(float val, bool interact);
  Routine StartTraffic(float delay);
  void OffStartLoadingPnel();
  bool InternetStatus();

  // --- pause, level clear, game over
  void pauseGame();
  void pauseElements(int action);
  void PauseTabsHandler(int number);
  Routine Congratulations_LevelClear();
  void LevelClear();
  // Advances the mode's saved level and takes the time left for the dialog.
  virtual void LevelProceeds() = 0;
  void ClearTabsHandler(int number);
  void levelClearMenu(int action);
  void gameOver();
  void FailedTabsHandler(int number);
  void gameOverMenu(int action);
  void DoubleReward();

  // --- input choice, engine, lights, camera blends
  void controlSelectionFunction();
  void selectControls(std::string controlsType);
  void switchToPlayMode();
  void PauseselectControls(std::string PausecontrolsType);
  void PauseswitchToPlayMode();
  void ControlsActive();
  void ControlsDeActive();
  void toggleEngine();
  void toggleEngineOff();
  void LeftInd();
  void RightInd();
  void DoubleInd();
  void HeadLights();
  void playSound(int soundToPlay);
  void Blend_Cut();
  void Blend_EaseIn();
  void Blend_HardIn();
  void Blend_HardOut();

  // The shared settings, state and operations, for the derived classes'
  // reflect to inherit.
  static const TypeInfo& sharedType();
  static void reflect(TypeBuilder<GameplayController>& t);

 protected:
  GameplayController() = default;

  static constexpr int kLevelClearReward = 500;
  // The main menu's build index.
  static constexpr int kMainMenuScene = 1;

  // --- what each mode's controller says for itself
  // The class's own static isGamePlay, which DistanceCheck sets.
  virtual bool& distanceRunning() = 0;
  // Reads the mode's saved level numbers, before the environment loads;
  // false when the scene has no level to play and creation stops there.
  virtual bool readSavedLevels() { return true; }
  // Mode-wise set-up after the environment has loaded.
  virtual void modeSetUp() {}
  // The last step of creation (the banner request in the career).
  virtual void afterCreation() {}
  // The level's countdown list and the index of the level being played, or nullptr.
  virtual std::vector<float>* levelTimerList(int& index) = 0;
  virtual void playCelebration() = 0;
  // The build index "next" on the level-clear dialog loads, or none.
  virtual std::optional<int> nextLevelScene() = 0;
  // "Play again" on the level-clear dialog takes back the level's advance.
  virtual void undoLevelProgress() = 0;
  // The engine has just started at the player's press.
  virtual void onEngineStarted() {}
  // The level-clear and game-over dialogs have just been filled.
  virtual void onLevelCleared() {}
  virtual void onGameOver() {}
  virtual void showControlDialogue(bool shown) { (void)shown; }
  // The starting cut-scene selectControls hands over to, or nullptr.
  virtual GameObject* startingCutScene() { return nullptr; }
  // The truck's light controller that the light buttons reach, or nullptr.
  virtual TruckLights* lights() = 0;

  // --- helpers for the derived classes
  void setText(const Handle<Text>& target, const std::string& value, const char* field);
  void reportOnce(bool& reported, const std::string& message);
  // Logs a line naming this controller's object and class.
  void logError(const std::string& message) const;
  // The whole minutes and seconds of t, for the level-clear time.
  void takeTimeLeft(float t);
  // Takes mins and secs from the level's entry of the countdown list.
  void takeTimeLeft(const std::vector<float>& timers, int levelNumber);
  bool steeringChosen() const;
  void showSteeringWheel(bool visible);
  void stopPlayerEngine();
  void startPlayerEngine();
  void setBlend(BlendStyle style);
  void findMobileInput();
  // The ad manager lives on from the boot scene; a scene started without it plays without ads.
  AdsCallerManager* ads();

 private:
  void showTab(const std::vector<Handle<GameObject>>& highlighters,
               const std::vector<Handle<GameObject>>& contexts, int number, const char* what);
  // Sets the vehicle controller's input mode for typeOfControl and stores the
  // choice when it is one of the three known names.
  void applyControlChoice();
  void startTrafficSystem();
  void applyMasterVolume(float volume);
  void applyMusicVolume(float volume);
  void setInputMode(InputType choice);
  void enableMobileInput();
  void setMiniMapTarget();
  InputType lastChoice_ = InputType::TouchButtons;
  bool timerErrorReported_ = false;
  bool miniMapErrorReported_ = false;
  bool sliderErrorReported_ = false;
  bool adsMissingReported_ = false;
};

}  // namespace lh
