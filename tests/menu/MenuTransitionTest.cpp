/*
 * Checks how the menu moves between screens, either behind a loading canvas that names the target
 * or directly, as with the settings. A transition starts by setting currentState and running
 * panelsTransition(), which shows the canvas at once, waits and then applies the end action of
 * that state. Screen changes finish after about five seconds, while gameplay loads the saved
 * mode's scene after about one, so the clock is moved to just before and just after those moments.
 * Further tests cover controls, avatars and links, which take effect within the call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "menu/MenuScene.h"
#include "platform/Scene.h"

namespace lh::test {
namespace {

// Gives each test a menu that has already started on a fresh save, so the saved mode is "Career"
// and there are 1000 coins. Tests that run a table of menus build a local MenuScene for each row
// instead.
class MenuTransition : public ::testing::Test {
 protected:
  MenuTransition() { m.open(); }
  MainMenuScript& menu() { return *m.menu; }
  bool canvasUp() { return menu().loadingScrenCanvas->activeSelf(); }
  // The state has to be set first, because panelsTransition() picks its text from it. The part up
  // to the first wait runs inside startRoutine, so callers can check canvas and text without
  // running a frame.
  void transition(MainMenuState s) {
    menu().currentState = s;
    menu().startRoutine(menu().panelsTransition());
  }
  std::string activeScene() { return m.f.engine().scenes().activeScene()->name(); }
  MenuScene m;
};

TEST_F(MenuTransition, EachScreenHasItsLoadingTextAndEndAction) {
  using S = MainMenuState;
  // The before step opens or hides screens to give the end action something to undo; check runs
  // once the loading canvas is gone.
  struct Case {
    S state;
    const char* text;
    std::function<void(MainMenuScript&)> before;
    std::function<void(MainMenuScript&)> check;
  };
  auto noSetup = [](MainMenuScript&) {};
  const Case cases[] = {
      {S::PlayScreen, "MAIN PANEL SELECTION",
       [](MainMenuScript& mm) {
         mm.playScreenCanvas->setActive(false);
         mm.settingsScreenCanvas->setActive(true);
         mm.careerLevelsScreen->setActive(true);
       },
       [](MainMenuScript& mm) {
         EXPECT_TRUE(mm.playScreenCanvas->activeSelf());
         EXPECT_FALSE(mm.settingsScreenCanvas->activeSelf());
         EXPECT_FALSE(mm.careerLevelsScreen->activeSelf());
       }},
      {S::SettingsScreen, "SETTINGS SELECTION", noSetup,
       [](MainMenuScript& mm) {
         EXPECT_FALSE(mm.playScreenCanvas->activeSelf());
         EXPECT_TRUE(mm.settingsScreenCanvas->activeSelf());
       }},
      {S::ModeSelectionScreen, "MODE SELECTION",
       [](MainMenuScript& mm) {
         mm.vehicleSelectionPanel->setActive(true);
         mm.trucksParent->setActive(true);
       },
       [](MainMenuScript& mm) {
         EXPECT_TRUE(mm.modeSelectionScreen->activeSelf());
         EXPECT_TRUE(mm.careerSelectedTex->activeSelf());  // the saved mode chosen again
         // A fresh save has counter 1, which means 0 of 15 levels finished.
         EXPECT_EQ(mm.careerLevelsSelected->text, "0 / 15");
         EXPECT_FALSE(mm.vehicleSelectionPanel->activeSelf());
         EXPECT_FALSE(mm.trucksParent->activeSelf());
         EXPECT_FALSE(mm.trailersParent->activeSelf());
         // The camera was hidden when the scene was built, so the end action turns it on even
         // though it hides trucks and trailers.
         EXPECT_TRUE(mm.vehiclesCamera->activeSelf());
       }},
      {S::CareerLevelSelection, "CAREER LEVELS SELECTION", noSetup,
       [](MainMenuScript& mm) {
         EXPECT_TRUE(mm.careerLevelsScreen->activeSelf());
         EXPECT_EQ(mm.totalLevels_Career->text, "15");
       }},
      {S::OilTankerLevelSelection, "OIL TANKER LEVELS SELECTION", noSetup,
       [](MainMenuScript& mm) { EXPECT_TRUE(mm.oilTankerLevelsScreen->activeSelf()); }},
      {S::DrivingSchoolLevelSelection, "DRIVING SCHOOL LEVELS SELECTION",
       [](MainMenuScript& mm) { mm.modeSelectionScreen->setActive(true); },
       [](MainMenuScript& mm) {
         EXPECT_FALSE(mm.modeSelectionScreen->activeSelf());
         EXPECT_TRUE(mm.drivingSchoolLevelsScreen->activeSelf());
         EXPECT_EQ(mm.totalLevels_DrivingSchool->text, "20");
       }},
      {S::VehicleSelectionScreen, "VEHICLE SELECTION", noSetup,
       [](MainMenuScript& mm) {
         EXPECT_FALSE(mm.playScreenCanvas->activeSelf());
         EXPECT_TRUE(mm.vehicleSelectionPanel->activeSelf());
         EXPECT_TRUE(mm.vehiclesCamera->activeSelf());
         EXPECT_TRUE(mm.trucksParent->activeSelf());
         EXPECT_TRUE(mm.trucks[0]->activeSelf());
       }},
      {S::TrailerSelectionScreen, "TRAILER SELECTION",
       [](MainMenuScript& mm) {
         // Leaves a level screen and the trucks open; the end action has to close them and change
         // over to the trailers.
         mm.careerLevelsScreen->setActive(true);
         mm.trucksParent->setActive(true);
       },
       [](MainMenuScript& mm) {
         EXPECT_FALSE(mm.playScreenCanvas->activeSelf());
         EXPECT_FALSE(mm.careerLevelsScreen->activeSelf());
         EXPECT_FALSE(mm.vehicleSelectionPanel->activeSelf());
         EXPECT_TRUE(mm.trailerSelectionPanel->activeSelf());
         EXPECT_FALSE(mm.trucksParent->activeSelf());
         EXPECT_TRUE(mm.trailersParent->activeSelf());
       }},
  };
  for (const Case& c : cases) {
    // A new menu for each row, so that screens opened by one row cannot affect the next.
    MenuScene local;
    local.open();
    MainMenuScript& mm = *local.menu;
    c.before(mm);
    mm.currentState = c.state;
    mm.startRoutine(mm.panelsTransition());
    EXPECT_TRUE(mm.loadingScrenCanvas->activeSelf());
    EXPECT_EQ(local.loadingText->text, c.text);
    // The canvas is still up at 4.9 s and gone at 5.1 s, which places the end at about five
    // seconds. The text line's own flag goes off at the same time.
    local.f.advance(4.9);
    EXPECT_TRUE(mm.loadingScrenCanvas->activeSelf()) << c.text;
    local.f.advance(0.2);
    EXPECT_FALSE(mm.loadingScrenCanvas->activeSelf()) << c.text;
    EXPECT_FALSE(local.loadingText->gameObject().activeSelf()) << c.text;
    c.check(mm);
  }
}

TEST_F(MenuTransition, TheLoadingStateLeavesTheTextAndActsOnNothing) {
  // A marker that survives only if this state sets no text. The canvas still closes after the
  // usual time.
  m.loadingText->text = "earlier";
  transition(MainMenuState::LoadingScreen);
  EXPECT_EQ(m.loadingText->text, "earlier");
  m.f.advance(5.1);
  EXPECT_FALSE(canvasUp());
  EXPECT_TRUE(menu().playScreenCanvas->activeSelf());
}

TEST_F(MenuTransition, TheTextLineComesBackOnTheNextTransition) {
  transition(MainMenuState::SettingsScreen);
  m.f.advance(5.1);
  // The finished transition has switched the line off, and the next one has to switch it on again.
  // This is an ASSERT because the rest proves nothing if the line was never off.
  ASSERT_FALSE(m.loadingText->gameObject().activeSelf());
  transition(MainMenuState::PlayScreen);
  EXPECT_TRUE(m.loadingText->gameObject().activeSelf());
  EXPECT_EQ(m.loadingText->text, "MAIN PANEL SELECTION");
}

TEST_F(MenuTransition, TheGameplayTransitionLoadsTheSavedModesSceneAfterOneSecond) {
  const struct {
    const char* mode;
    const char* scene;
  } cases[] = {{"Career", "CareerScene"},
               {"OilTanker", "OilTankerScene"},
               {"DrivingSchool", "SchoolScene"},
               {"OpenWorld", "WorldScene"},
               {"Free", "FreeScene"}};
  for (const auto& c : cases) {
    MenuScene local;
    local.open();
    // Written after open(), since the first-run start stores "Career" and would replace it.
    local.save().set(keys::Mode, c.mode);
    local.menu->currentState = MainMenuState::GamePlayScreen;
    local.menu->startRoutine(local.menu->panelsTransition());
    EXPECT_EQ(local.loadingText->text, "GAMEPLAY SELECTION");
    // At 0.9 s the scene is not loaded yet and at 1.1 s it is, so gameplay waits about one second
    // instead of the five of the other screens.
    local.f.advance(0.9);
    EXPECT_NE(local.f.engine().scenes().activeScene()->name(), c.scene);
    local.f.advance(0.2);
    EXPECT_EQ(local.f.engine().scenes().activeScene()->name(), c.scene) << c.mode;
  }
}

TEST_F(MenuTransition, AModeThisBuildCannotPlayTakesThePlayerBackToTheModes) {
  const struct {
    const char* what;
    const char* mode;
    const char* error;
  } cases[] = {{"a saved mode no scene is named for", "Racing", "names no scene"},
               {"a mode whose scene is not in the build", "OilTanker", "scene 'NoSuchScene' is not in this build"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MenuScene local;
    local.open();
    // Set for both rows but matters to the "OilTanker" one; "Racing" fails because no scene name
    // belongs to it.
    local.menu->oilTankerMode = "NoSuchScene";
    local.save().set(keys::Mode, c.mode);
    // Opens two screens that the return to the modes has to close.
    local.menu->trailerSelectionPanel->setActive(true);
    local.menu->oilTankerLevelsScreen->setActive(true);
    local.menu->currentState = MainMenuState::GamePlayScreen;
    local.menu->startRoutine(local.menu->panelsTransition());
    // Room for the one-second wait and a full five-second transition back to the modes, 1 + 5 = 6,
    // with a second to spare.
    local.f.advance(7.0);
    EXPECT_TRUE(local.f.log.contains(c.error));
    // Comparing with the original root shows that the same menu object is still there, not a newly
    // loaded one.
    EXPECT_EQ(local.f.engine().scenes().activeScene()->findRoot("Menu"), local.root) << "still in the menu";
    EXPECT_EQ(local.menu->currentState, MainMenuState::ModeSelectionScreen);
    EXPECT_TRUE(local.menu->modeSelectionScreen->activeSelf()) << "the modes, to choose another";
    EXPECT_FALSE(local.menu->loadingScrenCanvas->activeSelf()) << "not left behind the loading screen";
    EXPECT_FALSE(local.menu->oilTankerLevelsScreen->activeSelf());
    EXPECT_FALSE(local.menu->trailerSelectionPanel->activeSelf());
  }
}

TEST_F(MenuTransition, DisablingTheMenuStopsItsSequencesAndDelayedCalls) {
  menu().VehicleSelectionButtons(6);  // trailer panel open directly
  menu().TrailerSelectionButtons(2);
  menu().TrailerSelectionButtons(4);  // 500 of 1000 coins: message pending
  // A delayed call would hide this message later. It has to be up now, or finding it up at the end
  // would show nothing.
  ASSERT_TRUE(menu().contextTrailer->gameObject().activeSelf());
  transition(MainMenuState::SettingsScreen);
  menu().setEnabled(false);
  // Past the five seconds at which the settings would have replaced the play screen. Canvas, play
  // screen and message stay as they were, because the sequence and the delayed call stopped with
  // the menu.
  m.f.advance(6.0);
  EXPECT_TRUE(canvasUp());
  EXPECT_TRUE(menu().playScreenCanvas->activeSelf());
  EXPECT_TRUE(menu().contextTrailer->gameObject().activeSelf());
}

TEST_F(MenuTransition, SettingsOpenAndCloseWithoutTheLoadingCanvas) {
  menu().playScreenOptions(2);
  EXPECT_EQ(m.clicks(), 2);  // the button and the tab
  EXPECT_FALSE(canvasUp());
  EXPECT_FALSE(menu().playScreenCanvas->activeSelf());
  EXPECT_TRUE(menu().settingsScreenCanvas->activeSelf());
  EXPECT_EQ(MenuScene::shown(menu().settingsTab_Context), std::vector<int>{0});
  EXPECT_EQ(MenuScene::shown(menu().settingsTab_Highlighter), std::vector<int>{0});
  EXPECT_EQ(MenuScene::shown(menu().settingsTab_Icon), std::vector<int>{0});
  menu().SettingButtons(0);
  EXPECT_TRUE(menu().playScreenCanvas->activeSelf());
  EXPECT_FALSE(menu().settingsScreenCanvas->activeSelf());
  // Longer than a full transition, so one started by opening or closing the settings would have
  // shown itself by now.
  m.f.advance(6.0);
  EXPECT_FALSE(canvasUp());
}

TEST_F(MenuTransition, PlayStartsTheTransitionToTheGarage) {
  menu().playScreenOptions(0);
  EXPECT_EQ(menu().currentState, MainMenuState::VehicleSelectionScreen);
  EXPECT_TRUE(canvasUp());
  // Option 7 makes a click but leaves the state alone, which brings the count to two.
  menu().playScreenOptions(7);
  EXPECT_EQ(menu().currentState, MainMenuState::VehicleSelectionScreen);
  EXPECT_EQ(m.clicks(), 2);
}

TEST_F(MenuTransition, TheControlsTabMarksTheSavedControl) {
  // With nothing saved the buttons are marked by default, and looking at the tab does not write
  // the key.
  menu().SettingsTabsHandler(1);
  EXPECT_TRUE(menu().buttonsSelected->activeSelf());
  EXPECT_FALSE(m.save().hasKey("Control"));
  EXPECT_EQ(MenuScene::shown(menu().settingsTab_Context), std::vector<int>{1});

  struct Case {
    const char* control;
    const char* saved;
    InputType input;
    bool buttons, steering, tilt;
  };
  // The rows run in order on one menu, so each starts from what the row before it saved.
  // "Joystick" falls back to the buttons for input and mark but leaves the saved value alone. That
  // is why "Steering" comes again just before it: with "Buttons" saved last, a kept value and an
  // overwritten one would look the same.
  const Case cases[] = {{"Steering", "Steering", InputType::SteeringWheel, false, true, false},
                        {"Tilt", "Tilt", InputType::Tilt, false, false, true},
                        {"Buttons", "Buttons", InputType::TouchButtons, true, false, false},
                        {"Steering", "Steering", InputType::SteeringWheel, false, true, false},
                        {"Joystick", "Steering", InputType::TouchButtons, true, false, false},
                        {"", "Steering", InputType::TouchButtons, true, false, false}};
  for (const Case& c : cases) {
    menu().SettingsControls(c.control);
    EXPECT_EQ(m.vehicles->inputType, c.input) << c.control;
    EXPECT_EQ(m.save().get(keys::Control), c.saved) << c.control;
    EXPECT_EQ(menu().buttonsSelected->activeSelf(), c.buttons) << c.control;
    EXPECT_EQ(menu().steeringSelected->activeSelf(), c.steering) << c.control;
    EXPECT_EQ(menu().tiltSelected->activeSelf(), c.tilt) << c.control;
  }
  // Changes the save without telling the menu; opening the tab has to read the key again rather
  // than keep the last mark.
  m.save().set(keys::Control, "Tilt");
  menu().SettingsTabsHandler(1);
  EXPECT_TRUE(menu().tiltSelected->activeSelf());
  // A tab beyond the list shows no page.
  menu().SettingsTabsHandler(9);
  EXPECT_TRUE(MenuScene::shown(menu().settingsTab_Context).empty());
}

TEST_F(MenuTransition, ChoosingAnAvatarShowsItEverywhere) {
  // The saved number is the list position, so 2 is the third avatar in the highlight, play card
  // and profile lists alike.
  menu().SetCharacters(2);
  EXPECT_EQ(m.save().get(keys::CharactersImage), 2);
  EXPECT_EQ(MenuScene::shown(menu().characters_Highlighter), std::vector<int>{2});
  EXPECT_EQ(MenuScene::shown(menu().avatar_PlayCard), std::vector<int>{2});
  EXPECT_EQ(MenuScene::shown(menu().profilePic), std::vector<int>{2});
  EXPECT_EQ(m.clicks(), 1);
}

TEST_F(MenuTransition, LinksOpenTheirTargetsAndQuitAsksTheEngine) {
  menu().RateUs();
  menu().VisitStore();
  menu().PromoLinkOne();
  menu().PromoLinkTwo();
  menu().PromoLinkThree();
  const std::vector<std::string> expected{"store://this-game", "store://maker", "store://one", "store://two",
                                          "store://three"};
  // The targets are compared in the order of the calls, so a link wired to another one's target
  // fails here.
  EXPECT_EQ(m.f.engine().device().openedURLs(), expected);
  EXPECT_EQ(m.clicks(), 0);
  // Opening links does not ask to quit; the request appears once Quit_YesBtn() has run.
  EXPECT_FALSE(m.f.engine().device().quitRequested());
  menu().Quit_YesBtn();
  EXPECT_TRUE(m.f.engine().device().quitRequested());
}

}  // namespace
}  // namespace lh::test
