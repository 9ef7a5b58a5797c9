#pragma once
// A small driving scene built in code for the objective behaviours: a flat
// ground, a truck on real physics, the gameplay controller with its panels
// (published but never started, so its own start-up stays out of the way),
// the level object, and the scene's stop service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/SaveKeys.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelController.h"
#include "objectives/ObjectivesTypes.h"
#include "objectives/StopHere.h"
#include "objectives/StopPlayer.h"
#include "objectives/VehicleManager.h"
#include "objectives/checkPointsManager.h"
#include "openworld/MissionController.h"
#include "openworld/OpenWorldController.h"
#include "operations/LifterController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "support/Fixture.h"
#include "vehicle/CruiseController.h"
#include "vehicle/SideMirrorController.h"

namespace lh::test {

class ObjectivesFixture : public ::testing::Test {
 protected:
  using GameState = GameControllerScript::GameState;

  ObjectivesFixture() {
    Engine& e = f.engine();
    registerPhysicsTypes(e.types());
    registerVehicleControllerTypes(e.types());
    registerObjectivesTypes(e.types());
    registerGameplayTypes(e.types());
    f.registerType<GameControllerScript>();
    // The behaviours of later packages the objectives call into.
    f.registerType<LifterController>();
    f.registerType<OpenWorldController>();
    f.registerType<MissionController>();
    f.registerType<CruiseController>();
    f.registerType<SideMirrorController>();
    installVehicle(e);
    installTweens(e);
    installAnimation(e);
    installAudio(e);
    // Statics outlive scenes, and so outlive a test.
    GameControllerScript::instance.reset();
    GameControllerScript::skipCheck = false;
    GameControllerScript::isGamePlay = false;
    LevelController::instance.reset();
    CutscenesHandler::instance.reset();
    StopPlayer::instance.reset();
    StopHere::instance.reset();
    VehicleManager::instance.reset();
    checkPointsManager::instance.reset();
    LifterController::instance.reset();
    OpenWorldController::instance.reset();
    MissionController::instance.reset();
    CruiseController::instance.reset();
    SideMirrorController::instance.reset();
    checkPointsManager::checkPointTriggered = false;

    GameObject& ground = f.object("Ground");
    auto& box = ground.addComponent<BoxCollider>();
    box.setCenter(Vec3(0.0f, -0.5f, 0.0f));
    box.setSize(Vec3(400.0f, 1.0f, 400.0f));
    f.object("StopPlayer").addComponent<StopPlayer>();
  }

  // A panel of the controller, hidden unless told.
  GameObject& panel(GameObject& root, const std::string& name, bool active = false) {
    GameObject& go = f.object(name, &root);
    go.setActive(active);
    return go;
  }

  // A hook lifter with its two buttons and hints, as its panel holds them.
  LifterController& lifterOn(GameObject& host) {
    auto& l = host.addComponent<LifterController>();
    l._liftUpButton = f.object("LiftUp", &host).addComponent<CanvasGroup>();
    l._liftDownButton = f.object("LiftDown", &host).addComponent<CanvasGroup>();
    l._upPointOut = f.object("UpHint", &host);
    l._downPointOut = f.object("DownHint", &host);
    // Published as when its panel first opens; the panels here hang under a
    // controller that never starts.
    LifterController::instance = l;
    return l;
  }
  // The lifter has handed the player the lower button, and only that one.
  static bool loweringHandedOver(const LifterController& l) {
    return l._liftDownButton->interactable && !l._liftUpButton->interactable && l._downPointOut->activeSelf() &&
           !l._upPointOut->activeSelf();
  }

  // Cruise control with the few controls it dims and paints.
  CruiseController& cruiseControl() {
    GameObject& go = f.object("Cruise");
    go.setActive(false);
    auto& c = go.addComponent<CruiseController>();
    GameObject& accel = f.object("CruiseAccelerator", &go);
    accel.addComponent<TouchButton>();
    c.accelCanvasGroup = accel.addComponent<CanvasGroup>();
    c.rightButtonCanvasGroup = f.object("CruiseRight", &go).addComponent<CanvasGroup>();
    c.leftButtonCanvasGroup = f.object("CruiseLeft", &go).addComponent<CanvasGroup>();
    c.steeringCanvasGroup = f.object("CruiseWheel", &go).addComponent<CanvasGroup>();
    c.cruiseSubPanel = f.object("CruisePanel", &go);
    c.cruiseButtonIcon = f.object("CruiseIcon", &go).addComponent<Image>();
    c.cruiseIgnitionIcon = f.object("IgnitionIcon", &go).addComponent<Image>();
    c.cruiseSpeedText = f.object("CruiseSpeed", &go).addComponent<Text>();
    go.setActive(true);
    return c;
  }

