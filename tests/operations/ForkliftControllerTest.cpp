/*
 * Plays the forklift's four operations, which share one controller and one pair of sliders, with
 * the career level choosing the operation. A table holds what differs between them, and the same
 * parameterised test walks each row through its four steps: horizontal to 1, vertical to 1,
 * horizontal to 0, vertical to 0. ForkliftScene always builds all four operations, so a test can
 * also see that the unchosen ones stay untouched. Further tests cover levels without an operation,
 * the parameter setters, and a real animation curve moved by the slider.
 */
#include "operations/ForkliftController.h"

#include <algorithm>
#include <array>
#include <string>

#include "SliderOperationScene.h"

namespace lh::test {
namespace {

// What one operation is expected to use and show. The params are in step order, while plays, and
// likewise messages, have one entry fewer because the first step plays no state and its message is
// the same for every operation.
struct ForkliftCase {
  int careerLevel;
  // Serves both as the controller's field name and as the name of the animator object.
  const char* animField;
  std::array<const char*, 4> params;
  std::array<const char*, 3> plays;
  // Whether the second parameter is written as soon as step 2 begins. Only the first row leaves it
  // unset until the slider moves.
  bool step2Primed;
  std::array<const char*, 4> cams;
  std::array<const char*, 3> messages;
  // Whether the screen shakes when the last step ends.
  bool shake;
};

// The order of the rows matters: tests pass row numbers around, and the controller's level flags
// are compared in this same order.
const ForkliftCase kCases[] = {
    {5, "_vagAnim", {"UnloadVagetableBoxes", "LoadBox", "DriveToUnload", "DropBox"},
     {"LoadBox", "DriveToUnload", "DropBox"}, false, {"_cam_01", "_cam_02", "_cam_03", "_cam_04"},
     {"Swipe Up to lift Wooden box ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the forklift "},
     false},
    {7, "_wreckedAnim", {"DriveForklift", "LoadWreckedCar", "DriveForkliftToTruck", "UnloadWreckedCar"},
     {"LoadWreckedCar", "DriveForkliftToTruck", "UnloadWreckedCar"}, true,
     {"_cam_01_Wrecked", "_cam_02_Wrecked", "_cam_03_Wrecked", "_cam_04_Wrecked"},
     {"Swipe Up to lift Wreckage ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the wreckage "},
     true},
    {8, "_unloadWreckedAnim", {"DriveForkliftToUnload", "LiftWreckedCar", "DriveForkliftToParkingLot", "DropWreckedCar"},
     {"LiftWreckedCar", "DriveForkliftToParkingLot", "DropWreckedCar"}, true,
     {"_cam_01_UnloadWrecked", "_cam_02_UnloadWrecked", "_cam_03_UnloadWrecked", "_cam_04_UnloadWrecked"},
     {"Swipe Up to lift wreckage ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the wreckage "},
     true},
    {14, "_woodenAnim", {"DriveWoodenForklift", "UpliftWoodenBox", "ReverseForklift", "DropWoodenBox"},
     {"UpliftWoodenBox", "ReverseForklift", "DropWoodenBox"}, true,
     {"_cam_01_woodenBoxes", "_cam_02_woodenBoxes", "_cam_03_woodenBoxes", "_cam_04_woodenBoxes"},
     {"Swipe Up to lift box ", "Swipe Right to drive back forklift ", "Swipe Down to drop forklift "}, false},
};

// The forklift panel with all four operations' animators and cameras, as the scene has it.
struct ForkliftScene : SliderOperationScene {
  explicit ForkliftScene(int level) : SliderOperationScene(level) {
    fork = &addOperation<ForkliftController>("SliderButtonPressed");
    for (std::size_t c = 0; c < std::size(kCases); ++c) {
      const ForkliftCase& k = kCases[c];
      anims[c] = &animator(k.animField, {k.params.begin(), k.params.end()}, {k.plays.begin(), k.plays.end()});
      set(*fork, k.animField, *anims[c]);
      // The first camera of every operation starts on, so an untouched operation can be recognised
      // later by the pattern on, off, off, off.
      for (std::size_t i = 0; i < 4; ++i) {
        cams[c][i] = &camera(k.cams[i], i == 0);
        set(*fork, k.cams[i], *cams[c][i]);
      }
    }
    // The icon sits on the vertical slider and starts with the up sprite, which makes the change
    // to the down sprite in step 4 visible.
    icon = &f.object("VerticalIcon", &vertical->gameObject()).addComponent<Image>();
    icon->sprite = "forkliftUp";
    set(*fork, "_verticalIcon", *icon);
    fork->_forkliftDown = "forkliftDown";
  }
  // Compares all four cameras of operation c, so one left on by mistake fails as surely as one
  // left off.
  bool camsAre(std::size_t c, std::array<bool, 4> on) const {
    for (std::size_t i = 0; i < 4; ++i)
      if (cams[c][i]->activeSelf() != on[i]) return false;
    return true;
  }
  ForkliftController* fork = nullptr;
  std::array<Animator*, 4> anims{};
  std::array<std::array<GameObject*, 4>, 4> cams{};
  Image* icon = nullptr;
};

// The parameter is a row number in kCases, not a career level.
class ForkliftOperation : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ForkliftOperation, CareerLevelPicksTheOperationAndItsFourStepsEndTheLevel) {
  const std::size_t c = GetParam();
  const ForkliftCase& k = kCases[c];
  ForkliftScene s(k.careerLevel);
  s.open();
  ForkliftController& fork = *s.fork;
  Animator& anim = *s.anims[c];

