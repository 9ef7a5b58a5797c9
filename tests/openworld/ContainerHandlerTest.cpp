/*
 * Plays a whole container delivery: the lifter's hook is lowered onto a container, the lifter
 * carries it to the drop area, and the drop hands the cameras and panels back and completes the
 * level or the mission. ContainerScene wires up the objects for one of the two modes, and the
 * tests drive it in a fixed order, lowerOntoContainer first and then driveTo. Career and
 * open-world drops differ in who ends up holding the container and in which completion follows.
 * Further tests take out one part at a time or reach the operations by name, as content does.
 */
#include "openworld/ContainerHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/SaveKeys.h"
#include "game/SharedTypes.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelController.h"
#include "objectives/Destination.h"
#include "objectives/ObjectivesTypes.h"
#include "objectives/VehicleManager.h"
#include "openworld/OpenWorldController.h"
#include "openworld/OpenWorldTypes.h"
#include "operations/LifterController.h"
#include "operations/OperationsTypes.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraTypes.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

enum class Mode { Career, OpenWorld };

// Flattens the captured log to one line per entry, so a failed expectation shows what was logged.
std::string logText(const LogCapture& log) {
  std::string out;
  for (const LogLine& line : log.lines()) out += std::string(toString(line.level)) + ": " + line.text + "\n";
  return out;
}

