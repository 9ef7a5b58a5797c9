/*
 * Checks the easing curves, then the tween system that moves values along them over time, and last
 * the TweenAnimation component that starts tweens from settings. Most tests go through the
 * fixture's tweenValue, which animates a plain float, so the value after a given number of frames
 * can be worked out by hand. Unless a test sets another frame time, 60 frames make one second.
 * Ids, targets, loops and time scale are covered by reading values, return counts and the number
 * of live tweens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    registerUiTypes(f.engine().types());
    registerTweenTypes(f.engine().types());
    tweens = &installTweens(f.engine());
  }
  // A float the tests tween, with the frames at which it was written.
  TweenId tweenValue(float end, float duration, TweenOptions o = {}) {
    return tweens->to([this] { return value; }, [this](float v) { value = v; }, end, duration, std::move(o));
  }

  Fixture f;
  TweenSystem* tweens = nullptr;
  float value = 0.0f;
};

// Heading in degrees from the forward direction: 0 looks along +z and 90 along +x. The result lies
// between -180 and 180, so a yaw of 350 reads as -10.
float yawOf(const Transform& t) {
  const Vec3 fwd = t.forward();
  return std::atan2(fwd.x, fwd.z) * 180.0f / 3.14159265f;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  const Ease all[] = {Ease::Linear, Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
                      Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                      Ease::InBack, Ease::OutBack, Ease::InOutBack};
  for (Ease e : all) {
    EXPECT_EQ(easeValue(e, 0.0f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(easeValue(e, 1.0f), 1.0f) << static_cast<int>(e);
    // Catches a curve that is right only because t = 1 is a special case. The steepest here,
    // InBack, has a slope of about 4.7 at the end, so it should be off by roughly 0.0005, well
    // inside the limit.
    EXPECT_NEAR(easeValue(e, 1.0f - 1e-4f), 1.0f, 2e-3f) << "continuous at the end: " << static_cast<int>(e);
  }
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Worked by hand from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at
  // 0.25 is 2 * 0.0625 = 0.125. OutBack is InBack turned round, 1 - InBack(1 - t).
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutQuad, 0.25f, 0.125f},
      // 2.70158 t^3 - 1.70158 t^2
      {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
      {Ease::OutBack, 0.5f, 1.0f - 2.70158f * 0.125f + 1.70158f * 0.25f},
  };
  for (const Case& c : cases) EXPECT_NEAR(easeValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  // In-back dips below the start first, out-back overshoots the end.
  EXPECT_LT(easeValue(Ease::InBack, 0.3f), 0.0f);
  // OutBack at 0.7 is 1 - InBack(0.3), about 1.08.
  EXPECT_GT(easeValue(Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(TweenTest, ReachesTheEndValueExactlyAtTheEndTime) {
  // At several frame rates: never early, exactly the end value in the frame that reaches the end.
  const float frameTimes[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.25f};
  for (float dt : frameTimes) {
    f.host().setFrameTime(dt);
    value = 3.0f;
    bool done = false;
    tweenValue(10.3f, 1.0f, {.ease = Ease::Linear, .onComplete = [&] { done = true; }});
    // Rounded, not cut off: a quotient just under a whole number would otherwise lose a frame and
    // shift both checks.
    const int frames = static_cast<int>(std::lround(1.0f / dt));
    f.step(frames - 1);
    EXPECT_LT(value, 10.3f) << dt;
    EXPECT_FALSE(done) << dt;
    f.step();
    // Exact equality is meant. Going from 3 to 10.3 by adding a scaled difference could leave a
    // rounding error, so the last write has to be the end value itself.
    EXPECT_EQ(value, 10.3f) << dt;
    EXPECT_TRUE(done) << dt;
    EXPECT_EQ(tweens->count(), 0u) << "a finished tween goes away";
  }
}

TEST_F(TweenTest, MidwayFollowsTheCurve) {
  f.host().setFrameTime(0.1f);
  tweenValue(10.0f, 1.0f);  // OutQuad by default
  f.step(5);
  // Halfway along OutQuad is 0.75 of the way, so 7.5 out of 10.
  EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, DelayHoldsAndTheStartIsReadWhenItEnds) {
  f.host().setFrameTime(0.1f);
  tweenValue(10.0f, 1.0f, {.delay = 0.8f, .ease = Ease::Linear});
  f.step(4);
  EXPECT_EQ(value, 0.0f);
  value = 6.0f;  // changed during the delay: the tween starts from here
  f.step(4);
  EXPECT_EQ(value, 6.0f) << "still inside the delay at 0.8 s";
  f.step(5);
  // Half a second after the delay ended: 6 + (10 - 6) * 0.5 = 8. Had the start been read when the
  // tween was created, this would be 5.
  EXPECT_NEAR(value, 8.0f, 1e-4f);
  f.step(5);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, InBackFirstMovesAwayFromTheTarget) {
  value = 1.0f;
  tweenValue(0.0f, 1.0f, {.ease = Ease::InBack});
  float highest = value;
  // Stops one frame short of the end, so the next step is the one that must land on 0. The curve
  // dips to about -0.1 near t = 0.42, which lifts the value to about 1.1.
  for (int i = 0; i < 59; ++i) {
    f.step();
    highest = std::max(highest, value);
  }
  EXPECT_GT(highest, 1.05f) << "moved up, away from 0, before falling";
  f.step();
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, ZeroDurationLandsAtOnce) {
  value = 0.2f;
  bool done = false;
  // No frame is stepped in this test: the end value and the callback must both come from within
  // the call that creates the tween.
  tweenValue(1.0f, 0.0f, {.onComplete = [&] { done = true; }});
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(TweenTest, GameSpeedZeroHoldsTweensUnlessTheyIgnoreIt) {
  float menu = 0.0f;
  tweenValue(10.0f, 1.0f, {.ease = Ease::Linear});
  tweens->to([&] { return menu; }, [&](float v) { menu = v; }, 1.0f, 1.0f,
             {.ease = Ease::Linear, .ignoreTimeScale = true});
  f.step(6);
  const float held = value;
  EXPECT_GT(held, 0.0f);
  f.engine().time().setTimeScale(0.0f);
  f.step(30);
  EXPECT_EQ(value, held);
  // 6 + 30 frames at 60 a second are 0.6 s of real time, while the other tween stood still for the
  // last 30.
  EXPECT_NEAR(menu, 0.6f, 1e-3f);
  f.engine().time().setTimeScale(1.0f);
  // 6 frames ran before the pause, so 54 more complete the second. Frames spent at time scale 0
  // must not be made up or lost.
  f.step(54);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RestartByIdRewindsAndPlaysAgain) {
  // With autoKill off, the finished tween stays in the system, which is what lets restart find it
  // by id later.
  tweenValue(5.0f, 0.5f, {.id = "psf11", .autoKill = false});
  f.step(30);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(tweens->count(), 1u) << "kept for restarting";
  EXPECT_FALSE(tweens->isPlaying("psf11"));

  EXPECT_EQ(tweens->restart("psf11"), 1);
  // Goes back to the start the tween first read, 0, and not to the 5 the value held when restart
  // was called.
  EXPECT_EQ(value, 0.0f) << "back at its start at once";
  EXPECT_TRUE(tweens->isPlaying("psf11"));
  f.step(15);
  EXPECT_GT(value, 0.0f);
  EXPECT_LT(value, 5.0f);
  // Restart in the middle starts over from the beginning.
  tweens->restart("psf11");
  EXPECT_EQ(value, 0.0f);
  f.step(30);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(tweens->restart("missing"), 0);
}

TEST_F(TweenTest, PausedTweensWaitForAPlayOrRestart) {
  tweenValue(5.0f, 0.5f, {.id = "hide", .paused = true});
  // Twice the tween's duration, so a paused tween that still ran would be finished by now.
  f.step(60);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(tweens->play("hide"), 1);
  f.step(30);
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillStopsByIdOrTargetAndCanComplete) {
  GameObject& go = f.object("Banner");
  float other = 0.0f;
  bool completed = false;
  tweenValue(5.0f, 1.0f, {.id = "a"});
  tweens->to([&] { return other; }, [&](float v) { other = v; }, 2.0f, 1.0f,
             {.target = AnyHandle(&go), .onComplete = [&] { completed = true; }});
  f.step(10);
  const float at = value;
  EXPECT_EQ(tweens->kill("a"), 1);
  // This tween has no id and is found by its target. Passing true writes its end value and runs
  // its callback, whereas the kill by id above leaves the value where it was.
  EXPECT_EQ(tweens->killTarget(go, true), 1);
  EXPECT_EQ(other, 2.0f) << "completed: jumped to its end";
  EXPECT_TRUE(completed);
  f.step(60);
  EXPECT_EQ(value, at);
  EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetStopsSilently) {
  GameObject& go = f.object("Popup");
  Handle<Transform> t(go.transform());
  tweens->move(go.transform(), {10, 0, 0}, 1.0f);
  // A getter/setter tween bound to the object through a handle that would
  // throw if it were still called.
  tweens->to([t] { return t->position().y; }, [t](float y) { t->setPosition({0, y, 0}); }, 3.0f, 1.0f,
             {.target = AnyHandle(&go)});
  f.step(10);
  EXPECT_EQ(tweens->count(), 2u);
  f.engine().destroy(go);
  f.step(60);
  EXPECT_EQ(tweens->count(), 0u);
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(TweenTest, ASetterThatFailsIsLoggedOnceAndTheTweenStops) {
  int calls = 0;
  tweens->to([] { return 0.0f; }, [&](float) {
    ++calls;
    throw ScriptError("light is gone");
  }, 1.0f, 1.0f);
  f.step(30);
  // The second run of the setter must not happen, otherwise a broken target would log the same
  // error on every frame.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
  EXPECT_TRUE(f.log.contains("light is gone"));
  EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(TweenTest, MovesAndRotatesTransformsTheShortWay) {
  GameObject& truck = f.object("Truck");
  truck.transform().setEulerAngles({0, 350, 0});
  tweens->rotate(truck.transform(), Vec3(0, 10, 0), 1.0f, {.ease = Ease::Linear});
  tweens->move(truck.transform(), {4, 0, -2}, 1.0f);
  f.step(30);
  // From 350 to 10 the short way is 20 degrees, so the middle is 360, the same heading as 0. The
  // long way would pass through 180 here.
  EXPECT_NEAR(yawOf(truck.transform()), 0.0f, 0.5f) << "through 0, not round by 180";
  f.step(30);
  EXPECT_NEAR(yawOf(truck.transform()), 10.0f, 1e-3f);
  EXPECT_EQ(truck.transform().position(), Vec3(4, 0, -2));
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  f.host().setFrameTime(0.1f);
  // Loops counts single passes, so 2 means once out and once back, 5 frames each at this frame
  // time.
  tweenValue(1.0f, 0.5f, {.ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo});
  f.step(5);
  EXPECT_EQ(value, 1.0f);
  f.step(2);
  // Two frames into the way back is 0.2 of 0.5 s, so 1 - 0.4 = 0.6.
  EXPECT_NEAR(value, 0.6f, 1e-4f);
  f.step(3);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(TweenTest, TweenAnimationFadesByIdFromContentSettings) {
  GameObject& banner = f.object("Banner");
  CanvasGroup& group = banner.addComponent<CanvasGroup>();
  group.setAlpha(0.0f);
  TweenAnimation& show = banner.addComponent<TweenAnimation>();
  show.id = "psf11";
  show.animationType = TweenAnimationType::Fade;
  show.endValue = Vec3(1.0f);
  show.duration = 0.5f;
  show.autoPlay = false;
  TweenAnimation& hide = banner.addComponent<TweenAnimation>();
  hide.id = "psf22";
  hide.animationType = TweenAnimationType::Fade;
  hide.endValue = Vec3(0.0f);
  hide.duration = 0.5f;
  hide.autoPlay = false;
  // Longer than the 0.5 s fade, so a tween that had started by itself would show in the alpha.
  f.step(40);
  EXPECT_EQ(group.alpha(), 0.0f) << "not played on its own";

  show.restartById("psf11");
  f.step(30);
  EXPECT_EQ(group.alpha(), 1.0f);
  // Called on show but meant for hide: the search by id is not limited to the component it is
  // called on.
  show.restartById("psf22");
  f.step(30);
  EXPECT_EQ(group.alpha(), 0.0f);
  show.restartById("psf11");
  // The restart puts alpha at its start value straight away, before a frame has run.
  EXPECT_EQ(group.alpha(), 0.0f);
  f.step(30);
  EXPECT_EQ(group.alpha(), 1.0f);
  show.restartById("psf99");
  EXPECT_TRUE(f.log.contains(LogLevel::Warning, "no tween with id 'psf99'"));
}

TEST_F(TweenTest, TweenAnimationRestartedBeforeItsFirstFrameKeepsPlaying) {
  GameObject& popup = f.object("Popup");
  TweenAnimation& grow = popup.addComponent<TweenAnimation>();
  grow.animationType = TweenAnimationType::Scale;
  grow.endValue = Vec3(2.0f);
  grow.duration = 0.5f;
  grow.autoPlay = false;
  // The later start() sees autoPlay off, and that must not pause or replace the tween already
  // running.
  grow.Restart();  // before start() has run
  f.step(30);
  EXPECT_EQ(popup.transform().localScale(), Vec3(2.0f));
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

// Looks the settings up by name through the type registry, so renaming one without its registered
// name, or dropping it, fails here.
TEST_F(TweenTest, TweenAnimationSettingsAreFields) {
  const TypeInfo* ti = f.engine().types().find("TweenAnimation");
  ASSERT_NE(ti, nullptr);
  for (const char* name : {"id", "animationType", "endValue", "endColor", "duration", "delay", "ease", "loops",
                           "loopType", "autoPlay", "autoKill", "ignoreTimeScale"}) {
    EXPECT_NE(ti->field(name), nullptr) << name;
  }
  // Operation names are matched exactly as registered: RestartById here is spelled differently
  // from the C++ method restartById used above.
  for (const char* name : {"Restart", "Play", "RestartById"}) EXPECT_NE(ti->op(name), nullptr) << name;
}

}  // namespace
}  // namespace lh::test
