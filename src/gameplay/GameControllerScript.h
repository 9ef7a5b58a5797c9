#pragma once
// The one controller of a career, oil-tanker, open-world or free gameplay scene:
// the level and truck it instantiates, and the operations the rest of the scene
// reaches through `instance`.
// What every mode's controller shares is GameplayController's; here are the
// modes' level keys, templates and vehicles. The level clear's progress lives in
// GameControllerScriptOutcomes.cpp; cut-scene skip, obstacle mode, reverse
// parking and walking on foot in GameControllerScriptControls.cpp; the reach
// into the level object, camera blender and effects in GameControllerScriptLinks.cpp.
#include <optional>
#include <string>
#include <vector>

#include "game/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/fx/Light.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Ui.h"

namespace lh {

class RotateTyre;

class GameControllerScript : public GameplayController {
  LH_COMPONENT(GameControllerScript)

 public:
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

  Handle<GameObject> cameraPivot;
  Handle<Light> directionalLight;
  Handle<ParticleSystem> _congratsPSEffects;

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
  Handle<GameObject> loadingOnFootPanel;
  Handle<GameObject> _brake_IndicationArrows;

  Handle<Slider> _reverseParkingSlider;

  Handle<CanvasGroup> _onFootCanvas;
  Handle<GameObject> _onFootParent;
  Handle<GameObject> _onFootCharacter;
  Handle<GameObject> _onFootCam;
  Handle<GameObject> _onFootSwitchButton;

  // The trucks of truckArray with a trailer; both are indexed by the saved "SelectedVehicle".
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

  // A setting (the vehicle used when no mode flag is set) that becomes the
  // template playerRef was made from.
  Handle<GameObject> currentPlayer;

  // --- state
  int careerlevel = 0;
  int oilTankerLevel = 0;
  // Rain has started; the counter of game time drives its start.
  bool counterCheck = false;
  bool isContorlDialgueOn = false;
  bool _cargoTrailer = false;
  bool _carTransporter = false;
  bool _ferrisLevel = false;
  bool isOnFootSwitched = false;
  bool _reverseParking = false;
  // A skip came while the level and its truck were still being placed; it is
  // carried out once they are.
  bool _skipPending = false;
  Handle<Animator> currentAnim;
  Handle<RotateTyre> _rotateTyre;
  Handle<GameObject> OW_TemplateVarialble;

  // --- lifecycle
  void start() override;
  void update() override;

  // --- instantiation
  Routine LevelsInstantiation(float delay);
  Routine VehicleInstantiation(float delay);
  void ManageVehicles();

  void LevelProceeds() override;

  // --- cut-scene, obstacle mode, reverse parking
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

 protected:
  bool& distanceRunning() override { return isGamePlay; }
  bool readSavedLevels() override;
  void modeSetUp() override { ModeWiseChecks(); }
  void afterCreation() override;
  std::vector<float>* levelTimerList(int& index) override;
  void playCelebration() override;
  std::optional<int> nextLevelScene() override;
  void undoLevelProgress() override;
  void onEngineStarted() override;
  void showControlDialogue(bool shown) override;
  GameObject* startingCutScene() override;
  TruckLights* lights() override;

 private:
  void ModeWiseChecks();
  // Where the controller meets the level object.
  bool levelWantsRain() const;
  bool levelWantsPlayerOn() const;
  // The level's spawn pose; false (logged) when the level has none.
  bool spawnPose(Pose& pose) const;
  void hideCameraBlender(bool hide);
  void releasePlayerVehicle();
};

}  // namespace lh
