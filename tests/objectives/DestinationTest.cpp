/*
 * Moves a truck into a trigger volume and checks what the Destination on that volume does to the
 * truck, the panels, the camera and the save store over the next seconds. The constructor builds
 * one scene; a test then sets the mode and the level's flags, calls enter(), and moves through
 * time with until(). Delays are pinned from both sides, with one check just before the expected
 * moment and one just after. A test that enters more than once has to undo what the last ending
 * changed, since the scene, the save store and _calledOnce carry over.
 */
#include <functional>
#include <string>
#include <vector>

#include "objectives/Destination.h"
#include "objectives/ObjectivesFixture.h"

namespace lh::test {
namespace {

// The order matters: openPanels() returns names in this order and the tests compare whole vectors,
// so an expected list has to follow it. "fireTankerPanel" must come before "carTransporterPanel",
// for instance.
const std::vector<std::string> kPanels = {"cargoPanel",          "forkLifterPanel", "fireTankerPanel", "excavatorPanel",
                                          "carTransporterPanel", "foodVanPanel"};
// Position of the destination along z. volume() makes a trigger 12 long by default, so a truck put
// back at z 0 is clear of it.
constexpr float kAt = 40.0f;

class DestinationTest : public ObjectivesFixture {
 protected:
  // controller() has to run before truck(), because truck() stores the new truck as playerRef only
  // when a controller is already published. The winning sound starts at volume 0 so that its fade
  // can be measured. The two children are the markers an entry hides, which is why one entry adds
  // two to childs. The parking pose lies 3 units beyond the centre of the volume, so a parked
  // truck can be told from one that merely entered.
  DestinationTest() {
    gc = &controller();
    GameObject& music = f.object("Music");
    auto& src = music.addComponent<AudioSource>();
    src.playOnAwake = false;
    gc->gamePlayMusic = src;
    lc = &level();
    t = &truck();
    GameObject& go = volume("Destination", "Untagged", Vec3(0.0f, 1.0f, kAt));
    dest = &go.addComponent<Destination>();
    auto& sound = go.addComponent<AudioSource>();
    sound.clip = "winning";
    sound.playOnAwake = false;
    sound.volume = 0.0f;
    f.object("Marker", &go);
    f.object("Arrow", &go);
    park = &pose("ParkHere", Vec3(0.0f, 1.0f, kAt + 3.0f), 90.0f);
    dest->_positionReset = park->transform();
    f.step(3);
  }

  // Call this before enter(), as the ending depends on the saved mode and level. The oil tanker
  // test keeps the career level at 1 and varies the last argument alone.
  void setMode(std::string_view mode, int careerLevel, int oilTankerLevel = 1) {
    SaveStore& save = f.engine().save();
    save.set(keys::Mode, mode);
    save.set(keys::CareerLevel, careerLevel);
    save.set(keys::OilTankerLevel, oilTankerLevel);
  }

  // Moves the truck in; returns in the frame in which the destination reacts
  // (or, when it does not, a little later).
  void enter(GameObject* who = nullptr, Vec3 at = Vec3(0.0f, 1.0f, kAt), Destination* which = nullptr) {
    (who ? who : t)->transform().setPosition(at);
    // childs grows when a destination reacts, so comparing it with the earlier count tells a new
    // entry from old ones. Without a reaction the wait gives up after 0.2 seconds and entry is set
    // all the same, which lets a test check that nothing happened.
    Destination& d = which ? *which : *dest;
    const std::size_t before = d.childs.size();
    stepUntil([&] { return d.childs.size() > before; }, 0.2);
    entry = f.now();
  }
  // Out again, free to drive.
  void leave() {
    // The freeze made the body kinematic, and moving the truck would not undo that. The test of
    // repeated entries reads this flag afterwards.
    StopPlayer::instance->NonKinematic();
    teleport(*t, Vec3(0.0f, 1.0f, 0.0f));
  }
  // Takes a time since entry, not a duration: until(2.9) and then until(3.1) advance by 2.9
  // seconds and by 0.2. Within one entry the times must therefore rise.
  void until(double secondsAfterEntry) { f.advance(entry + secondsAfterEntry - f.now()); }

