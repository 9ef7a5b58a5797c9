#include "app/core/Monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "app/core/HeadlessRun.h"
#include "app/core/Options.h"
#include "platform/ContentProbe.h"

namespace lh::test {
namespace {

// One screen-filling button whose action raises a script error: any tap finds it.
const char* kTrap = R"({ "objects": [
  { "name": "Target", "components": [{ "ContentProbe": {} }] },
  { "name": "UI", "components": [{ "Canvas": {} }], "children": [
    { "name": "Trap", "components": [
      { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
      { "Image": {} },
      { "Button": { "onClick": [["/Target", "Fail"]] } } ] } ] }
] })";

TEST(Monkey, AScriptErrorFailsTheRunAndNamesIt) {
  ContentFixture f;
  f.engine().scenes().setBuildList({{"Trap", [&f](Engine& e, Scene& s) {
                                       return f.lib->buildSceneFromText(e, s, "trap.json", kTrap, f.errors);
                                     }}});
  std::ostringstream out;
  Log::setConsole(false);
  EXPECT_EQ(runMonkey(f.host(), {7, 0.5}, out), 1);
  Log::setConsole(true);
  EXPECT_NE(out.str().find("FAILED"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("script error: ContentProbe on 'Target' in "), std::string::npos) << out.str();
}

// The menu's quit, as a screen-filling button.
class QuitProbe final : public Behaviour {
  LH_COMPONENT(QuitProbe)
 public:
  void Quit() { engine().device().quit(); }
  static void reflect(TypeBuilder<QuitProbe>& t) { t.op("Quit", &QuitProbe::Quit); }
};

const char* kQuit = R"({ "objects": [
  { "name": "Game", "components": [{ "QuitProbe": {} }] },
  { "name": "UI", "components": [{ "Canvas": {} }], "children": [
    { "name": "Quit", "components": [
      { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
      { "Image": {} },
      { "Button": { "onClick": [["/Game", "Quit"]] } } ] } ] }
] })";

// A tap on quit must not end the run: the scenes after it still play (here the
// trap, whose fault the run must then report).
TEST(Monkey, AQuitStartsTheGameAgainAndTheLaterScenesStillPlay) {
  ContentFixture f;
  f.registerType<QuitProbe>();
  auto scene = [&f](const char* text) {
    return [&f, text](Engine& e, Scene& s) { return f.lib->buildSceneFromText(e, s, "scene.json", text, f.errors); };
  };
  f.engine().scenes().setBuildList({{"Quit", scene(kQuit)}, {"Trap", scene(kTrap)}});
  std::ostringstream out;
  Log::setConsole(false);
  EXPECT_EQ(runMonkey(f.host(), {3, 0.5}, out), 1);
  Log::setConsole(true);
  EXPECT_NE(out.str().find("monkey: Quit played "), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find(" 0 quits"), std::string::npos) << "the quit button was tapped\n" << out.str();
  EXPECT_NE(out.str().find("script error: ContentProbe on 'Target' in "), std::string::npos) << out.str();
}

// Stalls the game once for longer than the monkey allows a frame.
class StallProbe final : public Behaviour {
  LH_COMPONENT(StallProbe)
 public:
  int updates = 0;
  // Well after the scene's first frame, which builds it.
  void update() override {
    if (++updates == 10) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  }
  static void reflect(TypeBuilder<StallProbe>&) {}
};

// A frame over a second while playing is a freeze; the frame that builds a slow
// scene is the loading screen, and passes.
TEST(Monkey, ALongFrameFailsUnlessItBuildsAScene) {
  for (const bool stallInPlay : {false, true}) {
    ContentFixture f;
    f.registerType<StallProbe>();
    const std::string text = stallInPlay ? R"({ "objects": [{ "name": "Stall", "components": [{ "StallProbe": {} }] }] })"
                                         : R"({ "objects": [{ "name": "Calm" }] })";
    f.engine().scenes().setBuildList({{"Slow", [&f, text, stallInPlay](Engine& e, Scene& s) {
                                         if (!stallInPlay) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
                                         return f.lib->buildSceneFromText(e, s, "slow.json", text, f.errors);
                                       }}});
    std::ostringstream out;
    Log::setConsole(false);
    EXPECT_EQ(runMonkey(f.host(), {5, 0.02}, out), stallInPlay ? 1 : 0) << out.str();
    Log::setConsole(true);
    EXPECT_EQ(out.str().find("a frame took") != std::string::npos, stallInPlay) << out.str();
  }
}

TEST(Monkey, PlaysEveryShippedSceneWithoutAFault) {
  std::string err;
  auto options = parseLaunchOptions({"--monkey", "11", "--minutes", "2.5"}, err);
  ASSERT_TRUE(options) << err;
  EXPECT_TRUE(options->headless);
  std::ostringstream out;
  Log::setConsole(false);
  EXPECT_EQ(runHeadless(*options, out), 0) << out.str();
  Log::setConsole(true);
  EXPECT_NE(out.str().find("monkey: passed"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("monkey: Career played"), std::string::npos) << out.str();
  // The garage is reached through the menu and gets its own share.
  EXPECT_NE(out.str().find("monkey: Garage played"), std::string::npos) << out.str();
  for (const char* mode : {"Career", "OilTanker", "DrivingSchool", "OpenWorld", "Free"})
    EXPECT_NE(out.str().find(std::string("monkey: ") + mode + " played"), std::string::npos) << mode;
}

}  // namespace
}  // namespace lh::test
