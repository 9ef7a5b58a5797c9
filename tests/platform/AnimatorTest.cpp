/*
 * Plays small controllers, written as JSON, on a truck with a fork, a door and a figure, and reads
 * the result from the parts' transforms. The tests play a state or set parameters and then step
 * frames of 1/60 s, so a number of steps converts directly into a play-head time. Several tests
 * compare transform versions to count writes; that count depends on who reads a part, since an
 * unread pose may be put off until something asks for it. The last tests hand text straight to the
 * parser and need no engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// The forklift of a slider operation: "SliderValue" scrubs the fork from the
// ground to 2 m; "Open" swings the door a quarter turn in one second; "Spin"
// loops; "Walk" shows a walking figure while "IsWalking" holds.
const char* kForklift = R"({
  "name": "Forklift",
  "parameters": [
    {"name": "SliderValue", "type": "float"},
    {"name": "IsWalking", "type": "bool"},
    {"name": "Value", "type": "int", "default": 0},
    {"name": "Honk", "type": "trigger"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle"},
    {"name": "LiftFork", "timeParameter": "SliderValue",
     "curves": [{"path": "Fork", "property": "localPosition",
                 "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 2, 0]}]}]},
    {"name": "Open",
     "curves": [{"path": "Door", "property": "localEulerAngles",
                 "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 90, 0]}]}]},
    {"name": "Spin", "loop": true,
     "curves": [{"path": "Door", "property": "localScale",
                 "keys": [{"t": 0, "value": [1, 1, 1]}, {"t": 2, "value": [3, 3, 3]}]}]},
    {"name": "Walk",
     "curves": [{"path": "Figure", "property": "active", "keys": [{"t": 0, "value": true}]}]},
    {"name": "Drops",
     "curves": [{"path": "Figure", "property": "active", "keys": [{"t": 0, "value": false}]}]},
    {"name": "Beep", "length": 0.5},
    {"name": "Ajar", "loop": true, "length": 1,
     "curves": [{"path": "Door", "property": "localEulerAngles",
                 "keys": [{"t": 0, "value": [0, 30, 0]}, {"t": 1, "value": [0, 30, 0]}]},
                {"path": "Fork", "property": "localPosition",
                 "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 1, 0]}]}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "if"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "ifNot"}]},
    {"to": "Drops", "conditions": [{"parameter": "Value", "mode": "equals", "threshold": 1}]},
    {"from": "Idle", "to": "Beep", "conditions": [{"parameter": "Honk"}]},
    {"from": "Beep", "to": "Idle", "exitTime": 1}
  ]
})";

// Reads the animated objects after the animation has run, as cameras and
// behaviours that follow a moving part do.
class PoseReader : public Behaviour {
  LH_COMPONENT(PoseReader)
 public:
  Handle<GameObject> door;
  // Neither track reaches -1, so finding it here means that lateUpdate() has not run, or for
  // doorYaw that no door was set.
  float forkHeight = -1.0f;
  float doorYaw = -1.0f;
  static void reflect(TypeBuilder<PoseReader>&) {}
  // These reads count as a use of the parts, so attaching a PoseReader makes their poses due in
  // the frame itself and changes how often they are written.
  void lateUpdate() override {
    forkHeight = transform().localPosition().y;
    if (door) doorYaw = door->transform().localEulerAngles().y;
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // Types and module come first: system() dereferences the module it looks up, so it may be used
    // only after installAnimation().
    registerAnimationTypes(f.engine().types());
    installAnimation(f.engine());
    system().defineFromJson(kForklift, "forklift.json");
    truck = &f.object("Forklift");
    fork = &f.object("Fork", truck);
    door = &f.object("Door", truck);
    figure = &f.object("Figure", truck);
    // Starts inactive so that the `active` key in Walk has something to change.
    figure->setActive(false);
    anim = &truck->addComponent<Animator>();
    // The controller is chosen by name. Tests that define another one assign its name here later,
    // on the same component.
    anim->controller = "Forklift";
  }
  AnimationSystem& system() { return *f.engine().module<AnimationSystem>(); }

  Fixture f;
  GameObject* truck = nullptr;
  GameObject* fork = nullptr;
  GameObject* door = nullptr;
  GameObject* figure = nullptr;
  Animator* anim = nullptr;
};

TEST_F(AnimatorTest, FloatParameterScrubsTheForkAndClampsToTheTrack) {
  anim->play("LiftFork");
  // The track climbs 2 while the parameter goes from 0 to 1, so 0.25 gives 0.5. Beyond the ends
  // the height is held, with 1.5 giving 2 and -1 giving 0, yet getFloat() still returns the number
  // that was set. The last row leaves the slider at 0.5 for the check after the loop.
  const struct {
    float slider;
    float height;
  } cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 2.0f}, {1.5f, 2.0f}, {-1.0f, 0.0f}, {0.5f, 1.0f}};
  for (const auto& c : cases) {
    anim->setFloat("SliderValue", c.slider);
    f.step();
    EXPECT_NEAR(fork->transform().localPosition().y, c.height, 1e-4f) << "slider " << c.slider;
    EXPECT_FLOAT_EQ(anim->getFloat("SliderValue"), c.slider);
  }
  // The clock does not move a parameter-driven state.
  f.advance(1.0);
  EXPECT_NEAR(fork->transform().localPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, StatePlaysItsTrackOnGameTimeAndHoldsTheLastPose) {
  anim->play("Open");
  EXPECT_EQ(anim->currentStateName(), "Open");
  f.step(30);  // 0.5 s
  EXPECT_NEAR(door->transform().localEulerAngles().y, 45.0f, 0.5f);
  // With the time scale at 0, frames still run but the play head stands still, so the door has to
  // stay at 45 degrees.
  f.engine().time().setTimeScale(0.0f);
  f.step(30);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 45.0f, 0.5f);
  f.engine().time().setTimeScale(1.0f);
  // The play head had reached 0.5 s, so 60 more frames go past the end of the one-second clip and
  // the door is held at its last key.
  f.step(60);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
}

// A pose that stays put is not written again (physics would take every
// write for a move), yet anything else that sets the object is overruled as before.
TEST_F(AnimatorTest, AHeldPoseIsWrittenOnlyWhenSomethingElseMovedTheObject) {
  anim->play("Open");
  f.step(70);
  // After 70 frames the 60-frame clip is over and its last pose has been written. The version
  // rises with a write, so an equal number later means that none took place.
  const std::uint64_t opened = door->transform().version();
  f.step(10);
  EXPECT_EQ(door->transform().version(), opened) << "the clip has played out";
  door->transform().setLocalRotation(kIdentity);
  f.step();
  EXPECT_NEAR(door->transform().localEulerAngles().y, 90.0f, 1e-3f) << "set by someone else, then the pose again";
  // The same rule for a state driven by a parameter: an unchanged slider gives an unchanged pose,
  // whatever the clock does.
  anim->play("LiftFork");
  anim->setFloat("SliderValue", 0.5f);
  f.step();
  const std::uint64_t lifted = fork->transform().version();
  f.step(5);
  EXPECT_EQ(fork->transform().version(), lifted) << "the slider left alone";
  anim->setFloat("SliderValue", 0.75f);
  f.step();
  EXPECT_NEAR(fork->transform().localPosition().y, 1.5f, 1e-4f) << "the slider moved";
}

// A looping clip that holds a key is the same pose at every play-head time:
// it is not written again, while the curve beside it moves every frame, and
// whatever reads the objects after the animation sees this frame's pose.
TEST_F(AnimatorTest, AKeyHeldThroughALoopIsWrittenOnceWhileItsNeighbourMoves) {
  f.registerType<PoseReader>();
  PoseReader& reader = fork->addComponent<PoseReader>();
  // The reader now asks for both parts in its late update, so the versions below reflect poses
  // written in their own frame and not ones put off until the test looks.
  reader.door = door;
  anim->play("Ajar");
  f.step();
  const std::uint64_t ajar = door->transform().version();
  const std::uint64_t forkBefore = fork->transform().version();
  // With the frame already stepped this makes 91, so the play head is 31/60 into the second lap.
  // The fork then stands at about 0.517, within the 0.02 allowed around 0.5.
  f.step(90);  // 1.5 laps
  EXPECT_EQ(door->transform().version(), ajar);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 30.0f, 1e-3f);
  // One write for each of the 90 frames, since the fork's pose differs from frame to frame and the
  // reader asks for it in each of them.
  EXPECT_EQ(fork->transform().version(), forkBefore + 90);
  EXPECT_NEAR(fork->transform().localPosition().y, 0.5f, 0.02f);
  EXPECT_EQ(reader.forkHeight, fork->transform().localPosition().y) << "a late update reads this frame's pose";
  door->transform().setLocalRotation(kIdentity);
  f.step();
  EXPECT_NEAR(door->transform().localEulerAngles().y, 30.0f, 1e-3f) << "set by someone else, then the key again";
  EXPECT_NEAR(reader.doorYaw, 30.0f, 1e-3f);
}

// A part nothing reads is written when something does read it, with this
// frame's pose; a part physics watches is written every frame, as physics
// only learns of what is written.
TEST_F(AnimatorTest, APartIsWrittenWhenReadAndAWatchedPartEveryFrame) {
  GameObject& tip = f.object("Tip", fork);
  // The offset has no height of its own, so the tip's world height is the fork's, and reading the
  // tip must first bring the fork up to date.
  tip.transform().setLocalPosition(Vec3(0.0f, 0.0f, 1.0f));
  anim->play("Ajar");
  f.step(15);  // a quarter lap
  EXPECT_NEAR(fork->transform().localPosition().y, 0.25f, 0.02f);
  f.step(15);
  EXPECT_NEAR(tip.transform().position().y, 0.5f, 0.02f) << "a child's world pose asks its parent's pose first";
  std::vector<Transform*> moved;
  // Takes what has gathered up to here, so that moves from earlier frames are not mistaken for
  // those of the loop.
  f.engine().takeMovedTransforms(moved);
  fork->transform().watch();
  for (int frame = 0; frame < 3; ++frame) {
    f.step();
    moved.clear();
    f.engine().takeMovedTransforms(moved);
    EXPECT_NE(std::find(moved.begin(), moved.end(), &fork->transform()), moved.end()) << "frame " << frame;
  }
  // Disabled, or taken off its object, the animator leaves its last pose behind.
  f.step(7);
  const float before = anim->normalizedTime();
  anim->setEnabled(false);
  // The fork rises 1 per lap, so its height equals the fraction of the lap; fmod drops whole laps
  // from the normalized time. Here 15 + 15 + 3 + 7 = 40 frames give about 0.67, which must remain
  // after the animator is disabled.
  EXPECT_NEAR(fork->transform().localPosition().y, std::fmod(before, 1.0f), 0.02f);
}

TEST_F(AnimatorTest, APartOwedAPoseOutlivesItsAnimator) {
  anim->play("Ajar");
  f.step(20);
  door->setParent(nullptr, false);  // keeps its local pose, so nothing reads it
  f.engine().destroy(*anim);
  f.step();
  EXPECT_NEAR(door->transform().localEulerAngles().y, 30.0f, 1e-3f);
  // Twenty frames and one more make 21/60 = 0.35. The tolerance of 0.02 also admits 20/60 = 0.333,
  // so the check does not depend on whether the animator still runs in the frame after destroy().
  EXPECT_NEAR(fork->transform().localPosition().y, 21.0f / 60.0f, 0.02f);
}

TEST_F(AnimatorTest, PlayingTheSameStateKeepsItsPlayHeadAndTimeZeroRestarts) {
  anim->play("Open");
  f.step(30);
  // Thirty frames have put the door at 45 degrees. Playing the state it is already in must not
  // rewind it, so the next frame reads above 40. With an explicit time of 0 the door is back near
  // its first key, at 1.5 degrees for one frame of play.
  anim->play("Open");
  f.step();
  EXPECT_GT(door->transform().localEulerAngles().y, 40.0f);
  anim->play("Open", 0.0f);
  f.step();
  EXPECT_LT(door->transform().localEulerAngles().y, 5.0f);
}

TEST_F(AnimatorTest, LoopingStateWraps) {
  anim->play("Spin");
  f.step(150);  // 2.5 s of a 2 s loop
  // The play head is 0.5 s into the second lap, a quarter of the way from scale 1 to scale 3,
  // which gives 1.5.
  EXPECT_NEAR(door->transform().localScale().x, 1.5f, 0.02f);
}

TEST_F(AnimatorTest, TransitionsFollowBoolIntAndTriggerParameters) {
  f.step();
  EXPECT_EQ(anim->currentStateName(), "Idle");
  anim->setBool("IsWalking", true);
  // One frame has to be enough both to take the transition and to apply the new state's key, which
  // switches the figure on.
  f.step();
  EXPECT_EQ(anim->currentStateName(), "Walk");
  EXPECT_TRUE(figure->activeSelf());
  anim->setBool("IsWalking", false);
  f.step();
  EXPECT_EQ(anim->currentStateName(), "Idle");

  anim->setTrigger("Honk");
  f.step();
  EXPECT_EQ(anim->currentStateName(), "Beep");
  EXPECT_FALSE(anim->getBool("Honk")) << "a trigger is used up by the transition it fires";
  f.step(40);  // past the 0.5 s beep, back to idle, and no second beep
  EXPECT_EQ(anim->currentStateName(), "Idle");

  anim->setInteger("Value", 1);  // the any-state transition
  f.step();
  EXPECT_EQ(anim->currentStateName(), "Drops");
  EXPECT_FALSE(figure->activeSelf());
  // Value stays at 1 during these frames, so the condition goes on holding while Drops is already
  // the current state.
  f.step(5);
  EXPECT_EQ(anim->currentStateName(), "Drops") << "an any-state transition does not restart its own target";
}

TEST_F(AnimatorTest, MissingTrackTargetLogsOnceNamingAnimatorAndPathAndOtherCurvesStillPlay) {
  system().defineFromJson(R"({"name": "Lifter", "states": [{"name": "Lift", "curves": [
      {"path": "Arm/Hook", "property": "localPosition", "keys": [{"t": 0, "value": [0, 5, 0]}]},
      {"path": "Door", "property": "localPosition", "keys": [{"t": 0, "value": [0, 7, 0]}]}]}]})",
                          "lifter.json");
  anim->controller = "Lifter";
  f.step(3);
  // Playing the state again from 0 and stepping three more frames gives the error a chance to
  // repeat; the count below must still be 1.
  anim->play("Lift", 0.0f);
  f.step(3);
  int errors = 0;
  for (const auto& l : f.log.lines())
    if (l.level == LogLevel::Error && l.text.find("Arm/Hook") != std::string::npos) {
      ++errors;
      EXPECT_NE(l.text.find("Animator on 'Forklift'"), std::string::npos) << l.text;
    }
  EXPECT_EQ(errors, 1);
  // A curve with a single key holds that value. Reaching 7 also shows that the missing path before
  // it in the list did not stop the door's curve.
  EXPECT_FLOAT_EQ(door->transform().localPosition().y, 7.0f);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
  anim->play("NoSuchState");
  anim->play("NoSuchState");
  anim->setFloat("NoSuchParam", 1.0f);
  anim->setFloat("NoSuchParam", 2.0f);
  anim->setFloat("IsWalking", 1.0f);  // a bool, not a float
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_FALSE(anim->getBool("IsWalking"));
  // Five calls give three warnings: one for the state, one for the missing parameter and one for
  // the bool set as a float. The repeated names add nothing.
  EXPECT_EQ(f.log.count(LogLevel::Warning), 3);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAnimateAndReenablingStartsOver) {
  anim->play("LiftFork");
  anim->setFloat("SliderValue", 1.0f);
  f.step();
  anim->setEnabled(false);
  // A running animator would put the fork back at 2 in the next frame, so finding it at 0 after
  // five frames shows that nothing is animating.
  fork->transform().setLocalPosition(Vec3(0.0f));
  f.step(5);
  EXPECT_FLOAT_EQ(fork->transform().localPosition().y, 0.0f);
  anim->setEnabled(true);
  // No step is needed: enabling has already put the state back to the default and dropped the
  // slider value of 1 set earlier.
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(anim->getFloat("SliderValue"), 0.0f);
}

TEST_F(AnimatorTest, OperationsByNameReachTheAnimator) {
  const TypeInfo* ti = f.engine().types().find("Animator");
  ASSERT_NE(ti, nullptr);
  // The operation is registered as "Play" while the method is play(); its string argument is the
  // state's name.
  const OpInfo* playOp = f.engine().findOperation(*anim, "Play");
  ASSERT_NE(playOp, nullptr);
  if (playOp) playOp->call(*anim, Value(std::string("Open")));
  EXPECT_EQ(anim->currentStateName(), "Open");
  ASSERT_NE(ti->field("controller"), nullptr);
}

// Takes animation events on the animator's own object.
class Swing : public Behaviour {
  LH_COMPONENT(Swing)
 public:
  std::vector<std::string> calls;
  // The names given here are the ones an event's "operation" is matched against, so a method left
  // out could not be called from a clip.
  static void reflect(TypeBuilder<Swing>& t) { t.op("SwingStops", &Swing::SwingStops).op("Count", &Swing::Count); }
  void SwingStops() { calls.push_back("SwingStops"); }
  // The JSON holds the argument as the string "3", so the call has to convert it to the int this
  // takes.
  void Count(int n) { calls.push_back("Count:" + std::to_string(n)); }
};

TEST_F(AnimatorTest, EventsCallOperationsOnTheAnimatorsObjectEachLap) {
  f.registerType<Swing>();
  Swing& swing = truck->addComponent<Swing>();
  system().defineFromJson(R"({"name": "Ride", "states": [
      {"name": "Idle"},
      {"name": "Swing", "loop": true, "length": 1,
       "events": [{"t": 1, "operation": "Count", "argument": "3"}, {"t": 0.5, "operation": "SwingStops"}]},
      {"name": "Once", "length": 1,
       "events": [{"t": 0.2, "operation": "SetActive", "argument": "false"}, {"t": 0.3, "operation": "SwingStops"}]}]})",
                          "ride.json");
  anim->controller = "Ride";
  anim->play("Swing");
  // 2.6 s of a one-second lap pass the times 0.5, 1, 1.5, 2 and 2.5. That makes three SwingStops
  // and two Count:3, in order of time although the JSON lists the event at 1 first.
  f.advance(2.6);
  EXPECT_EQ(swing.calls, (std::vector<std::string>{"SwingStops", "Count:3", "SwingStops", "Count:3", "SwingStops"}));
  swing.calls.clear();
  anim->play("Once");
  // Both events, at 0.2 and 0.3 s, lie inside this half second. SetActive is not an operation of
  // Swing; it acts on the truck itself, which takes the animator down with it before the second
  // event is reached.
  f.advance(0.5);
  EXPECT_FALSE(truck->activeSelf());
  EXPECT_TRUE(swing.calls.empty()) << "an event that switches the animator off ends the frame's events";
}

TEST(AnimatorControllerParse, MistakesNameTheSourceAndThePlace) {
  // `expected` is a fragment of the message that points at the mistake, so the wording around it
  // may change without breaking the test.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"states": []})", "'name'"},
      {R"({"name": "A", "states": [{"name": "S", "curves": [{"property": "colour", "keys": [{"t": 0, "value": [0,0,0]}]}]}]})",
       "state 'S' curve 0: unknown property 'colour'"},
      {R"({"name": "A", "states": [{"name": "S", "curves": [{"property": "localScale", "keys": [{"t": 0, "value": [0,0]}]}]}]})",
       "key 0: value must be [x, y, z]"},
      {R"({"name": "A", "states": [{"name": "S", "timeParameter": "Missing"}]})", "timeParameter 'Missing'"},
      {R"({"name": "A", "states": [{"name": "S"}], "transitions": [{"to": "T"}]})", "'to' names no state: 'T'"},
      {R"({"name": "A", "parameters": [{"name": "P", "type": "int"}], "states": [{"name": "S"}],
          "transitions": [{"to": "S", "conditions": [{"parameter": "P", "mode": "if"}]}]})",
       "does not suit parameter 'P'"},
  };
  for (const auto& c : cases) {
    std::string error;
    // A failed parse returns no value and fills `error`. The source name passed in must appear
    // there, since the text itself does not say where it came from.
    EXPECT_FALSE(parseAnimatorController(c.text, "content/anim/a.json", error).has_value()) << c.text;
    EXPECT_NE(error.find("content/anim/a.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(AnimatorControllerParse, KeysAreSortedAndLengthDefaultsToTheLastKey) {
  std::string error;
  auto c = parseAnimatorController(R"({"name": "A", "states": [{"name": "S", "curves": [{"property": "localPosition",
      "keys": [{"t": 2, "value": [2, 0, 0]}, {"t": 0, "value": [0, 0, 0]}]}]}]})",
                                   "a.json", error);
  ASSERT_TRUE(c) << error;
  const AnimatorStateDef& s = c->states[0];
  // The state gives no length, so it comes from the largest key time, 2, although that key is
  // written first.
  EXPECT_FLOAT_EQ(s.track.length, 2.0f);
  // Halfway between the keys at 0 and 2 the value is 1, which needs the keys in order of time. At
  // 9, far past the end, the last key's value is held.
  EXPECT_FLOAT_EQ(s.track.curves[0].sample(1.0f).x, 1.0f);
  EXPECT_FLOAT_EQ(s.track.curves[0].sample(9.0f).x, 2.0f);
}

}  // namespace
}  // namespace lh::test