  std::vector<std::string> openPanels() {
    std::vector<std::string> open;
    for (const std::string& p : kPanels)
      if (shown(p.c_str())) open.push_back(p);
    return open;
  }
  AudioSource& winning() { return *dest->winningSound; }

  GameControllerScript* gc = nullptr;
  LevelController* lc = nullptr;
  GameObject* t = nullptr;
  Destination* dest = nullptr;
  GameObject* park = nullptr;
  double entry = 0.0;
};

TEST_F(DestinationTest, EntryFreezesTheTruckHidesTheMarkersAndPlaysTheWinningSound) {
  setMode(keys::kCareer, 5);
  lc->forkLifter = true;
  enter();
  EXPECT_TRUE(body(*t).isKinematic());
  EXPECT_FALSE(vehicle(*t).canControl);
  EXPECT_TRUE(winning().isPlaying());
  EXPECT_FALSE(dest->gameObject().find("Marker")->activeSelf());
  EXPECT_FALSE(dest->gameObject().find("Arrow")->activeSelf());
  EXPECT_EQ(dest->childs.size(), 2u);
  EXPECT_FLOAT_EQ(gc->_miniMapUI->alpha(), 0.0f) << "the minimap goes with the markers";
  EXPECT_FLOAT_EQ(gc->gamePlayMusic->volume, 0.4f);
  // Level 5 was saved after the constructor had already stepped the scene, so the level must have
  // been read later than that.
  EXPECT_EQ(dest->careerLevel, 5);
  until(1.1);
  EXPECT_LT(glm::length(t->transform().position() - park->transform().position()), 1e-3f);
  // The exact volume at this moment depends on the fade and the frame timing. The tolerance
  // accepts 0.15 to 0.85, enough to tell a running fade from one that has not begun or is already
  // over.
  EXPECT_NEAR(winning().volume, 0.5f, 0.35f) << "fading in over two seconds";
  until(2.1);
  EXPECT_FLOAT_EQ(winning().volume, 1.0f);
}

TEST_F(DestinationTest, CareerEndingFollowsTheLevelFlags) {
  struct Case {
    const char* name;
    int level;
    std::function<void(LevelController&)> flags;
    std::vector<std::string> panels;
    // True for exactly the cases that set avoidCollision or overSpeeding, alone or beside an
    // operation. It also decides what is expected of _calledOnce, RotateCam, the truck and the
    // camera pivot.
    bool clears;
    double wait;  // after the 3-second freeze
  };
  const Case cases[] = {
      {"avoid collision", 5, [](LevelController& l) { l.avoidCollision = true; }, {}, true, 0.0},
      {"over speeding", 7, [](LevelController& l) { l.overSpeeding = true; }, {}, true, 0.0},
      {"forklift", 5, [](LevelController& l) { l.forkLifter = true; }, {"forkLifterPanel"}, false, 0.0},
      {"avoid collision and forklift", 5,
       [](LevelController& l) {
         l.avoidCollision = true;
         l.forkLifter = true;
       },
       {"forkLifterPanel"}, true, 0.0},
      {"three operations", 9,
       [](LevelController& l) {
         l.cargoLifter = true;
         l.excavator = true;
         l.foodVan = true;
       },
       {"cargoPanel", "excavatorPanel", "foodVanPanel"}, false, 0.0},
      {"fire truck and car transporter", 4,
       [](LevelController& l) {
         l.firTruck = true;
         l.carTransportation = true;
       },
       {"fireTankerPanel", "carTransporterPanel"}, false, 0.0},
      {"level 2 ends two seconds later", 2, [](LevelController& l) { l.forkLifter = true; }, {"forkLifterPanel"}, false,
       2.0},
  };
  // All cases share one scene, so each round first restores it. A clearing round leaves
  // _calledOnce set, and the next entry would then be ignored; a round that does not clear leaves
  // the truck and the camera pivot hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool LevelController::*flag : {&LevelController::avoidCollision, &LevelController::overSpeeding,
                                        &LevelController::cargoLifter, &LevelController::forkLifter,
                                        &LevelController::firTruck, &LevelController::excavator,
                                        &LevelController::carTransportation, &LevelController::foodVan})
      lc->*flag = false;
    c.flags(*lc);
    setMode(keys::kCareer, c.level);
    for (const std::string& p : kPanels) gc->gameObject().find(p)->setActive(false);
    for (const char* p : {"canvasController", "cameraPivot"}) gc->gameObject().find(p)->setActive(true);
    t->setActive(true);
    dest->_calledOnce = false;
    f.engine().save().set(keys::RotateCam, 0);