// A container on its pick-up spot, the lifter (a kinematic body with its front
// hook, a trigger, 3 m above its base and 3 m ahead) beside it, the drop area
// 20 m down the road, and the gameplay controller with its lifter panel open,
// never started so that only the parts the container touches are in play.
class ContainerScene {
 public:
  explicit ContainerScene(Mode mode) {
    Engine& e = f.engine();
    registerPhysicsTypes(e.types());
    registerUiTypes(e.types());
    registerCameraTypes(e.types());
    registerFxTypes(e.types());
    registerObjectivesTypes(e.types());
    registerGameplayTypes(e.types());
    registerOperationsTypes(e.types());
    registerOpenWorldTypes(e.types());
    registerSharedTypes(e.types());
    f.registerType<GameControllerScript>();
    f.registerType<OpenWorldController>();
    // Cleared so that a scene that adds no open-world controller finds none, even when an earlier
    // test had one.
    OpenWorldController::instance.reset();
    installPhysics(e);
    installFx(e);
    // Statics outlive a test.
    GameControllerScript::instance.reset();
    LevelController::instance.reset();
    VehicleManager::instance.reset();
    LifterController::instance.reset();

    GameObject& gcObject = f.object("GameController");
    // Inactive before the component is added, which keeps the controller from starting. Its static
    // instance therefore has to be set by hand further down, and the level is treated the same
    // way.
    gcObject.setActive(false);
    gc = &gcObject.addComponent<GameControllerScript>();
    gc->careerMode = mode == Mode::Career;
    gc->openWorldMode = mode == Mode::OpenWorld;
    gc->currentState = GameControllerScript::GameState::isGamePlay;
    ui = &f.object("UI");
    cameraObj = &f.object("MainCamera", ui);
    // The main camera starts off while the lifter's camera starts on, the reverse of the state
    // expected after a drop, so the switch can be seen.
    cameraObj->setActive(false);
    congratulationsPanel = &f.object("CongratulationsPanel", ui);
    congratulationsPanel->setActive(false);
    gc->cameraObj = cameraObj;
    gc->congratulationsPanel = congratulationsPanel;
    blender = &f.object("Blender", ui).addComponent<CameraBlender>();
    // Starts with a blend other than HardOut, so a later HardOut must come from the drop.
    blender->defaultBlend = BlendStyle::EaseInOut;
    gc->_cameraBlender = blender;
    impulse = &f.object("Impulse", ui).addComponent<FeedbackPlayer>();
    gc->impulse = impulse;
    auto& confetti = f.object("Confetti", ui).addComponent<ParticleSystem>();
    confetti.playOnAwake = false;
    gc->_congratsPSEffects = &confetti;
    GameControllerScript::instance = gc;

    lifter = &f.object("Lifter");
    auto& body = lifter->addComponent<Rigidbody>();
    // A kinematic body stays where the test puts it; with gravity acting on it the lifter would
    // move between steps.
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& chassis = lifter->addComponent<BoxCollider>();
    chassis.setCenter(Vec3(0.0f, 0.5f, 0.0f));
    chassis.setSize(Vec3(2.0f, 1.0f, 2.0f));
    hook = &f.object("FrontHook", lifter);
    hook->setTag("FrontHook");
    // The hook box is 0.2 high, so its underside starts at 3.0 - 0.1 = 2.9. The container's top is
    // at 1.0 + 0.5 = 1.5, which leaves 1.4 to lower before they touch.
    hook->transform().setLocalPosition(Vec3(0.0f, 3.0f, 3.0f));
    auto& hookBox = hook->addComponent<BoxCollider>();
    hookBox.setTrigger(true);
    hookBox.setSize(Vec3(1.0f, 0.2f, 1.0f));
    lifterCam = &f.object("LifterCam", lifter);
    manager = &lifter->addComponent<VehicleManager>();
    manager->_frontHook = hook;
    manager->_lifterCam = lifterCam;

    dropArea = &f.object("DropArea");
    dropArea->setTag("DropContainer");
    // The area covers z from 18 to 22. With the hook 3 ahead of the lifter, a lifter at z = 17
    // puts the container at z = 20, in the middle of it.
    dropArea->transform().setPosition(Vec3(0.0f, 1.5f, 20.0f));
    auto& dropBox = dropArea->addComponent<BoxCollider>();
    dropBox.setTrigger(true);
    dropBox.setSize(Vec3(4.0f, 4.0f, 4.0f));

    GameObject& levelObject = f.object("Level");
    levelObject.setActive(false);
    level = &levelObject.addComponent<LevelController>();
    level->_dropContainerTrigger = dropArea;
    LevelController::instance = level;
    destination = &f.object("Destination").addComponent<Destination>();

    container = &f.object("Container");
    // Directly beneath the hook, which also stands at z = 3, so lowering alone brings the two
    // together.
    container->transform().setPosition(Vec3(0.0f, 1.0f, 3.0f));
    auto& containerBox = container->addComponent<BoxCollider>();
    containerBox.setTrigger(true);
    containerBox.setSize(Vec3(2.0f, 1.0f, 2.0f));
    handler = &container->addComponent<ContainerHandler>();
    handler->_destinationScript = destination;

    lifterPanel = &f.object("LifterPanel", ui);
    gc->lifterPanel = lifterPanel;
    up = &f.object("UpButton", lifterPanel).addComponent<CanvasGroup>();
    down = &f.object("DownButton", lifterPanel).addComponent<CanvasGroup>();
    upHint = &f.object("UpHint", lifterPanel);
    downHint = &f.object("DownHint", lifterPanel);
    lifterController = &lifterPanel->addComponent<LifterController>();
    lifterController->_liftUpButton = up;
    lifterController->_liftDownButton = down;
    lifterController->_upPointOut = upHint;
    lifterController->_downPointOut = downHint;
    // The hook already stands at the upper limit of 3, so lowering has the whole range down to 0
    // available and meets the container on the way.
    lifterController->lifterUpLimit = 3.0f;
    lifterController->lifterDownLimit = 0.0f;
    lifterController->speed = 1.0f;
    // Stepped before the button is chosen, so that nothing the new components do on their first
    // step can undo that choice.
    f.step();
    // The destination has just offered the lower button, as it does when the lifter stops.
    lifterController->ButtonActive("Down");
  }

  // Holds the lower button until the hook meets the container (false if it never does).
  bool lowerOntoContainer() {
    // The argument 1 lowers the hook and 0 raises it. The operation is left running on success, so
    // a caller can check that the container itself ended it.
    lifterController->StartOperation(1);
    // The bound turns a hook that never arrives into a failed test and not an endless loop.
    for (int i = 0; i < 240; ++i) {
      f.step();
      if (container->parent() == hook) return true;
    }
    return false;
  }

  // Carries the lifter, kinematically, to a point along the road.
  void driveTo(float z) {
    // The lifter jumps to the new place in one move, and the steps that follow let the physics
    // notice the new overlaps. Points in between are not visited, so no trigger along the way
    // fires.
    lifter->transform().setPosition(Vec3(0.0f, 0.0f, z));
    f.step(3);
  }

