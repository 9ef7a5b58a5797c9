/*
 * Feeds argument lists to parseLaunchOptions and checks either the options it fills in or the
 * reason it leaves in err when it refuses. A parsed set then goes through applyLaunchOptions into
 * a fixture's engine, and the values are read back from the device, the saved data and the random
 * generator. Parsing by itself touches no engine, so the first tests need no fixture.
 */
#include <gtest/gtest.h>

#include "app/core/Options.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(LaunchOptionsTest, ReadsEveryOption) {
  std::string err;
  auto o = parseLaunchOptions({"--headless", "--scene", "Career", "--set-int", "Coins=500", "--set-float", "Volume=0.5",
                               "--set-string", "Mode=Career", "--save", "/tmp/x.db", "--memory", "1024", "--internet", "off",
                               "--clock", "21:05", "--seed", "42", "--frame-time", "0.02", "--width", "800", "--height", "600",
                               "--fullscreen", "--no-vsync", "--screenshot", "shot.png"},
                              err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "Career");
  // The three set flags share one list, kept in command-line order, and the flag decides which
  // type the value holds. Coins=500 is therefore an int at index 0, and std::get would throw if it
  // had been stored as a float or a string.
  ASSERT_EQ(o->presets.size(), 3u);
  EXPECT_EQ(std::get<int>(o->presets[0].value), 500);
  EXPECT_FLOAT_EQ(std::get<float>(o->presets[1].value), 0.5f);
  EXPECT_EQ(std::get<std::string>(o->presets[2].value), "Career");
  EXPECT_EQ(o->savePath, "/tmp/x.db");
  EXPECT_EQ(o->memoryMB, 1024);
  EXPECT_EQ(o->internet, false);
  ASSERT_TRUE(o->clock);
  EXPECT_EQ(o->clock->hour, 21);
  EXPECT_EQ(o->clock->minute, 5);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_FLOAT_EQ(o->frameTime, 0.02f);
  EXPECT_EQ(o->windowWidth, 800);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_FALSE(o->vsync);
  // The arguments name only a screenshot file, so frame 60 is what the parser supplies when no
  // frame is given.
  EXPECT_EQ(o->screenshotFrame, 60);
}

TEST(LaunchOptionsTest, ADemoOrScenarioRunsHeadless) {
  std::string err;
  // The result is used without a check because these argument lists must parse; neither contains
  // --headless, so the flag has to follow from --demo or --scenario.
  EXPECT_TRUE(parseLaunchOptions({"--demo"}, err)->headless);
  EXPECT_TRUE(parseLaunchOptions({"--scenario", "a.scn"}, err)->headless);
  EXPECT_FALSE(parseLaunchOptions(std::vector<std::string>{}, err)->headless);
}

struct BadCase {
  std::vector<std::string> args;
  // Matched as a substring of err, so a case may give only the part of the message that matters.
  const char* message;
};

class LaunchOptionsBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(LaunchOptionsBad, AreRefusedWithAReason) {
  std::string err;
  EXPECT_FALSE(parseLaunchOptions(GetParam().args, err));
  EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
}

// Several values sit just past a limit. 99999999999 is a whole number but exceeds 2147483647, and
// 1e39 is finite as a double but above a float's maximum of about 3.4e38. 25:00 has the right
// shape with an impossible hour, while 12 lacks the minutes.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchOptionsBad,
                         ::testing::Values(BadCase{{"--scene"}, "--scene: missing value"},
                                           BadCase{{"--set-int", "Coins"}, "expected KEY=VALUE"},
                                           BadCase{{"--set-int", "Coins=99999999999"}, "expected a 32-bit whole number"},
                                           BadCase{{"--set-float", "V=abc"}, "expected a finite number"},
                                           BadCase{{"--set-float", "V=1e39"}, "within a float's range"},
                                           BadCase{{"--ads", "sometimes"}, "--ads: expected fill or no-fill"},
                                           BadCase{{"--memory", "-5"}, "--memory: expected megabytes"},
                                           BadCase{{"--internet", "maybe"}, "expected on or off"},
                                           BadCase{{"--clock", "25:00"}, "expected HH:MM"},
                                           BadCase{{"--clock", "12"}, "expected HH:MM"},
                                           BadCase{{"--seed", "x"}, "--seed: expected a whole number"},
                                           BadCase{{"--frame-time", "0"}, "--frame-time: expected seconds"},
                                           BadCase{{"--width", "0"}, "expected a positive whole number"},
                                           BadCase{{"--fly"}, "unknown option '--fly'"}));

TEST(LaunchOptionsTest, ApplyingSetsDeviceSavedDataAndSeed) {
  Fixture f;
  std::string err;
  auto o = parseLaunchOptions({"--memory", "1536", "--internet", "off", "--clock", "06:30", "--seed", "7", "--set-int",
                               "Level=3", "--set-string", "Mode=OilTanker", "--set-float", "Volume=0.25"},
                              err);
  ASSERT_TRUE(o) << err;
  applyLaunchOptions(*o, f.engine());
  EXPECT_EQ(f.engine().device().systemMemoryMB(), 1536);
  EXPECT_FALSE(f.engine().device().internetReachable());
  EXPECT_EQ(f.engine().device().localTime().hour, 6);
  EXPECT_EQ(f.engine().device().localTime().minute, 30);
  EXPECT_EQ(f.engine().save().getInt("Level"), 3);
  EXPECT_EQ(f.engine().save().getString("Mode"), "OilTanker");
  EXPECT_FLOAT_EQ(f.engine().save().getFloat("Volume"), 0.25f);
  // A second generator with the same seed must give the same first number. This holds only while
  // nothing draws from the engine's generator between applying the options and this line.
  Random same(7);
  EXPECT_EQ(f.engine().random().range(0, 1000000), same.range(0, 1000000));
}

}  // namespace
}  // namespace lh::test