  EXPECT_EQ(fork._step, 1);
  // Must list the flags in the order of the table rows. For row 1, level 7, only the second flag
  // may be true.
  const std::array<bool, 4> flags{fork._vagLevel, fork._wreckedCarLevel, fork._UnloadWreckedCarLevel,
                                  fork._woodenBoxesLevel};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(flags[i], i == c) << "flag " << i;
  s.expectMessageAfter("Swipe Left to drive forklift ", 0.5);

  // Step 1: the parameter follows the horizontal slider both ways; only exactly 1 ends it.
  for (float x : {0.3f, 0.999f, 0.2f, 0.999f}) {
    s.horizontal->setValue(x);
    EXPECT_FLOAT_EQ(anim.getFloat(k.params[0]), x);
  }
  EXPECT_EQ(fork._step, 1);
  // Step 1 moves a parameter without playing a state, so the animator is still where it began.
  EXPECT_EQ(anim.currentStateName(), "Idle");
  s.horizontal->setValue(1.0f);
  EXPECT_EQ(fork._step, 2);
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[0]), 1.0f);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), k.plays[0]);
  // The vertical slider has not moved yet and stands at 0, so a primed parameter reads 0 and one
  // that is not primed keeps the unset marker.
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[1]), k.step2Primed ? 0.0f : SliderOperationScene::kUnset);
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  EXPECT_TRUE(s.camsAre(c, {false, true, false, false}));
  s.expectMessageAfter(k.messages[0], 0.5);

  // Step 2: vertical up to 1.
  s.vertical->setValue(0.999f);
  EXPECT_EQ(fork._step, 2);
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[1]), 0.999f);
  s.vertical->setValue(1.0f);
  EXPECT_EQ(fork._step, 3);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_TRUE(s.camsAre(c, {false, false, true, false}));
  EXPECT_EQ(anim.currentStateName(), k.plays[1]);
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[2]), 1.0f) << "primed from the horizontal slider standing at 1";
  s.expectMessageAfter(k.messages[1], 0.5);

  // Step 3: horizontal back to 0.
  s.horizontal->setValue(0.001f);
  EXPECT_EQ(fork._step, 3);
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[2]), 0.001f);
  // Still the up sprite at 0.001: the icon changes when step 4 begins, not while the slider is on
  // its way.
  EXPECT_EQ(s.icon->sprite, "forkliftUp");
  s.horizontal->setValue(0.0f);
  EXPECT_EQ(fork._step, 4);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), k.plays[2]);
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[3]), 1.0f) << "primed from the vertical slider standing at 1";
  EXPECT_EQ(s.icon->sprite, "forkliftDown");
  EXPECT_TRUE(s.camsAre(c, {false, false, false, true}));
  s.expectMessageAfter(k.messages[2], 0.5);

  // Step 4: vertical down to 0 ends the level.
  s.vertical->setValue(0.5f);
  EXPECT_FLOAT_EQ(anim.getFloat(k.params[3]), 0.5f);
  EXPECT_FALSE(s.impulse->isPlaying());
  // Going down to 0 ends this step because the slider was left at 1 by step 2. No rewind takes
  // place in between.
  s.vertical->setValue(0.0f);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_EQ(s.impulse->isPlaying(), k.shake);
  s.expectMessageAfter("Mission Accomplished... ", 0.0);
  s.expectLevelClear();

  // The other operations' animators and cameras were never touched.
  for (std::size_t o = 0; o < 4; ++o) {
    // The operation being played has moved on from its starting state, so it is left out of the
    // check.
    if (o == c) continue;
    EXPECT_EQ(s.anims[o]->currentStateName(), "Idle");
    EXPECT_TRUE(s.camsAre(o, {true, false, false, false}));
  }
  EXPECT_EQ(s.errorsMentioning("ForkliftController"), 0);
}