  GameControllerScript& controller() {
    GameObject& root = f.object("GameController");
    root.setActive(false);
    auto& gc = root.addComponent<GameControllerScript>();
    gc.careerMode = true;
    gc.canvasController = panel(root, "canvasController", true);
    gc.cameraObj = panel(root, "cameraObj", true);
    gc.cameraPivot = panel(root, "cameraPivot", true);
    for (auto [field, name] : {std::pair{&GameControllerScript::lifterPanel, "lifterPanel"},
                               {&GameControllerScript::cargoPanel, "cargoPanel"},
                               {&GameControllerScript::forkLifterPanel, "forkLifterPanel"},
                               {&GameControllerScript::fireTankerPanel, "fireTankerPanel"},
                               {&GameControllerScript::excavatorPanel, "excavatorPanel"},
                               {&GameControllerScript::carTransporterPanel, "carTransporterPanel"},
                               {&GameControllerScript::foodVanPanel, "foodVanPanel"},
                               {&GameControllerScript::avoidCollisionPanel, "avoidCollisionPanel"},
                               {&GameControllerScript::engineStart, "engineStart"},
                               {&GameControllerScript::congratulationsPanel, "congratulationsPanel"},
                               {&GameControllerScript::levelClearDialogue, "levelClearDialogue"},
                               {&GameControllerScript::gameOverDialogue, "gameOverDialogue"},
                               {&GameControllerScript::loadingOnFootPanel, "loadingOnFootPanel"},
                               {&GameControllerScript::reverseParkingPanel, "reverseParkingPanel"}})
      gc.*field = panel(root, name);
    gc._cameraBlender = panel(root, "cameraBlender", true).addComponent<CameraBlender>();
    gc._miniMapUI = panel(root, "miniMapUI", true).addComponent<CanvasGroup>();
    gc._congratsPSEffects = panel(root, "celebration", true).addComponent<ParticleSystem>();
    gc.currentState = GameState::isGamePlay;
    GameControllerScript::instance = gc;
    return gc;
  }
  bool shown(const char* name) {
    GameObject* go = GameControllerScript::instance->gameObject().find(name);
    if (!go) throw std::runtime_error(std::string("no panel ") + name);
    return go->activeSelf();
  }

  // The level object, published by hand and never started.
  LevelController& level() {
    GameObject& go = f.object("Level");
    go.setActive(false);
    auto& lc = go.addComponent<LevelController>();
    lc._levelElements = f.object("LevelElements", &go).transform();
    LevelController::instance = lc;
    return lc;
  }

  // The player's truck standing on the ground, made the controller's playerRef
  // when there is one.
  GameObject& truck(Vec3 at = Vec3(0.0f, 1.0f, 0.0f)) {
    GameObject& t = buildTruck(f.engine(), "Truck", Pose{at, kIdentity});
    if (GameControllerScript* gc = GameControllerScript::instance.get()) gc->playerRef = t;
    return t;
  }
  template <class T>
  static T& need(T* p, const char* what) {
    if (!p) throw std::runtime_error(std::string("missing ") + what);
    return *p;
  }
  VehicleController& vehicle(GameObject& t) { return need(t.getComponent<VehicleController>(), "vehicle controller"); }
  Rigidbody& body(GameObject& t) { return need(t.getComponent<Rigidbody>(), "rigid body"); }

  // A trigger box, tagged, with its own object.
  GameObject& volume(const std::string& name, const std::string& tag, Vec3 at, Vec3 size = Vec3(6.0f, 4.0f, 12.0f)) {
    GameObject& go = f.object(name);
    go.setTag(tag);
    go.transform().setPosition(at);
    auto& box = go.addComponent<BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return go;
  }

  GameObject& pose(const std::string& name, Vec3 at, float yawDegrees = 0.0f, GameObject* parent = nullptr) {
    GameObject& go = f.object(name, parent);
    go.transform().setPositionAndRotation(at, quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f)));
    return go;
  }

  // Moves a truck that code holds still: out of every volume, or to a spot.
  void teleport(GameObject& t, Vec3 at) {
    t.transform().setPosition(at);
    f.step(2);
  }

  // Steps frame by frame until the condition holds; false after the limit.
  template <class Pred>
  bool stepUntil(Pred pred, double limitSeconds = 5.0) {
    const double end = f.now() + limitSeconds;
    while (!pred()) {
      if (f.now() > end) return false;
      f.step();
    }
    return true;
  }

  Fixture f;
};

}  // namespace lh::test