  // Declared first, so the fixture exists before the constructor body uses it and outlives the
  // other members.
  Fixture f;
  // These pointers do not own what they point to: the objects belong to the fixture's engine. One
  // must not be used after its object has been destroyed.
  GameControllerScript* gc = nullptr;
  GameObject* ui = nullptr;
  GameObject* cameraObj = nullptr;
  GameObject* congratulationsPanel = nullptr;
  CameraBlender* blender = nullptr;
  FeedbackPlayer* impulse = nullptr;
  GameObject* lifter = nullptr;
  GameObject* hook = nullptr;
  GameObject* lifterCam = nullptr;
  VehicleManager* manager = nullptr;
  GameObject* dropArea = nullptr;
  LevelController* level = nullptr;
  Destination* destination = nullptr;
  GameObject* container = nullptr;
  ContainerHandler* handler = nullptr;
  GameObject* lifterPanel = nullptr;
  CanvasGroup* up = nullptr;
  CanvasGroup* down = nullptr;
  GameObject* upHint = nullptr;
  GameObject* downHint = nullptr;
  LifterController* lifterController = nullptr;
};

TEST(ContainerHandler, TheHookTakesTheContainerAndLeavesOnlyTheRaiseButton) {
  ContainerScene s(Mode::Career);
  ASSERT_TRUE(s.lowerOntoContainer()) << "the hook never reached the container";

  EXPECT_EQ(s.handler->phase(), ContainerHandler::Phase::Hooked);
  EXPECT_FALSE(s.lifterController->startOperation) << "the held lower button still runs";
  EXPECT_TRUE(s.up->interactable);
  EXPECT_FLOAT_EQ(s.up->alpha(), 1.0f);
  EXPECT_TRUE(s.upHint->activeSelf());
  EXPECT_FALSE(s.down->interactable);
  EXPECT_FLOAT_EQ(s.down->alpha(), LifterController::kDimmedAlpha);
  EXPECT_FALSE(s.downHint->activeSelf());
  // Picked up where it stood, not snapped to the hook.
  EXPECT_NEAR(s.container->transform().position().z, 3.0f, 1e-4);
  EXPECT_NEAR(s.container->transform().position().y, 1.0f, 1e-4);

  // The height is read after contact and compared ten steps later, which catches an operation that
  // was only reported as stopped.
  const float hookHeight = s.hook->transform().localPosition().y;
  s.f.step(10);
  EXPECT_FLOAT_EQ(s.hook->transform().localPosition().y, hookHeight) << "the hook kept lowering";

  // It now travels with the lifter.
  s.driveTo(8.0f);
  // The lifter at z = 8 plus the hook's reach of 3 gives 11. The container then ends at z = 12,
  // well short of the drop area that begins at 18.
  EXPECT_NEAR(s.container->transform().position().z, 11.0f, 1e-4);
  EXPECT_TRUE(s.lifterPanel->activeSelf()) << "nothing but the drop closes the panel";
  EXPECT_EQ(s.f.log.count(LogLevel::Error), 0) << logText(s.f.log);
}

