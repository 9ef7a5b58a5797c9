/*
 * Checks what a level does as it starts: it publishes itself, shows or hides its elements, has the
 * vehicle spawned and, when it has one, gets its ending cutscene chosen. The helpers build
 * inactive objects, so a test can set fields first and activate the level last; start-up runs only
 * after that. Controllers are reached through static instance handles, which the constructor
 * empties for each test. The later tests cover copying a level template, the celebration run by
 * LevelToClear and the driver message.
 */
#include <gtest/gtest.h>

#include "game/SaveKeys.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelController.h"
#include "objectives/LevelToClear.h"
#include "objectives/ObjectivesTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Stands in for the driver-message display: records what it is asked to show.
class PassengerMsgsController : public Behaviour {
  LH_COMPONENT(PassengerMsgsController)
 public:
  // Kept in order of arrival, so a test can check both how many messages came and their text.
  std::vector<std::string> shown;
  void showDriverMsg(std::string text) { shown.push_back(std::move(text)); }
  static void reflect(TypeBuilder<PassengerMsgsController>& t) {
    // Registered under a string, so the operation can be called by name without the caller knowing
    // this class.
    t.op("showDriverMsg", &PassengerMsgsController::showDriverMsg);
  }
};

class LevelControllerTest : public ::testing::Test {
 protected:
  LevelControllerTest() {
    registerObjectivesTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
    f.registerType<GameControllerScript>();
    // Static handles outlive the fixture, so each test must start with them empty, not with what
    // an earlier test published.
    GameControllerScript::instance.reset();
    LevelController::instance.reset();
    CutscenesHandler::instance.reset();
  }

  // The gameplay controller, published but never activated, so its own
  // start-up stays out of the way.
  GameControllerScript& controller() {
    GameObject& go = f.object("GameController");
    go.setActive(false);
    GameControllerScript& gc = go.addComponent<GameControllerScript>();
    // A later call replaces the published controller, which the tests that loop over cases rely
    // on.
    GameControllerScript::instance = gc;
    return gc;
  }

  // A level not yet started: activating it starts it.
  LevelController& level() {
    GameObject& go = f.object("Level");
    go.setActive(false);
    LevelController& lc = go.addComponent<LevelController>();
    lc._levelElements = f.object("LevelElements", &go).transform();
    lc._checkPointsManager = f.object("CheckPointsManager", &go);
    // The spawn test expects the vehicle at this x and z; it leaves the height unchecked.
    GameObject& spawn = f.object("SpawnPoint", &go);
    spawn.transform().setPosition(Vec3(10.0f, 0.5f, -4.0f));
    lc._spawnPoint = spawn.transform();
    return lc;
  }

  // Publishes an inactive handler with a single career entry. Level numbers start at 1, so
  // careerLevel 1 selects that first entry and its EndingScene.
  CutscenesHandler& cutscenes() {
    GameObject& go = f.object("Cutscenes");
    go.setActive(false);
    CutscenesHandler& h = go.addComponent<CutscenesHandler>();
    MultiArray& entry = f.object("CareerLevel1Scenes").addComponent<MultiArray>();
    entry.ending = f.object("EndingScene");
    h.careerCutscenes = {entry};
    h.careerLevel = 1;
    CutscenesHandler::instance = h;
    return h;
  }

  // New for each test but shared by the rounds of a loop inside one, so objects from an earlier
  // round are still there.
  Fixture f;
};

TEST_F(LevelControllerTest, StartShowsOrHidesTheLevelElements) {
  // The second round adds another level beside the first, and the newer one must take over the
  // published instance.
  for (bool on : {true, false}) {
    controller();
    LevelController& lc = level();
    lc.isLevelElementsOn = on;
    lc.gameObject().setActive(true);
    f.step();
    EXPECT_EQ(LevelController::instance.get(), &lc);
    EXPECT_EQ(lc._levelElements->gameObject().activeSelf(), on);
    EXPECT_EQ(lc._checkPointsManager->activeSelf(), on);
    // Called in both rounds, so each method is tried on elements that start-up left shown and on
    // ones it left hidden.
    lc.ElementsActive();
    EXPECT_TRUE(lc._levelElements->gameObject().activeSelf());
    EXPECT_TRUE(lc._checkPointsManager->activeSelf());
    lc.ElementsDeActive();
    EXPECT_FALSE(lc._levelElements->gameObject().activeSelf());
    EXPECT_FALSE(lc._checkPointsManager->activeSelf());
  }
}

