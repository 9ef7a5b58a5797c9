#pragma once
// The one controller of a career, oil-tanker, open-world or free gameplay scene:
// its state, the level and truck it instantiates, the level's time and distance,
// the volumes, and the operations the rest of the scene reaches through `instance`.
// Pause, level clear and game over live in GameControllerScriptOutcomes.cpp; input
// choice, engine, lights, camera blends, cut-scene skip and walking on foot in
// GameControllerScriptControls.cpp; the reach into the vehicle controller,
// cameras, minimap, traffic and ads in GameControllerScriptLinks.cpp.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/fx/Light.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/minimap/Minimap.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/MobileInput.h"

namespace lh {

class AdsCallerManager;
class RotateTyre;

class GameControllerScript : public Behaviour {
  LH_COMPONENT(GameControllerScript)

 public:
  // The numbers are stored in content and shared with the driving school's controller.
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

  // The live controller, published when it starts; the last one to start wins.
  static inline Handle<GameControllerScript> instance;
  // While true the level's distance counter runs. Set only by DistanceCheck; not the
  // same thing as the state isGamePlay.
  static inline bool isGamePlay = false;
  // True once the starting cut-scene has been skipped in this scene.
  static inline bool skipCheck = false;

  // --- settings
  // Exactly one mode flag is set per scene.
  bool careerMode = false;
  bool oilTankerMode = false;
  bool openWorldMode = false;
  bool freeMode = false;
  // The environment scene loaded additively at creation.
  std::string environment;

  Handle<CameraBlender> _cameraBlender;
  Handle<GameObject> explosionEffect;
  Handle<FeedbackPlayer> impulse;
  Handle<GameObject> cameraObj;
  Handle<GameObject> cameraPivot;
  Handle<Light> directionalLight;
  Handle<ParticleSystem> _congratsPSEffects;

  Handle<Minimap> _miniMap;
  Handle<CanvasGroup> _miniMapUI;

  Handle<GameObject> canvasController;
  Handle<GameObject> engineStart;
  Handle<GameObject> reverseParkingPanel;
  Handle<GameObject> controlDialogue;
  Handle<GameObject> lifterPanel;
  Handle<GameObject> cargoPanel;
  Handle<GameObject> forkLifterPanel;
  Handle<GameObject> excavatorPanel;
  Handle<GameObject> avoidCollisionPanel;
  Handle<GameObject> fireTankerPanel;
  Handle<GameObject> carTransporterPanel;
  Handle<GameObject> foodVanPanel;
  Handle<GameObject> StartLoadingPanel;
  Handle<GameObject> loadingOnFootPanel;
  Handle<GameObject> levelClearDialogue;
  Handle<GameObject> pauseDialogue;
  Handle<GameObject> gameOverDialogue;
  Handle<GameObject> congratulationsPanel;
  Handle<GameObject> _brake_IndicationArrows;

  Handle<Slider> _reverseParkingSlider;

  Handle<CanvasGroup> _onFootCanvas;
  Handle<GameObject> _onFootParent;
  Handle<GameObject> _onFootCharacter;
  Handle<GameObject> _onFootCam;
  Handle<GameObject> _onFootSwitchButton;

  // Trucks without and with a trailer, both indexed by the saved "SelectedVehicle".
  std::vector<Handle<GameObject>> truckArray;
  std::vector<Handle<GameObject>> truckTrailerArray;
  Handle<GameObject> _containerLifter;
  Handle<GameObject> _fireTruck;
  Handle<GameObject> _ambulance;
  Handle<GameObject> _foodVan;
  Handle<GameObject> _sedanCar01;
  Handle<GameObject> _sedanCar02;

  // One template and one starting time in seconds per level, index level - 1.
  std::vector<Handle<GameObject>> careerLevelsTemplates;
  std::vector<float> careerLevelTimer;
  std::vector<Handle<GameObject>> oilTankerLevelTemplates;
  std::vector<float> oilTankerLevelTimer;
  Handle<GameObject> openWorldGlobalTemplate;
  Handle<GameObject> freeLevelTemplate;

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

  // A setting (the vehicle used when no mode flag is set) that becomes the
  // template playerRef was made from.
  Handle<GameObject> currentPlayer;

