// The school's controller on the shared base: its own statics, the lesson
// screens by lesson number, and the level progress at a lesson's clear.
#include <gtest/gtest.h>

#include "drivingschool/DS_GameController.h"
#include "drivingschool/DrivingSchoolTypes.h"
#include "game/SaveKeys.h"
#include "gameplay/GameControllerScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// One engine serves a whole test, and make() may be called repeatedly in it. Each call builds a
// further controller and points gc at it, while the earlier ones stay in the scene.
class DSGameControllerTest : public ::testing::Test {
 protected:
  Fixture f;
  DS_GameController* gc = nullptr;
  int rightPresses = 0;

  DS_GameController& make(int lesson, int cleared = 1) {
    registerUiTypes(f.engine().types());
    registerDrivingSchoolTypes(f.engine().types());
    // The saved lesson is the only way the lesson number reaches the controller, so it is written
    // before the component exists.
    f.engine().save().set(keys::DrivingSchoolLevel, lesson);
    f.engine().save().set(keys::DrivingSchoolLevelsCleared, cleared);
    GameObject& go = f.object("GameController");
    // Kept inactive until the lists, screens and button are filled in, so activation does not meet
    // empty handles.
    go.setActive(false);
    gc = &go.addComponent<DS_GameController>();
    for (int i = 0; i < 20; ++i) {
      // Index i holds lesson i + 1, so the twenty entries cover lessons 1 to 20.
      gc->DSLevelsTemplates.emplace_back(&f.object("Lesson" + std::to_string(i + 1), &go));
      gc->DSLevelTimer.push_back(95.5f);
    }
    using Field = Handle<GameObject> DS_GameController::*;
    // Pointers to members let one loop give each of the six handles its own object. They share a
    // name but not their active state.
    for (Field field : {&DS_GameController::missionAlertPanel, &DS_GameController::leftIndicatorHighlighter,
                        &DS_GameController::rightIndicatorHighlighter, &DS_GameController::brakePedalHighlighter,
                        &DS_GameController::rightHighlighter, &DS_GameController::leftHighlighter}) {
      GameObject& o = f.object("Screen", &go);
      (gc->*field) = &o;
    }
    GameObject& rightButton = f.object("RightInd", &go);
    rightButton.addComponent<Button>().addClickListener([this] { ++rightPresses; });
    gc->rightIndicatorButton = &rightButton;
    go.setActive(true);
    return *gc;
  }
  // Reads the object's own switch, not its parents'. The handle must be set, which make() sees to.
  bool shown(Handle<GameObject> DS_GameController::*field) { return (gc->*field)->activeSelf(); }
  float speed() { return f.engine().time().timeScale(); }
};

TEST_F(DSGameControllerTest, ItsStaticsAreItsOwn) {
  make(3);
  EXPECT_EQ(DS_GameController::instance.get(), gc) << "published when created";
  // Both controllers have a static of this name. Setting the base one to false first shows that
  // DistanceCheck(true) changes the school's flag and leaves the other alone.
  GameControllerScript::isGamePlay = false;
  gc->DistanceCheck(true);
  EXPECT_TRUE(DS_GameController::isGamePlay);
  EXPECT_FALSE(GameControllerScript::isGamePlay);
  // Static state outlasts the test, so it is put back for those that follow.
  DS_GameController::isGamePlay = false;
  EXPECT_EQ(gc->DSLevel, 3);
}

TEST_F(DSGameControllerTest, TheAlertPanelPointsAtTheControlOfTheFirstLessons) {
  // A member pointer rather than an object, because each case builds a new controller and the
  // handle has to be read from that one.
  struct Case {
    int lesson;
    Handle<GameObject> DS_GameController::*highlighter;  // null: none, the game speeds up at once
  };
  const Case cases[] = {{1, &DS_GameController::leftIndicatorHighlighter},
                        {2, &DS_GameController::rightIndicatorHighlighter},
                        {3, &DS_GameController::brakePedalHighlighter},
                        {4, &DS_GameController::brakePedalHighlighter},
                        {5, nullptr},
                        {12, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lesson);
    gc = nullptr;
    f.engine().time().setTimeScale(1.0f);
    make(c.lesson);
    (gc->missionAlertPanel)->setActive(true);
    // The test sets the slow motion itself. For lessons 1 to 4 AlertOK must leave 0.25 in place
    // and HighlighterButtonClicked brings it back to 1; for lessons 5 and 12 AlertOK alone does
    // so.
    f.engine().time().setTimeScale(0.25f);
    gc->AlertOK();
    EXPECT_FALSE(shown(&DS_GameController::missionAlertPanel));
    if (c.highlighter) {
      EXPECT_TRUE(shown(c.highlighter));
      EXPECT_FLOAT_EQ(speed(), 0.25f) << "slow motion until the control is pressed";
      gc->HighlighterButtonClicked();
      EXPECT_FALSE(shown(c.highlighter));
    }
    EXPECT_FLOAT_EQ(speed(), 1.0f);
  }
}

TEST_F(DSGameControllerTest, TheRightIndicatorOverlayPressesTheButtonAndHidesTheGuide) {
  make(2);
  // Switched on beforehand, so that finding it off at the end means the calls below hid it.
  gc->rightHighlighter->setActive(true);
  gc->AlertOK();
  gc->HighlighterButtonClicked();
  // Counted by the click listener that make() puts on the button, so the overlay really goes
  // through the button and does so once.
  EXPECT_EQ(rightPresses, 1);
  EXPECT_FALSE(shown(&DS_GameController::rightHighlighter));
}

TEST_F(DSGameControllerTest, ALessonClearAdvancesTheSavedLessonUpTo21) {
  struct Case {
    int lesson, cleared, savedAfter, clearedAfter;
  };
  // The lesson rises by one, while the cleared mark moves only if the new lesson is beyond it:
  // lesson 7 with 12 cleared becomes 8 and stays at 12. Clearing lesson 20 saves 21, one past the
  // last template.
  const Case cases[] = {{1, 1, 2, 2}, {7, 12, 8, 12}, {19, 19, 20, 20}, {20, 20, 21, 21}, {20, 21, 21, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lesson);
    make(c.lesson, c.cleared);
    gc->LevelProceeds();
    EXPECT_EQ(f.engine().save().get(keys::DrivingSchoolLevel), c.savedAfter);
    EXPECT_EQ(f.engine().save().get(keys::DrivingSchoolLevelsCleared), c.clearedAfter);
    // 95.5 is split as one minute and 35.5 seconds, and the half second is dropped rather than
    // rounded up.
    EXPECT_EQ(gc->mins, 1);
    EXPECT_EQ(gc->secs, 35) << "95.5 s left reads 01:35";
  }
}

}  // namespace
}  // namespace lh::test