TEST_P(ForkliftOperation, TheLastStepStartsTheLevelClearOnce) {
  const ForkliftCase& k = kCases[GetParam()];
  ForkliftScene s(k.careerLevel);
  s.open();
  // The four moves follow each other without a pause, so the delayed messages are still pending
  // when the last step ends.
  s.horizontal->setValue(1.0f);
  s.vertical->setValue(1.0f);
  s.horizontal->setValue(0.0f);
  s.vertical->setValue(0.0f);
  s.f.advance(1.0);
  // Counts afresh on each call, so the same helper gives the number before and after the extra
  // slider moves.
  const auto ends = [&] {
    const std::vector<std::string> m = s.messages();
    return std::count(m.begin(), m.end(), "Mission Accomplished... ");
  };
  ASSERT_EQ(ends(), 1);
  // The opening message, one for each of the three step changes, and the final one.
  ASSERT_EQ(s.messages().size(), 5u);
  // A hidden slider moved by code after the end starts nothing more.
  s.vertical->setValue(0.5f);
  // Returning to 0 is the very condition that ended step 4, so this would end the level again if
  // the controller did not remember that it was over.
  s.vertical->setValue(0.0f);
  s.f.advance(1.0);
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(s.messages().size(), 5u);
  s.expectLevelClear();
}

// The values are the four row numbers, and the test names show the career level instead, for
// example Level14 for row 3.
INSTANTIATE_TEST_SUITE_P(ByCareerLevel, ForkliftOperation, ::testing::Values(0u, 1u, 2u, 3u),
                         [](const auto& p) { return "Level" + std::to_string(kCases[p.param].careerLevel); });

// Here the parameter is the career level itself, unlike in the fixture above.
class ForkliftOtherLevel : public ::testing::TestWithParam<int> {};

TEST_P(ForkliftOtherLevel, LeavesTheForkliftInert) {
  ForkliftScene s(GetParam());
  s.open();
  ForkliftController& fork = *s.fork;
  EXPECT_EQ(fork._step, 1);
  EXPECT_FALSE(fork._vagLevel || fork._wreckedCarLevel || fork._UnloadWreckedCarLevel || fork._woodenBoxesLevel);
  s.expectNoMessageFor(1.0);
  // On a level with an operation this move would end step 1, so an unchanged step and unchanged
  // sliders show that the controller ignores it.
  s.horizontal->setValue(1.0f);
  EXPECT_EQ(fork._step, 1);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(s.anims[c]->currentStateName(), "Idle");
    // Not even the first parameter is written, although the slider did send its change.
    EXPECT_FLOAT_EQ(s.anims[c]->getFloat(kCases[c].params[0]), SliderOperationScene::kUnset);
    EXPECT_TRUE(s.camsAre(c, {true, false, false, false}));
  }
  s.expectNoMessageFor(1.0);
}

