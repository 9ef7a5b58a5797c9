/*
 * Sets up a small open world that mission tests drive by hand. The constructor registers types,
 * installs the vehicle module, clears three controller statics, builds and wires the objects, and
 * then runs one step. Tests next add templates with missionTemplate or hunt, put them into the
 * OpenWorldController's lists, call its methods and advance time. Templates and world objects live
 * in the fixture's engine, and the members are plain pointers into it.
 */
#pragma once
// The open world as its missions see it: the gameplay controller (never started,
// so only the parts missions touch are in play) with its minimap, controls and
// open-world content, two truck templates, the mission controller's panels, and
// the player's truck standing in the world.
#include <string>
#include <vector>

#include "game/SharedTypes.h"
#include "gameplay/GameControllerScript.h"
#include "openworld/MissionController.h"
#include "openworld/OpenWorldController.h"
#include "openworld/OpenWorldTypes.h"
#include "openworld/TreasureArray.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "support/Fixture.h"

namespace lh::test {

class MissionScene {
 public:
  MissionScene() {
    Engine& e = f.engine();
    registerPhysicsTypes(e.types());
    registerUiTypes(e.types());
    registerMinimapTypes(e.types());
    registerVehicleControllerTypes(e.types());
    registerOpenWorldTypes(e.types());
    registerSharedTypes(e.types());
    f.registerType<GameControllerScript>();
    f.registerType<ChaseCamera>();
    installVehicle(e);
    // Statics outlive a test.
    GameControllerScript::instance.reset();
    OpenWorldController::instance.reset();
    MissionController::instance.reset();

    GameObject& gcObject = f.object("GameController");
    // Inactive before the component is added, so the controller is never started; the static is
    // therefore set by hand.
    gcObject.setActive(false);
    gc = &gcObject.addComponent<GameControllerScript>();
    gc->openWorldMode = true;
    GameControllerScript::instance = gc;
    GameObject& ui = f.object("UI");
    miniMap = &f.object("MiniMap", &ui).addComponent<Minimap>();
    miniMapUI = &f.object("MiniMapUI", &ui).addComponent<CanvasGroup>();
    gc->_miniMap = miniMap;
    gc->_miniMapUI = miniMapUI;
    controls = &f.object("Controls", &ui);
    gc->canvasController = controls;
    openWorldContent = &f.object("OpenWorldContent");
    gc->OW_TemplateVarialble = openWorldContent;
    // Two entries in each list make 0 and 1 the valid values of currentTruck, and the distinct
    // names let a test tell which template a copy came from.
    gc->truckArray = {&truckTemplate("Truck0"), &truckTemplate("Truck1")};
    gc->truckTrailerArray = {&truckTemplate("TrailerTruck0"), &truckTemplate("TrailerTruck1")};
    gc->_containerLifter = &truckTemplate("ContainerLifter");
    gc->playerRef = e.instantiate(*gc->truckArray[0], Pose{Vec3(0.0f), kIdentity});
    camera = &f.object("Camera").addComponent<ChaseCamera>();
    // Both camera values differ from what a completed mission leaves behind, automatic change off
    // and third person, so a test can see whether the camera was touched.
    camera->autoChangeCamera = true;
    camera->cameraMode = CameraMode::Cockpit;

    GameObject& owObject = f.object("OpenWorld");
    ow = &owObject.addComponent<OpenWorldController>();
    ow->oWLoadingPanel = &panel("LoadingPanel", ui);
    ow->missionTriggerPanel = &panel("MissionTriggerPanel", ui);
    ow->titleText = &f.object("Title", &ui).addComponent<Text>();
    ow->contextText = &f.object("Context", &ui).addComponent<Text>();
    ow->icon = &f.object("Icon", &ui).addComponent<Image>();
    ow->treasureCountSubPanel = &panel("TreasureCount", ui);
    ow->treasureCountText = &f.object("TreasureCountText", &ui).addComponent<Text>();
    ow->exitMission = &panel("ExitMission", ui);
    ow->confettiEffect = &panel("Confetti", ui);
    ow->coinsAttractionParent = &panel("CoinsAttraction", ui);
    ow->coinsText = &f.object("CoinsText", &ui).addComponent<Text>();
    resetPoint = &f.object("ResetPoint");
    // Away from the origin and from the tests' mission spawn points, so finding a truck here
    // proves that it was brought back.
    resetPoint->transform().setPosition(Vec3(100.0f, 0.0f, -50.0f));
    ow->resetPoint = &resetPoint->transform();
    // Gives the new objects a first frame before the test body acts on them.
    f.step();
  }

  // A truck template: a body that gravity leaves alone and a player vehicle controller.
  GameObject& truckTemplate(const std::string& name) {
    GameObject& t = f.engine().defineTemplate(name);
    // The scene has no ground, so a falling truck would break the exact position checks made
    // seconds after a spawn.
    t.addComponent<Rigidbody>().setUseGravity(false);
    t.addComponent<VehicleController>();
    return t;
  }

  // A mission template whose controller spawns its vehicle at `at` with one flag set.
  GameObject& missionTemplate(const std::string& name, bool MissionController::*flag, Vec3 at = Vec3(10.0f, 0.0f, 20.0f)) {
    // The spawn point is a child of the template, so a copy of the mission brings its own. A null
    // flag leaves all flags unset, for the mission that uses its own vehicle.
    GameObject& m = f.engine().defineTemplate(name);
    GameObject& spawn = f.engine().createObject("Spawn", &m);
    spawn.transform().setPosition(at);
    auto& mc = m.addComponent<MissionController>();
    mc._spawnPoint = &spawn.transform();
    if (flag) mc.*flag = true;
    return m;
  }

  // Makes two things: a record object in the world and the mission template it refers to. The
  // template gets the plain name, so a running hunt is called "HuntB(Clone)", not after the
  // record. The target is text and appears after the slash in the counter, as in "0 / 5".
  TreasureArray& hunt(const std::string& name, const std::string& target) {
    GameObject& holder = f.object(name + "Record");
    auto& record = holder.addComponent<TreasureArray>();
    record.treasureTemplate = &missionTemplate(name, &MissionController::truck);
    record.treasureCountTarget = target;
    return record;
  }

  // Starts hidden, so a panel found active was switched on by the code under test or by the test
  // itself.
  GameObject& panel(const std::string& name, GameObject& parent) {
    GameObject& p = f.object(name, &parent);
    p.setActive(false);
    return p;
  }

  VehicleController* activeVehicle() { return f.engine().module<VehicleRegistry>()->activeVehicle(); }
  int saved(const char* key) { return f.engine().save().getInt(key); }

  // Holds the engine that the pointers below lead into. They own nothing and dangle once their
  // object is destroyed, so tests follow replaced trucks with handles instead.
  Fixture f;
  GameControllerScript* gc = nullptr;
  Minimap* miniMap = nullptr;
  CanvasGroup* miniMapUI = nullptr;
  GameObject* controls = nullptr;
  GameObject* openWorldContent = nullptr;
  ChaseCamera* camera = nullptr;
  OpenWorldController* ow = nullptr;
  GameObject* resetPoint = nullptr;
};

}  // namespace lh::test
