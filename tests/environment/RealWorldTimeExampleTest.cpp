/*
 * Overrides the device's local time, lets the engine run a few frames and checks which mode the
 * clock settled on and which ambient colour resulted. The colour is the visible end of the chain:
 * the clock picks a mode, the sky changer takes the colour from that mode's look, and the
 * environment settings hold it. Mode changes are also counted through the log.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/RealWorldTimeExample.h"
#include "environment/SkyboxChanger.h"
#include "platform/fx/EnvironmentSettings.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

using Mode = RealWorldTimeExample::GameMode;

// The four colours differ from one another, so an ambient value identifies its source. kScene
// belongs to no mode and means that nothing was applied.
const Color kDay{1.0f, 0.9f, 0.8f, 1.0f};
const Color kEvening{0.8f, 0.5f, 0.3f, 1.0f};
const Color kNight{0.1f, 0.1f, 0.3f, 1.0f};
const Color kScene{0.4f, 0.4f, 0.45f, 1.0f};

class RealWorldTimeExampleTest : public ::testing::Test {
 protected:
  RealWorldTimeExampleTest() {
    registerEnvironmentTypes(f.engine().types());
    // The instance is static, so the one from an earlier test is dropped before a new changer is
    // added.
    SkyboxChanger::instance.reset();
    auto& sky = f.object("Sky").addComponent<SkyboxChanger>();
    sky.DaySkybox = look("Day", kDay);
    sky.EveningSkybox = look("Evening", kEvening);
    sky.NightSkybox = look("Night", kNight);
    EnvironmentSettings::of(f.engine()).ambientColor = kScene;
    clock = &f.object("Clock").addComponent<RealWorldTimeExample>();
  }
  SkyBoxData& look(const char* name, Color ambient) {
    auto& d = f.object(name).addComponent<SkyBoxData>();
    d.ambientColorToSet = ambient;
    return d;
  }
  // Several frames rather than one, so the clock has had a chance to read the new time before a
  // test looks.
  void at(int hour, int minute) {
    f.engine().device().overrideLocalTime(LocalTime{hour, minute});
    f.step(3);
  }
  Color ambient() { return EnvironmentSettings::of(f.engine()).ambientColor; }

  Fixture f;
  RealWorldTimeExample* clock = nullptr;
};

// The rows are one continuous walk, and their order matters. 5:59 comes twice: at the start no
// mode has been set yet, while after midnight the night mode carries on until 6:00. Each change of
// mode is tested on both sides, such as 17:59 and 18:00.
TEST_F(RealWorldTimeExampleTest, TheClockWalksThroughTheDayWithTheDefaultHours) {
  const struct {
    int hour, minute;
    Mode mode;
    Color ambient;
  } cases[] = {
      {5, 59, Mode::None, kScene},    {6, 0, Mode::Day, kDay},         {17, 59, Mode::Day, kDay},
      {18, 0, Mode::Evening, kEvening}, {20, 59, Mode::Evening, kEvening}, {21, 0, Mode::Night, kNight},
      {23, 59, Mode::Night, kNight},  {0, 30, Mode::Night, kNight},    {5, 59, Mode::Night, kNight},
      {6, 0, Mode::Day, kDay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    at(c.hour, c.minute);
    EXPECT_EQ(clock->currentGameMode, c.mode);
    EXPECT_EQ(ambient(), c.ambient);
  }
}

TEST_F(RealWorldTimeExampleTest, EachModeIsAppliedOncePerChange) {
  at(7, 0);
  at(12, 0);
  at(17, 0);
  // A scene that repaints the ambient light in the same mode is not fought every frame.
  EnvironmentSettings::of(f.engine()).ambientColor = kScene;
  // Still day, so the colour painted above must survive; at 19:00 the mode changes and the evening
  // colour replaces it.
  at(17, 30);
  EXPECT_EQ(ambient(), kScene);
  at(19, 0);
  EXPECT_EQ(ambient(), kEvening);
  int dayLines = 0;
  for (const auto& line : f.log.lines())
    if (line.text == "Setting Day Mode") ++dayLines;
  // Four stops in day hours, but one line, because only the change is logged.
  EXPECT_EQ(dayLines, 1);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Setting Evening Mode"));
}

// With the defaults, 5:00 would still be None and 17:00 still day, so these rows fail if the
// fields are ignored.
TEST_F(RealWorldTimeExampleTest, SceneHoursReplaceTheDefaults) {
  clock->dayStartHour = 5;
  clock->eveningStartHour = 17;
  clock->nightStartHour = 20;
  const struct {
    int hour;
    Mode mode;
  } cases[] = {{4, Mode::None}, {5, Mode::Day}, {17, Mode::Evening}, {20, Mode::Night}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    at(c.hour, 0);
    EXPECT_EQ(clock->currentGameMode, c.mode);
  }
}

// The mode moves on even though nobody can apply it, so currentGameMode alone does not prove that
// the sky changed.
TEST_F(RealWorldTimeExampleTest, WithoutASkyboxChangerTheModeIsReported) {
  SkyboxChanger::instance.reset();
  at(8, 0);
  EXPECT_EQ(clock->currentGameMode, Mode::Day);
  EXPECT_EQ(ambient(), kScene);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "RealWorldTimeExample on 'Clock': no SkyboxChanger in the scene"));
}

}  // namespace
}  // namespace lh::test
