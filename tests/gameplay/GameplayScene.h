/*
 * Builds a complete gameplay scene in memory and gives tests short ways to drive and inspect it.
 * The constructor registers types, installs modules, resets statics and defines templates, while
 * the scene itself is built only when load() runs. Options baked into templates must therefore be
 * passed to the constructor, whereas the public vectors and flags can be changed until load().
 * After that, instantiateLevel() adds the level and vehicle, and tests look up panels by the names
 * given to them in buildGameplay.
 */
#pragma once
// A small gameplay scene built in code: the controller with its panels, texts,
// sliders and tabs as child objects, the level and vehicle templates defined in
// code, a menu and an environment scene in the build list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boot/BootTypes.h"
#include "boot/LoadBar.h"
#include "game/SaveKeys.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelController.h"
#include "objectives/ObjectivesTypes.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/fx/FxSystem.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "support/Fixture.h"

namespace lh::test {

enum class Mode { Career, OilTanker, OpenWorld, Free, None };

// Gives readable text for test messages; these are not the strings stored under the mode key. The
// final return covers a value outside the enum.
inline const char* modeName(Mode m) {
  switch (m) {
    case Mode::Career: return "career";
    case Mode::OilTanker: return "oil tanker";
    case Mode::OpenWorld: return "open world";
    case Mode::Free: return "free";
    case Mode::None: return "no mode";
  }
  return "?";
}

// Copied into every level template by the constructor, so changing an option later has no effect
// on the scene.
struct LevelOptions {
  bool isPlayerOn = true;
  bool isRainStart = false;
  bool isTrafficOn = false;
  bool isOnFootOn = false;
};

// Build indices of the scenes the controller loads.
inline constexpr int kMenuScene = 1;
// These indices must match the order of the build list in the constructor: Boot 0, Menu 1,
// Gameplay 2, Environment 3.
inline constexpr int kGameplayScene = 2;

class GameplayScene {
 public:
  // These counts size the templates, the controller's lists and the default timers together, so
  // level n is found at index n - 1 in each of them.
  static constexpr int kCareerLevels = 16;
  static constexpr int kOilTankerLevels = 17;
  static constexpr int kTrucks = 3;

  // Types are registered and modules installed before any template is defined, since the templates
  // already create components of those types.
  explicit GameplayScene(Mode mode = Mode::Career, LevelOptions level = {}) : mode_(mode), level_(level) {
    TypeRegistry& types = f.engine().types();
    registerUiTypes(types);
    registerAudioTypes(types);
    registerCameraTypes(types);
    registerMinimapTypes(types);
    registerFxTypes(types);
    registerObjectivesTypes(types);
    registerGameplayTypes(types);
    registerBootTypes(types);
    registerVehicleControllerTypes(types);
    registerPhysicsTypes(types);
    installAudio(f.engine());
    installVehicle(f.engine());
    installTraffic(f.engine());
    if (TrafficSystem* traffic = f.engine().module<TrafficSystem>()) traffic->carCount = 2;
    // Statics outlive scenes, and so outlive a test.
    GameControllerScript::instance.reset();
    // A skipCheck left true by one test would turn the first skip of the next into a no-op.
    GameControllerScript::isGamePlay = false;
    GameControllerScript::skipCheck = false;
    LevelController::instance.reset();
    CutscenesHandler::instance.reset();
    defineTemplates();
    // The builders run at load time, not here. The gameplay one captures this, so the object must
    // stay at the same address for as long as the scene can be loaded.
    f.engine().scenes().setBuildList({
        {"Boot", [](Engine& e, Scene& s) { e.createObjectIn(s, "BootRoot"); return true; }},
        {"Menu", [](Engine& e, Scene& s) { e.createObjectIn(s, "MenuRoot"); return true; }},
        {"Gameplay", [this](Engine& e, Scene& s) { return buildGameplay(e, s); }},
        {"Environment", [](Engine& e, Scene& s) { e.createObjectIn(s, "EnvironmentRoot"); return true; }},
    });
  }

  SaveStore& save() { return f.engine().save(); }

  // Loads the gameplay scene and runs its first frame.
  GameControllerScript& load() {
    f.engine().scenes().loadScene(kGameplayScene);
    f.step();
    GameControllerScript* gc = GameControllerScript::instance.get();
    // Throwing here stops a test at the real cause instead of letting it dereference an empty
    // instance later.
    if (!gc) throw std::runtime_error("the gameplay controller did not start");
    return *gc;
  }
  GameControllerScript& gc() { return *GameControllerScript::instance; }