// The values avoid 5, 7, 8 and 14, and most of them sit right beside one of these, where a wrong
// comparison would show.
INSTANTIATE_TEST_SUITE_P(NotForkliftLevels, ForkliftOtherLevel, ::testing::Values(0, 1, 4, 6, 9, 13, 15, 16));

TEST(ForkliftController, ParameterSettersFollowTheirStepsSlider) {
  ForkliftScene s(5);
  s.open();
  // Two different values tell the sliders apart, and setting them silently leaves the writing to
  // the operations called below.
  s.horizontal->setValueWithoutNotify(0.25f);
  s.vertical->setValueWithoutNotify(0.75f);
  const TypeInfo* type = s.f.engine().types().typeOf(*s.fork);
  ASSERT_NE(type, nullptr);
  // All four operations are tried on level 5, so the setters work whichever operation the level
  // selected.
  for (std::size_t c = 0; c < 4; ++c) {
    for (std::size_t i = 0; i < 4; ++i) {
      const OpInfo* op = type->op(kCases[c].params[i]);
      ASSERT_NE(op, nullptr) << kCases[c].params[i];
      op->call(*s.fork, Value{});
      // Steps 1 and 3 belong to the horizontal slider and steps 2 and 4 to the vertical one, so
      // even indexes expect 0.25 and odd ones 0.75.
      EXPECT_FLOAT_EQ(s.anims[c]->getFloat(kCases[c].params[i]), i % 2 == 0 ? 0.25f : 0.75f) << kCases[c].params[i];
    }
  }
}

}  // namespace
}  // namespace lh::test

namespace lh::test {
namespace {

// With a state scrubbed by its parameter, the fork rises as the player swipes up.
TEST(ForkliftController, TheForkRisesWithTheVerticalSlider) {
  // Level 5 selects row 0 of the table, whose step 2 plays the LoadBox state.
  ForkliftScene s(5);
  Animator& anim = *s.anims[0];
  // The object is a child of the animator's own object and has to be called Fork, because the
  // curve added below finds its target by that name.
  GameObject& fork = s.f.object("Fork", &anim.gameObject());
  // Works on a copy, which then replaces the animator's controller as a whole before the scene
  // opens.
  AnimatorController c = *anim.controllerData();
  for (AnimatorStateDef& state : c.states) {
    if (state.name != "LoadBox") continue;
    state.timeParameter = "LoadBox";
    // The parameter covers the whole track, so with a length of 2 s a slider at 0.25 lands at 0.5
    // s.
    state.track.length = 2.0f;
    // Height grows evenly from 0 to 2 over those 2 s, so the expected height is twice the slider
    // value.
    state.track.curves.push_back({"Fork", AnimProperty::LocalPosition, {{0.0f, Vec3(0.0f)}, {2.0f, Vec3(0.0f, 2.0f, 0.0f)}}});
  }
  anim.setController(std::make_shared<const AnimatorController>(std::move(c)));
  s.open();
  // Ends step 1, which plays LoadBox and hands control to the vertical slider.
  s.horizontal->setValue(1.0f);
  struct Case { float slider; float height; };
  // The last case goes down from 0.5 to 0.1, so the fork has to follow the slider back as well.
  for (const Case& k : {Case{0.25f, 0.5f}, Case{0.5f, 1.0f}, Case{0.1f, 0.2f}}) {
    s.vertical->setValue(k.slider);
    // The slider only writes the parameter; the fork moves when the next frame evaluates the
    // animation.
    s.f.step();
    EXPECT_NEAR(fork.transform().localPosition().y, k.height, 1e-4f) << k.slider;
  }
}

}  // namespace
}  // namespace lh::test