TEST(ContainerHandler, CareerDropSetsTheContainerDownThenOrbitsAndClearsTheLevel) {
  ContainerScene s(Mode::Career);
  ASSERT_TRUE(s.lowerOntoContainer());
  s.lifterController->StartOperation(1);  // a hold that the drop must end
  s.f.engine().save().set(keys::RotateCam, 0);

  s.driveTo(17.0f);
  // Read after the three steps of driveTo, so it can lie slightly later than the drop itself. The
  // margins of 0.1 s around the two-second mark below allow for that.
  const double dropTime = s.f.now();
  ASSERT_EQ(s.handler->phase(), ContainerHandler::Phase::Dropped);
  EXPECT_EQ(s.container->parent(), s.dropArea);
  EXPECT_TRUE(s.destination->finalStop);
  EXPECT_FALSE(s.lifterController->startOperation);
  EXPECT_FALSE(s.lifterPanel->activeSelf());
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  EXPECT_TRUE(s.cameraObj->activeSelf());
  EXPECT_FALSE(s.lifterCam->activeSelf());
  EXPECT_TRUE(s.impulse->isPlaying());

  // The hook still hangs in the container it let go of: it must not pick it up
  // again, nor stop the raise that hands the truck back.
  s.lifterController->StartOperation(0);
  // The steps give a renewed hook contact time to show itself while the two boxes still overlap. A
  // second pick-up would change the parent and end the raise.
  s.f.step(5);
  EXPECT_EQ(s.container->parent(), s.dropArea);
  EXPECT_TRUE(s.lifterController->startOperation) << "the container took the hook again";
  s.driveTo(0.0f);
  EXPECT_EQ(s.container->parent(), s.dropArea);
  // The lifter has gone back to z = 0, yet the container stays at z = 20, so it no longer follows
  // the hook.
  EXPECT_NEAR(s.container->transform().position().z, 20.0f, 1e-4);

  // 2 s after the drop the camera starts orbiting and the level clear is asked for.
  s.f.advance(dropTime + 1.9 - s.f.now());
  // The time already spent on raising and driving back was subtracted from the advance, so this
  // samples 1.9 s after the drop time and not 1.9 s after the last drive.
  EXPECT_EQ(s.f.engine().save().get(keys::RotateCam), 0);
  EXPECT_FALSE(s.destination->_calledOnce);
  s.f.advance(0.2);
  EXPECT_EQ(s.f.engine().save().get(keys::RotateCam), 1);
  EXPECT_TRUE(s.destination->_calledOnce);
  EXPECT_FALSE(s.congratulationsPanel->activeSelf());
  // Brings the total to 5.2 s after the drop: the level clear is asked for at about 2 s, and the
  // panel follows about 3 s later.
  s.f.advance(3.1);
  EXPECT_TRUE(s.congratulationsPanel->activeSelf());
  EXPECT_EQ(s.f.log.count(LogLevel::Error), 0) << logText(s.f.log);
}

TEST(ContainerHandler, OpenWorldDropKeepsTheContainerHookedAndCompletesTheMissionOnce) {
  ContainerScene s(Mode::OpenWorld);
  s.f.object("OpenWorld").addComponent<OpenWorldController>();
  SaveStore& save = s.f.engine().save();
  // A known starting balance, so that the final sum shows exactly how many rewards were paid.
  save.set(keys::coins, 1000);
  ASSERT_TRUE(s.lowerOntoContainer());

  s.driveTo(17.0f);
  ASSERT_EQ(s.handler->phase(), ContainerHandler::Phase::Dropped);
  EXPECT_EQ(s.container->parent(), s.hook);
  EXPECT_FALSE(s.destination->finalStop);
  EXPECT_FALSE(s.lifterPanel->activeSelf());
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  EXPECT_TRUE(s.cameraObj->activeSelf());
  EXPECT_FALSE(s.lifterCam->activeSelf());
  EXPECT_TRUE(s.impulse->isPlaying());

  // The completion starts a second after the drop; a second into it the camera orbits.
  s.f.advance(1.85);
  // The two one-second waits add up to 2 s. This sample lies shortly before that mark, and the
  // next, 0.2 s later, lies past it.
  EXPECT_EQ(save.get(keys::RotateCam), 0) << "completed before its second";
  s.f.advance(0.2);
  EXPECT_EQ(save.get(keys::RotateCam), 1);

  // Backing out of the drop area and in again pays nothing more.
  s.driveTo(0.0f);
  s.driveTo(17.0f);
  // Long enough for a second completion, had the return to the drop area started one, to pay out
  // and show up in the balance.
  s.f.advance(14.0);
  EXPECT_EQ(save.get(keys::coins), 1000 + OpenWorldController::kMissionReward) << "one mission reward";
  EXPECT_FALSE(s.destination->_calledOnce) << "the career's level clear stays out of it";
  // The open-world controller here has none of its panels; the container itself reports nothing.
  for (const LogLine& line : s.f.log.lines()) {
    if (line.level != LogLevel::Error) continue;
    // Errors from the controller's unset panels are expected, so the check is that every error
    // names that controller; one from the container would fail it.
    EXPECT_NE(line.text.find("OpenWorldController"), std::string::npos) << line.text;
  }
}