  // The loading screen's part of a level run: the level 0.5 s later, the vehicle a frame after.
  void instantiateLevel() {
    // The routine waits 0.5 s, and advancing 0.6 s leaves 0.1 s for the frame in which the vehicle
    // follows. Tests that use playerRef call this first.
    gc().startRoutine(gc().LevelsInstantiation(0.5f));
    f.advance(0.6);
  }

  // The name may be a path, such as mobileInput/steeringWheel. An unknown name throws, so a
  // misspelling cannot pass for a hidden panel.
  GameObject& child(const std::string& name) {
    GameObject* go = gc().gameObject().find(name);
    if (!go) throw std::runtime_error("no child " + name);
    return *go;
  }
  // Reads the object's own flag, so an object counts as shown even when its parent is off.
  bool shown(const std::string& name) { return child(name).activeSelf(); }
  std::string text(const std::string& name) {
    const Text* t = child(name).getComponent<Text>();
    // A missing Text gives a message instead of null, so a failed comparison names the object.
    return t ? t->text : "<no text on " + name + ">";
  }
  int activeScene() { return f.engine().scenes().activeSceneBuildIndex(); }
  bool trafficStarted() {
    // Without a traffic module the answer is simply false.
    const TrafficSystem* traffic = f.engine().module<TrafficSystem>();
    return traffic && traffic->started();
  }
  VehicleRegistry& vehicles() {
    VehicleRegistry* v = f.engine().module<VehicleRegistry>();
    if (!v) throw std::runtime_error("no vehicle registry installed");
    return *v;
  }
  VehicleController* playerVehicle() {
    GameObject* p = gc().playerRef.get();
    // Searches below playerRef because the controller sits on the Body child, not on the root.
    // Inactive objects are included, and the result is null while there is no player.
    return p ? p->getComponentInChildren<VehicleController>(true) : nullptr;
  }
  GameObject& steeringWheel() { return child("mobileInput/steeringWheel"); }

  // Brings a fresh scene into the playing state, the way the engine button does.
  void startPlaying() {
    // The state is then set directly, without toggleEngine, so this also works when no vehicle has
    // been instantiated; it starts no engine.
    gc().switchToPlayMode();
    gc().currentState = GameControllerScript::GameState::isGamePlay;
  }

  Fixture f;

  // Set before load().
  std::vector<float> careerTimers = std::vector<float>(kCareerLevels, 300.0f);
  // Both timer lists are copied into the controller when the scene is built, so later changes do
  // not reach it.
  std::vector<float> oilTankerTimers = std::vector<float>(kOilTankerLevels, 300.0f);
  // Levels whose entry in the oil-tanker template list is left empty.
  std::vector<int> oilTankerLevelsMissing;
  // Sets the length of all six tab lists at once, keeping each highlighter paired with its
  // context.
  int tabs = 3;
  // Gives the start-up panel its loading-screen behaviour, which drives the run's first seconds.
  bool withLoadingScreen = false;

 private:
  void defineTemplates() {
    Engine& e = f.engine();
    auto vehicle = [&](const std::string& name) {
      // The root is an empty parent and the truck is built as its Body child. Driving moves the
      // body and not the root, so code that follows a vehicle has to use the child.
      GameObject& root = e.defineTemplate(name);
      buildTruck(e, "Body", Pose{}, TruckSpec{}, &root);
    };
    for (int i = 0; i < kTrucks; ++i) {
      vehicle("Truck" + std::to_string(i));
      vehicle("TruckTrailer" + std::to_string(i));
    }
    for (const char* n : {"ContainerLifter", "FireTruck", "Ambulance", "FoodVan", "Sedan01", "Sedan02", "DefaultPlayer"})
      vehicle(n);
    auto level = [&](const std::string& name) {
      GameObject& root = e.defineTemplate(name);
      root.transform().setPosition(Vec3(0.0f, 0.0f, 0.0f));
      GameObject& spawn = e.createObject("Spawn", &root);
      // The spawn point lies away from the level's origin, so a vehicle placed there can be told
      // from one left at zero.
      spawn.transform().setPosition(Vec3(10.0f, 0.5f, -20.0f));
      GameObject& elements = e.createObject("Elements", &root);
      GameObject& checkpoints = e.createObject("CheckPoints", &root);
      auto& lc = root.addComponent<LevelController>();
      // Links are stored as pointers to the template's own children, so the children are created
      // before the component is wired.
      lc._spawnPoint = &spawn.transform();
      lc._levelElements = &elements.transform();
      lc._checkPointsManager = &checkpoints;
      lc.isPlayerOn = level_.isPlayerOn;
      lc.isRainStart = level_.isRainStart;
      lc.isTrafficOn = level_.isTrafficOn;
      lc.isOnFootOn = level_.isOnFootOn;
    };
    for (int i = 1; i <= kCareerLevels; ++i) level("Career" + std::to_string(i));
    for (int i = 1; i <= kOilTankerLevels; ++i) level("OilTanker" + std::to_string(i));
    level("OpenWorld");
    level("Free");
  }