    enter();
    // The freeze lasts 3 seconds, so a level 5 case is checked at 2.9 and 3.1. The level 2 case
    // adds its wait of 2 and is checked at 4.9 and 5.1.
    until(2.9 + c.wait);
    EXPECT_TRUE(shown("canvasController")) << "the controls stay until the freeze is over";
    EXPECT_TRUE(openPanels().empty());
    until(3.1 + c.wait);
    EXPECT_FALSE(shown("canvasController"));
    EXPECT_EQ(openPanels(), c.panels);
    EXPECT_EQ(dest->_calledOnce, c.clears);
    EXPECT_EQ(f.engine().save().get(keys::RotateCam), c.clears ? 1 : 0);
    EXPECT_EQ(t->activeSelf(), c.clears) << "the truck stays in view only when the destination clears the level";
    EXPECT_EQ(shown("cameraPivot"), c.clears);
    EXPECT_TRUE(lc->_levelElements->gameObject().activeSelf()) << "without an ending cut-scene the elements show";
    leave();
  }
}

TEST_F(DestinationTest, ARequestedClearRunsTheCelebrationOnceAndOpensTheDialog) {
  setMode(keys::kCareer, 5);
  lc->avoidCollision = true;
  enter();
  until(3.1);
  ASSERT_TRUE(dest->_calledOnce);
  // The ending has already set _calledOnce, so this call must not start a second celebration. The
  // coins at the end would show one, as they have to be 500 in total.
  dest->callLevelClear();
  until(5.9);
  EXPECT_FALSE(shown("congratulationsPanel"));
  until(6.1);
  EXPECT_TRUE(shown("congratulationsPanel"));
  // The dialog comes five seconds after the congratulations panel: 3 for the freeze, 3 more to the
  // panel, 5 more to the dialog, 11 in all.
  until(10.9);
  EXPECT_FALSE(shown("levelClearDialogue"));
  until(11.1);
  EXPECT_TRUE(shown("levelClearDialogue"));
  EXPECT_EQ(gc->currentState, GameState::isLevelClear);
  EXPECT_EQ(f.engine().save().get(keys::coins), 500) << "one celebration pays once";
}

TEST_F(DestinationTest, OilTankerHidesTheTruckAtOnceOnLevelOneAndTwoSecondsLaterOnOthers) {
  for (int levelNumber : {1, 3}) {
    SCOPED_TRACE(levelNumber);
    setMode(keys::kOilTanker, 1, levelNumber);
    for (const char* p : {"canvasController", "cameraPivot"}) gc->gameObject().find(p)->setActive(true);
    t->setActive(true);
    enter();
    // Level 1 is checked at 2.9 and 3.1 seconds, level 3 at 4.9 and 5.1. The career level is 1 in
    // both rounds, so the extra delay follows the oil tanker level.
    const double late = levelNumber == 1 ? 0.0 : 2.0;
    until(2.9 + late);
    EXPECT_TRUE(t->activeSelf());
    until(3.1 + late);
    EXPECT_FALSE(t->activeSelf());
    EXPECT_FALSE(shown("canvasController"));
    EXPECT_FALSE(shown("cameraPivot"));
    EXPECT_EQ(gc->_cameraBlender->defaultBlend, BlendStyle::HardOut);
    EXPECT_FALSE(dest->_calledOnce) << "the fuel transfer clears the level";
    t->setActive(true);
    leave();
  }
}