  // --- state
  GameState currentState = GameState::isObjective;
  Handle<GameObject> playerRef;
  int currentTruck = 0;
  int careerlevel = 0;
  int oilTankerLevel = 0;
  int _deviceMemory = 0;
  // Seconds of game time since creation, from 1: drives the rain start.
  float counter = 1.0f;
  bool counterCheck = false;
  // A tenth of the seconds during which the static isGamePlay was true.
  float presentLevelTimer = 0.0f;
  int mins = 0;
  int secs = 0;
  std::string levelTime;
  std::string typeOfControl;
  bool IsAlreadyPaused = false;
  bool isLevelClear = false;
  bool isContorlDialgueOn = false;
  bool _cargoTrailer = false;
  bool _carTransporter = false;
  bool _ferrisLevel = false;
  bool _spawnCheck = false;
  bool isOnFootSwitched = false;
  Handle<MobileInput> mobileInputSystem;
  bool _reverseParking = false;
  Handle<Animator> currentAnim;
  Handle<RotateTyre> _rotateTyre;
  Handle<GameObject> OW_TemplateVarialble;

  // --- lifecycle
  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onApplicationPause(bool paused) override;

  // --- set-up, per-frame and instantiation
  // What moves with the player's vehicle: its controller's object, since a
  // truck with a trailer is a plain root holding both; null with no vehicle.
  Transform* playerBody() const;
  void DistanceCheck(bool check);
  void MapUI(float val, bool interact);
  Routine LevelsInstantiation(float delay);
  Routine VehicleInstantiation(float delay);
  void ManageVehicles();
  Routine StartTraffic(float delay);
  void OffStartLoadingPnel();
  bool InternetStatus();

  // --- pause, level clear, game over
  void pauseGame();
  void pauseElements(int action);
  void PauseTabsHandler(int number);
  Routine Congratulations_LevelClear();
  void LevelClear();
  void LevelProceeds();
  void ClearTabsHandler(int number);
  void levelClearMenu(int action);
  void gameOver();
  void FailedTabsHandler(int number);
  void gameOverMenu(int action);
  void DoubleReward();

  // --- input choice, engine, lights, camera blends, cut-scene, obstacle mode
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
  void skipCutScene();
  Routine SwitchToObstacleMode();
  Routine SwitchToGameplay();
  void ReverseAnimationPlay();
  void IncrementSlider();

  // --- walking on foot
  void SwitchToOnFoot();
  void SwitchToVehicleFunc();
  void InsideVehicleTrigger();
  void OutsideVehicleTrigger();

  static void reflect(TypeBuilder<GameControllerScript>& t);

 private:
  void ModeWiseChecks();
  // Sets the vehicle controller's input mode for typeOfControl and stores the
  // choice when it is one of the three known names.
  void applyControlChoice();
  bool steeringChosen() const;
  void showSteeringWheel(bool visible);
  void stopPlayerEngine();
  // Shows or hides a scene object setting; a missing one is logged with its
  // field name and the rest of the step goes on.
  void setShown(const Handle<GameObject>& target, bool on, const char* field);
  void setAllShown(const std::vector<Handle<GameObject>>& targets, bool on, const char* field);
  void showTab(const std::vector<Handle<GameObject>>& highlighters,
               const std::vector<Handle<GameObject>>& contexts, int number, const char* what);
  void setText(const Handle<Text>& target, const std::string& value, const char* field);
  // The level's starting time list and index for the current mode, or nullptr.
  std::vector<float>* levelTimerList(int& index);
  void reportOnce(bool& reported, const std::string& message);
  bool timerErrorReported_ = false;
  bool miniMapErrorReported_ = false;
  bool sliderErrorReported_ = false;

  // Where the controller meets the level object and the engine packages.
  void findMobileInput();
  bool levelWantsRain() const;
  bool levelWantsPlayerOn() const;
  // The level's spawn pose; false (logged) when the level has none.
  bool spawnPose(Pose& pose) const;
  void startTrafficSystem();
  void applyMasterVolume(float volume);
  void applyMusicVolume(float volume);
  void setInputMode(InputType choice);
  void startPlayerEngine();
  void enableMobileInput();
  void setMiniMapTarget();
  void setBlend(BlendStyle style);
  void hideCameraBlender(bool hide);
  void playCelebration();
  void releasePlayerVehicle();
  InputType lastChoice_ = InputType::TouchButtons;
  // The ad manager lives on from the boot scene; a scene started without it plays without ads.
  AdsCallerManager* ads();
  bool adsMissingReported_ = false;
};

}  // namespace lh