  bool buildGameplay(Engine& e, Scene& s) {
    // A closed loop of road for the traffic.
    GameObject& road = e.createObjectIn(s, "Road");
    for (int i = 0; i < 4; ++i) {
      GameObject& point = e.createObject("Point" + std::to_string(i), &road);
      // The four points are the corners of a 200 by 200 square, in order (0, 0), (200, 0), (200,
      // 200) and (0, 200) in x and z.
      point.transform().setPosition(Vec3(i == 1 || i == 2 ? 200.0f : 0.0f, 0.0f, i >= 2 ? 200.0f : 0.0f));
    }
    auto& lane = road.addComponent<TrafficLane>();
    // The lane is its own successor, so a car that reaches the last point carries on at the first
    // and never runs out of road.
    lane.next.push_back(&lane);

    GameObject& root = e.createObjectIn(s, "GameController");
    auto& gc = root.addComponent<GameControllerScript>();
    // At most one of the four flags is true; Mode::None leaves them all false.
    gc.careerMode = mode_ == Mode::Career;
    gc.oilTankerMode = mode_ == Mode::OilTanker;
    gc.openWorldMode = mode_ == Mode::OpenWorld;
    gc.freeMode = mode_ == Mode::Free;
    gc.environment = "Environment";

    // Creates a child under the controller, hidden unless asked otherwise. Tests find it by this
    // name, so each name has to match the field it is assigned to.
    auto panel = [&](const std::string& name, bool active = false) -> GameObject& {
      GameObject& go = e.createObject(name, &root);
      go.setActive(active);
      return go;
    };
    gc.canvasController = &panel("canvasController", true);
    gc.engineStart = &panel("engineStart");
    gc.reverseParkingPanel = &panel("reverseParkingPanel");
    gc.controlDialogue = &panel("controlDialogue");
    gc.avoidCollisionPanel = &panel("avoidCollisionPanel");
    GameObject& loading = panel("StartLoadingPanel");
    gc.StartLoadingPanel = &loading;
    // The panel is still inactive here, so the bar gets its controller before it can run.
    if (withLoadingScreen) {
      auto& bar = loading.addComponent<LoadBar>();
      bar.isGamePlay = true;
      bar._gameController = &gc;
    }
    gc.loadingOnFootPanel = &panel("loadingOnFootPanel");
    gc.levelClearDialogue = &panel("levelClearDialogue");
    gc.pauseDialogue = &panel("pauseDialogue");
    gc.gameOverDialogue = &panel("gameOverDialogue");
    gc.congratulationsPanel = &panel("congratulationsPanel");
    gc.cameraObj = &panel("cameraObj", true);
    gc.buttonsSelected = &panel("buttonsSelected");
    gc.steeringSelected = &panel("steeringSelected");
    gc.tiltSelected = &panel("tiltSelected");
    gc._onFootSwitchButton = &panel("_onFootSwitchButton");
    gc._onFootParent = &panel("_onFootParent");
    gc._onFootCharacter = &panel("_onFootCharacter");
    gc._onFootCam = &panel("_onFootCam");
    // The field holds the CanvasGroup while shown() looks at the object that carries it, so alpha
    // and active state can be checked separately.
    gc._onFootCanvas = &panel("_onFootCanvas").addComponent<CanvasGroup>();
    for (int i = 0; i < 2; ++i) gc.controls.push_back(&panel("control" + std::to_string(i), true));
    for (int i = 0; i < tabs; ++i) {
      // Each pair joins one controller list with a name prefix, so a pass with i = 0 adds
      // pauseHi0, pauseCx0, clearHi0 and so on, one to each list.
      for (auto [list, prefix] : {std::pair{&gc.pauseTab_Highlighter, "pauseHi"}, {&gc.pauseTab_Context, "pauseCx"},
                                  {&gc.clearTab_Highlighter, "clearHi"}, {&gc.clearTab_Context, "clearCx"},
                                  {&gc.failedTab_Highlighter, "failedHi"}, {&gc.failedTab_Context, "failedCx"}})
        list->push_back(&panel(prefix + std::to_string(i), true));
    }
    // Text panels start active and are returned as handles, ready to be stored in the controller's
    // fields.
    auto text = [&](const std::string& name) { return Handle<Text>(panel(name, true).addComponent<Text>()); };
    gc.clearGameTime = text("clearGameTime");
    gc.clearReward = text("clearReward");
    gc.clearDistance = text("clearDistance");
    gc.clearTotalReward = text("clearTotalReward");
    gc.failedGameTime = text("failedGameTime");
    gc.failedReward = text("failedReward");
    gc.failedDistance = text("failedDistance");
    gc.failedTotalReward = text("failedTotalReward");
    gc.soundSlider = &panel("soundSlider", true).addComponent<Slider>();
    gc.musicSlider = &panel("musicSlider", true).addComponent<Slider>();
    gc._reverseParkingSlider = &panel("reverseSlider", true).addComponent<Slider>();
    gc._miniMapUI = &panel("miniMapUI", true).addComponent<CanvasGroup>();
    gc._miniMap = &panel("miniMap", true).addComponent<Minimap>();
    GameObject& input = panel("mobileInput", true);
    auto& mobile = input.addComponent<MobileInput>();
    // The wheel is a child of the input panel, which is why steeringWheel() looks it up by a path.
    mobile.steeringWheelObject = &e.createObject("steeringWheel", &input);
    gc._cameraBlender = &panel("cameraBlender", true).addComponent<CameraBlender>();
    GameObject& music = panel("music", true);
    auto& src = music.addComponent<AudioSource>();
    // The source sits on an active object, so automatic playback is turned off and music has to be
    // started by a call.
    src.playOnAwake = false;
    src.clip = "music";
    gc.gamePlayMusic = &src;
    gc._congratsPSEffects = &panel("celebration", true).addComponent<ParticleSystem>();

    // Both arrays are filled in the same pass, so one index gives a truck and its trailer version.
    for (int i = 0; i < kTrucks; ++i) {
      gc.truckArray.push_back(e.findTemplate("Truck" + std::to_string(i)));
      gc.truckTrailerArray.push_back(e.findTemplate("TruckTrailer" + std::to_string(i)));
    }
    gc._containerLifter = e.findTemplate("ContainerLifter");
    gc._fireTruck = e.findTemplate("FireTruck");
    gc._ambulance = e.findTemplate("Ambulance");
    gc._foodVan = e.findTemplate("FoodVan");
    gc._sedanCar01 = e.findTemplate("Sedan01");
    gc._sedanCar02 = e.findTemplate("Sedan02");
    gc.currentPlayer = e.findTemplate("DefaultPlayer");
    for (int i = 1; i <= kCareerLevels; ++i) gc.careerLevelsTemplates.push_back(e.findTemplate("Career" + std::to_string(i)));
    for (int i = 1; i <= kOilTankerLevels; ++i) {
      const bool missing = std::find(oilTankerLevelsMissing.begin(), oilTankerLevelsMissing.end(), i) != oilTankerLevelsMissing.end();
      // A missing level is stored as null instead of being skipped, so later levels keep their
      // places: with level 5 missing, index 4 is null and level 6 is still at index 5.
      gc.oilTankerLevelTemplates.push_back(missing ? nullptr : e.findTemplate("OilTanker" + std::to_string(i)));
    }
    gc.openWorldGlobalTemplate = e.findTemplate("OpenWorld");
    gc.freeLevelTemplate = e.findTemplate("Free");
    gc.careerLevelTimer = careerTimers;
    gc.oilTankerLevelTimer = oilTankerTimers;
    return true;
  }

  // Read by the constructor body for the templates and again by buildGameplay for the mode flags,
  // so they are kept for the life of the scene.
  Mode mode_;
  LevelOptions level_;
};

}  // namespace lh::test