TEST_F(DestinationTest, AnEntryThatDidNotClearRunsAgainAndOneThatClearedDoesNot) {
  for (bool clears : {false, true}) {
    SCOPED_TRACE(clears);
    lc->avoidCollision = clears;
    lc->forkLifter = !clears;
    setMode(keys::kCareer, 5);
    // The counts below are absolute, so what the earlier round recorded has to go.
    dest->childs.clear();
    dest->_calledOnce = false;
    t->setActive(true);
    enter();
    until(3.2);
    leave();
    // An ending that did not clear has hidden the truck, and it must be active to reach the
    // trigger again.
    t->setActive(true);
    enter();
    until(3.2);
    // An accepted entry adds the two markers: 2 + 2 = 4 when the second entry runs, 2 when it is
    // ignored. An ignored entry also leaves the truck as leave() released it, not kinematic.
    EXPECT_EQ(dest->childs.size(), clears ? 2u : 4u);
    EXPECT_EQ(body(*t).isKinematic(), !clears);
    leave();
  }
}

TEST_F(DestinationTest, EndingCutSceneShowsInsteadOfTheLevelElementsAndLevelOneStartsReverseParking) {
  GameObject& handler = f.object("Cutscenes");
  // The handler sits on an inactive object and is published by hand below, so the test does not
  // depend on its start-up.
  handler.setActive(false);
  auto& cutscenes = handler.addComponent<CutscenesHandler>();
  GameObject& ending = f.object("Ending");
  ending.setActive(false);
  cutscenes.currentEnding = ending;
  CutscenesHandler::instance = cutscenes;
  lc->isEndingCutScene = true;
  gc->isContorlDialgueOn = true;
  setMode(keys::kCareer, 1);
  enter();
  until(3.1);
  EXPECT_TRUE(ending.activeSelf());
  EXPECT_FALSE(lc->_levelElements->gameObject().activeSelf());
  EXPECT_TRUE(gc->_reverseParking);
  EXPECT_TRUE(shown("reverseParkingPanel"));
}