TEST(ContainerHandler, MissingPartsAreReportedByName) {
  struct Case {
    const char* what;
    Mode mode;
    bool withLifterController;
    bool withDestination;
    bool withOpenWorld;
    const char* expected;
  };
  // Each row takes away a single part and keeps the others the mode needs, so the expected message
  // can be traced to that part.
  const std::vector<Case> cases = {
      {"no lifter controller", Mode::Career, false, true, true, "no lifter controller"},
      {"no destination", Mode::Career, true, false, true, "_destinationScript is not set"},
      {"no mission controller", Mode::OpenWorld, true, true, false, "no open-world controller to complete the mission"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContainerScene s(c.mode);
    if (c.withOpenWorld) s.f.object("OpenWorld").addComponent<OpenWorldController>();
    if (!c.withDestination) s.handler->_destinationScript.reset();
    if (!c.withLifterController) {
      s.f.engine().destroy(*s.lifterController);
      s.f.step();
      // The object behind the pointer is gone, so it is cleared to keep a later use from reaching
      // destroyed memory.
      s.lifterController = nullptr;
      ASSERT_FALSE(LifterController::instance);
      // Nothing is left to lower the hook, so it is placed by hand. At 1.55 its underside is at
      // 1.45, just below the container's top at 1.5, which is enough for contact.
      s.hook->transform().setLocalPosition(Vec3(0.0f, 1.55f, 3.0f));
      s.f.step(2);
      EXPECT_EQ(s.container->parent(), s.hook);
    } else {
      ASSERT_TRUE(s.lowerOntoContainer());
    }
    s.driveTo(17.0f);
    // Outlasts the delayed steps after a drop, so errors reported late, such as the missing
    // mission controller, are in the log by now.
    s.f.advance(2.5);
    EXPECT_EQ(s.handler->phase(), ContainerHandler::Phase::Dropped);
    EXPECT_FALSE(s.lifterPanel->activeSelf());
    EXPECT_TRUE(s.f.log.contains(LogLevel::Error, c.expected)) << logText(s.f.log);
    EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "Container (ContainerHandler)")) << "the line names the container";
  }
}

TEST(ContainerHandler, ContentSetsAndCallsItByName) {
  ContainerScene s(Mode::Career);
  const TypeInfo* type = s.f.engine().types().find("ContainerHandler");
  ASSERT_NE(type, nullptr);
  for (const char* op : {"RotateCamera", "LevelClear", "MissionCompleteForOpenWorld"}) {
    SCOPED_TRACE(op);
    const OpInfo* info = type->op(op);
    // Records the failure and moves on, so the null pointer is not read and the remaining names
    // are still checked.
    if (!info) {
      ADD_FAILURE() << "no operation " << op;
      continue;
    }
    // The argument is the delay in seconds, as the call with 0.5 further down shows.
    EXPECT_EQ(info->argKind, ValueKind::Float);
  }
  // Emptied first, so that finding the destination afterwards proves the write through the field
  // worked and is not left over from the scene's setup.
  s.handler->_destinationScript.reset();
  const FieldInfo* field = type->field("_destinationScript");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->set(*s.handler, Value(AnyHandle(s.destination))));
  EXPECT_EQ(s.handler->_destinationScript.get(), s.destination);

  // A delayed orbit started by name runs on the container and then asks for the level clear.
  const OpInfo* rotate = s.f.engine().findOperation(*s.handler, "RotateCamera");
  ASSERT_NE(rotate, nullptr);
  // Called without any pick-up or drop before it, so the orbit and the level clear depend on this
  // call alone. The samples at 0.4 s and 0.6 s bracket the requested half second.
  rotate->call(*s.handler, Value(0.5f));
  s.f.advance(0.4);
  EXPECT_EQ(s.f.engine().save().get(keys::RotateCam), 0);
  s.f.advance(0.2);
  EXPECT_EQ(s.f.engine().save().get(keys::RotateCam), 1);
  EXPECT_TRUE(s.destination->_calledOnce);
}

}  // namespace
}  // namespace lh::test