TEST_F(LevelControllerTest, StartSpawnsTheVehicleAtTheSpawnPoint) {
  struct Case {
    bool playerOn;
  };
  for (Case c : {Case{true}, Case{false}}) {
    GameControllerScript& gc = controller();
    gc.careerMode = true;
    gc.careerlevel = 1;
    // The flag becomes 1 or 0 in the name, giving Truck1 and Truck0, so the rounds define separate
    // templates.
    GameObject& truck = f.engine().defineTemplate("Truck" + std::to_string(c.playerOn));
    gc.truckArray = {truck};
    // Index 0 is the only entry of truckArray and has to be saved before the level starts.
    f.engine().save().set(keys::SelectedVehicle, 0);

    LevelController& lc = level();
    lc.isPlayerOn = c.playerOn;
    lc.gameObject().setActive(true);
    // Activation alone does not spawn the vehicle; it is in place after the two steps that follow.
    EXPECT_FALSE(gc._spawnCheck);
    f.step(2);
    ASSERT_TRUE(gc._spawnCheck);
    ASSERT_TRUE(gc.playerRef);
    const Vec3 at = gc.playerRef->transform().position();
    EXPECT_FLOAT_EQ(at.x, 10.0f);
    EXPECT_FLOAT_EQ(at.z, -4.0f);
    // The vehicle is spawned in both cases; isPlayerOn only decides whether it starts active.
    EXPECT_EQ(gc.playerRef->activeSelf(), c.playerOn);
    EXPECT_FALSE(gc.playerRef->isDescendantOf(lc.gameObject())) << "the truck is not part of the level";
  }
}

TEST_F(LevelControllerTest, WithoutAGameplayControllerNoVehicleIsSpawned) {
  // No controller is built here and the constructor emptied the handle, so start-up finds none.
  LevelController& lc = level();
  lc.gameObject().setActive(true);
  f.step();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no vehicle is spawned"));
  EXPECT_EQ(LevelController::instance.get(), &lc) << "the level is still published";
}

TEST_F(LevelControllerTest, EndingCutSceneIsChosenThreeSecondsAfterStartOnlyWhenTheLevelHasOne) {
  for (bool hasEnding : {true, false}) {
    f.engine().save().set(keys::Mode, std::string(keys::kCareer));
    controller();
    CutscenesHandler& h = cutscenes();
    LevelController& lc = level();
    lc.isEndingCutScene = hasEnding;
    lc.gameObject().setActive(true);
    // The two waits straddle the three-second mark: 2.95 s is just short of it and 3.05 s just
    // past.
    f.advance(2.95);
    EXPECT_FALSE(h.currentEnding);
    f.advance(0.1);
    // Each round has a new handler, so an ending chosen in the first round cannot show up in the
    // second.
    EXPECT_EQ(static_cast<bool>(h.currentEnding), hasEnding);
    if (hasEnding) {
      EXPECT_EQ(h.currentEnding->name(), "EndingScene");
    }
  }
}

TEST_F(LevelControllerTest, CopiesOfALevelTemplateKeepEverySetting) {
  GameObject& tpl = f.engine().defineTemplate("LevelTemplate");
  LevelController& lc = tpl.addComponent<LevelController>();
  // Made a child of the template so that the copy gets its own Props, and the copied handle has to
  // point to that one.
  GameObject& elements = f.engine().createObject("Props", &tpl);
  lc._levelElements = elements.transform();
  lc.isOnFootOn = true;
  lc.containerLifter = true;
  lc.startingMessage = "Drive to the port ";
  controller();
  GameObject* copy = f.engine().instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  const LevelController* made = copy->getComponent<LevelController>();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isOnFootOn);
  EXPECT_TRUE(made->containerLifter);
  EXPECT_EQ(made->startingMessage, "Drive to the port ");
  ASSERT_TRUE(made->_levelElements);
  EXPECT_TRUE(made->_levelElements->gameObject().isDescendantOf(*copy)) << "points into the copy";
}

TEST_F(LevelControllerTest, LevelToClearRunsTheCelebrationOnItsOwnObject) {
  GameControllerScript& gc = controller();
  GameObject& panel = f.object("CongratulationsPanel");
  panel.setActive(false);
  gc.congratulationsPanel = panel;
  GameObject& cutScene = f.object("EndingCutScene");
  LevelToClear& clear = cutScene.addComponent<LevelToClear>();

  clear.LevelToClearFunc();
  // The panel has to be up by 3.1 s; the exact moment is not pinned down.
  f.advance(3.1);
  EXPECT_TRUE(panel.activeSelf());

  // A second run stops with its host.
  panel.setActive(false);
  clear.LevelToClearFunc();
  // Switched off before the wait is over, which has to cancel the pending celebration and leave
  // the panel hidden.
  cutScene.setActive(false);
  f.advance(3.1);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(LevelControllerTest, ShowMessagePostsTheStartingMessageAsADriverMessage) {
  // The stand-in takes the real channel's registered name.
  f.engine().types().add<PassengerMsgsController>();
  // The level stays inactive throughout, as ShowMessage is called directly and needs no start-up.
  LevelController& lc = level();
  lc.startingMessage = "Park the truck at the warehouse ";
  lc.ShowMessage();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "PassengerMsgsController")) << "no display yet";

  PassengerMsgsController& msgs = f.object("DriverMessages").addComponent<PassengerMsgsController>();
  lc.ShowMessage();
  // One message after two calls: the first found no display and was dropped with an error, not
  // queued for later.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0], "Park the truck at the warehouse ");
}

}  // namespace
}  // namespace lh::test