TEST_F(DestinationTest, PlaneLevelSwapsInTheSecondCarAndOnlyTheLastDropClears) {
  GameObject& sedan = f.engine().defineTemplate("Sedan02");
  // The vehicle is built as a child of the template, so in the spawned car it sits below the root
  // that playerRef points to. The second drop-off therefore moves "SedanBody", not the root.
  buildTruck(f.engine(), "SedanBody", Pose{}, TruckSpec{}, &sedan);
  gc->_sedanCar02 = sedan;
  lc->carTransportationInPlane = true;
  GameObject& spawn = pose("SecondCarSpawn", Vec3(20.0f, 1.0f, 0.0f));
  lc->secondCarSpawnPoint = spawn.transform();
  // All three start hidden, so finding one active later means it was switched on during the drops:
  // secondDummyCar and stopHere02 at the first, innerPlaneCam at the last.
  for (auto [field, name] : {std::pair{&LevelController::secondDummyCar, "secondDummyCar"},
                             {&LevelController::stopHere02, "stopHere02"},
                             {&LevelController::innerPlaneCam, "innerPlaneCam"}}) {
    GameObject& go = f.object(name);
    go.setActive(false);
    lc->*field = go;
  }
  CruiseController& cruise = cruiseControl();
  cruise.isCruiseBtnPressed = true;  // on, as its button leaves it
  cruise.isCruiseControl = true;
  setMode(keys::kCareer, 12);

  enter();
  until(3.1);
  GameObject* second = gc->playerRef.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, t) << "the second car is the new player";
  EXPECT_LT(glm::length(second->transform().position() - spawn.transform().position()), 1e-3f);
  EXPECT_FALSE(t->activeSelf());
  EXPECT_TRUE(shown("cameraPivot"));
  EXPECT_TRUE(shown("canvasController"));
  EXPECT_TRUE(lc->secondDummyCar->activeSelf());
  EXPECT_TRUE(lc->stopHere02->activeSelf());
  EXPECT_FALSE(dest->_calledOnce);
  EXPECT_FALSE(cruise.isCruiseControl) << "cruise control is switched off by its button";
  EXPECT_FALSE(cruise.isCruiseBtnPressed);

  // The second drop-off, with the second car, clears the level.
  GameObject& dropTwo = volume("SecondDrop", "Untagged", Vec3(20.0f, 1.0f, 80.0f));
  Destination& last = dropTwo.addComponent<Destination>();
  f.object("Flag", &dropTwo);
  last.lastDestination = true;
  last._positionReset = pose("ParkTwo", Vec3(20.0f, 1.0f, 82.0f)).transform();
  f.step(3);
  // Passing last makes the wait watch its childs instead of those of dest. This volume has a
  // single child, the flag, so one entry counts 1 here and not 2.
  enter(second->find("SedanBody"), Vec3(20.0f, 1.0f, 80.0f), &last);
  ASSERT_EQ(last.childs.size(), 1u) << "the second car's entry is seen";
  until(3.1);
  EXPECT_TRUE(last._calledOnce);
  EXPECT_TRUE(second->activeSelf());
  EXPECT_TRUE(lc->innerPlaneCam->activeSelf());
  EXPECT_FALSE(cruise.isCruiseBtnPressed) << "already off, so not pressed again (a press would turn it on)";
}

TEST_F(DestinationTest, ContainerLifterDestinationHandsOverToTheLifter) {
  for (bool career : {true, false}) {
    SCOPED_TRACE(career);
    // The controller's flags choose the mode here, and with it the expected pose: the level's drop
    // at (3, 1, 45) in career, the mission's at (-3, 1, 44) in open world. They lie 6 apart in x,
    // so a truck held at the wrong one fails the distance check.
    gc->careerMode = career;
    gc->openWorldMode = !career;
    GameObject& drop = pose("Drop", Vec3(3.0f, 1.0f, kAt + 5.0f), 45.0f);
    GameObject& trigger = f.object("DropTrigger");
    trigger.setActive(false);
    lc->_dropPosContainer = drop.transform();
    lc->_dropContainerTrigger = trigger;
    GameObject& missionDrop = pose("MissionDrop", Vec3(-3.0f, 1.0f, kAt + 4.0f));
    // Published without enabling it: enabling a mission controller spawns the mission's vehicle.
    GameObject& missions = f.object("Missions");
    missions.setActive(false);
    auto& mission = missions.addComponent<MissionController>();
    mission._dropPosContainer = missionDrop.transform();
    MissionController::instance = mission;
    auto& lifter = lifterOn(f.object("Lifter"));
    GameObject& lifterCam = f.object("LifterCam");
    lifterCam.setActive(false);
    auto& manager = t->addComponent<VehicleManager>();
    manager._lifterCam = lifterCam;
    // The earlier pass left this panel open, and the check after enter() would then pass by
    // itself.
    gc->lifterPanel->setActive(false);
    dest->_containerLifter = true;

    enter();
    EXPECT_FALSE(vehicle(*t).canControl);
    EXPECT_TRUE(shown("lifterPanel"));
    EXPECT_FALSE(shown("canvasController"));
    EXPECT_EQ(gc->_cameraBlender->defaultBlend, BlendStyle::HardOut);
    // The lifter takes over one second after entry, not after the three-second freeze of the other
    // endings.
    until(0.9);
    EXPECT_FALSE(loweringHandedOver(lifter));
    until(1.1);
    EXPECT_TRUE(loweringHandedOver(lifter));
    EXPECT_TRUE(lifterCam.activeSelf());
    EXPECT_EQ(trigger.activeSelf(), career);
    const Vec3 heldAt = (career ? drop : missionDrop).transform().position();
    EXPECT_LT(glm::length(t->transform().position() - heldAt), 1e-3f);
    EXPECT_FALSE(dest->_calledOnce);

    // The next pass builds objects with the same names, so these go first. From the truck only the
    // VehicleManager component is destroyed, as the truck itself is used again.
    for (Object* o : std::initializer_list<Object*>{&drop, &trigger, &missionDrop, &mission.gameObject(),
                                                    &lifter.gameObject(), &lifterCam, &manager})
      f.engine().destroy(*o);
    gc->canvasController->setActive(true);
    leave();
  }
}

TEST_F(DestinationTest, OpenWorldDropOffBringsTheTruckInAndCompletesTheMissionASecondLater) {
  dest->openWorldDestination = true;
  setMode(keys::kOpenWorld, 0);
  f.object("OpenWorld").addComponent<OpenWorldController>();
  enter();
  EXPECT_FALSE(dest->gameObject().find("Marker")->activeSelf());
  EXPECT_TRUE(winning().isPlaying());
  until(0.9);
  EXPECT_TRUE(vehicle(*t).canControl) << "the completion has not started yet";
  until(1.1);
  EXPECT_FALSE(vehicle(*t).canControl) << "the mission's completion holds the truck";
  const Vec3 off = t->transform().position() - park->transform().position();
  // Height is left out: the truck has to be within 0.05 of the parking spot on the ground plane
  // only.
  EXPECT_LT(glm::length(Vec2(off.x, off.z)), 0.05f) << "brought over the drop-off";
  until(2.2);
  EXPECT_EQ(f.engine().save().getInt("RotateCam"), 1) << "the completion goes on: the camera orbits the truck";
  EXPECT_FALSE(dest->_calledOnce);
}

TEST_F(DestinationTest, ATruckWithSeveralCollidersArrivesOnce) {
  setMode(keys::kCareer, 5);
  lc->forkLifter = true;
  // A further trigger box that travels with the truck, so more than one collider reaches the
  // destination in a single arrival. A second sequence would bring childs to 4.
  auto& around = f.object("PickupVolume", t).addComponent<BoxCollider>();
  around.setSize(Vec3(4.0f, 3.0f, 9.0f));
  around.setTrigger(true);
  f.step(2);
  enter();
  until(3.5);
  EXPECT_EQ(dest->childs.size(), 2u) << "one sequence for one arrival";
}

TEST_F(DestinationTest, IgnoresAnythingButThePlayerAndSkipsAMissingSound) {
  setMode(keys::kCareer, 5);
  lc->avoidCollision = true;
  GameObject& crate = f.object("Crate");
  crate.transform().setPosition(Vec3(0.0f, 1.0f, kAt));
  crate.addComponent<BoxCollider>();
  crate.addComponent<Rigidbody>();
  // Longer than the three-second freeze, so a sequence started by the crate would have reached its
  // ending by now.
  f.advance(3.5);
  EXPECT_TRUE(dest->childs.empty());
  EXPECT_FALSE(dest->_calledOnce);

  // Takes away just the audio source; the Destination on the same object stays and must cope with
  // a sound that is gone.
  f.engine().destroy(*dest->winningSound);
  f.step();
  enter();
  until(3.1);
  EXPECT_TRUE(dest->_calledOnce) << "the ending goes on without its sound";
}

}  // namespace
}  // namespace lh::test
