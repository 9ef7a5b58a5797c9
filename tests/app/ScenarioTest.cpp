#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/core/HeadlessRun.h"
#include "app/core/Options.h"
#include "app/core/Scenario.h"
#include "platform/ContentProbe.h"

namespace lh::test {
namespace {

// A small world: a panel with a button, a label, a hold button, a slider, a
// probe that records what it is told, and a car at the origin facing +z.
const char* kWorld = R"({ "objects": [
  { "name": "Target", "components": [{ "ContentProbe": { "count": 2 } }] },
  { "name": "Car", "tag": "Player" },
  { "name": "Goal", "transform": { "position": [0, 0, 60] } },
  { "name": "Path", "children": [
    { "name": "P1", "transform": { "position": [0, 0, 30] } },
    { "name": "P2", "transform": { "position": [30, 0, 60] } } ] },
  { "name": "UI", "components": [{ "Canvas": {} }], "children": [
    { "name": "Menu", "components": [{ "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } }],
      "children": [
        { "name": "Play", "components": [
          { "RectTransform": { "anchoredPosition": [0, 0], "sizeDelta": [300, 100] } },
          { "Image": {} },
          { "Button": { "onClick": [["/UI/Menu", "SetActive", false], ["/UI/Done", "SetActive", true], ["/Target", "Pick", 4]] } } ] },
        { "name": "Horn", "components": [
          { "RectTransform": { "anchoredPosition": [0, -300], "sizeDelta": [200, 100] } },
          { "Image": {} },
          { "Button": { "onPointerDown": [["/Target", "Toggle", true]], "onPointerUp": [["/Target", "Toggle", false]] } } ] },
        { "name": "Volume", "components": [
          { "RectTransform": { "anchoredPosition": [0, 300], "sizeDelta": [600, 60] } },
          { "Image": {} },
          { "Slider": { "onValueChanged": [["/Target", "Scale"]] } } ] }
      ] },
    { "name": "Done", "active": false, "components": [
      { "RectTransform": { "sizeDelta": [600, 100] } },
      { "Text": { "text": "Level clear" } } ] }
  ] }
] })";

struct ScenarioFixture : ContentFixture {
  ScenarioFixture() {
    std::string text = kWorld;
    engine().scenes().setBuildList({{"World", [this, text](Engine& e, Scene& s) {
                                       return lib->buildSceneFromText(e, s, "world.json", text, errors);
                                     }}});
  }
  ScenarioOutcome play(const std::string& script) {
    ScenarioRunner runner(host(), out);
    return runner.run("test.scn", "load World\n" + script);
  }
  ContentProbe& target() { return *probeAt("Target"); }
  std::ostringstream out;
};

TEST(Scenario, PressesButtonsAndChecksWhatAPlayerSees) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play(R"(
# comments and blank lines are skipped
expect-active /UI/Menu
expect-inactive /UI/Done
press /UI/Menu/Play
expect-inactive /UI/Menu
expect-active /UI/Done
expect-text /UI/Done == "Level clear"
expect-text /UI/Done contains "clear"
expect-text /UI/Done != "Game over"
expect-field /Target ContentProbe.count == 2
expect-field /Goal Transform.position == "[0, 0, 60]"
expect-scene World
print state
)");
  EXPECT_TRUE(o.passed()) << o.line << ": " << o.message << "\n" << f.out.str();
  EXPECT_EQ(f.target().calls, (std::vector<std::string>{"Pick 4"}));
  EXPECT_NE(f.out.str().find("UI/Done: text \"Level clear\""), std::string::npos) << f.out.str();
}

TEST(Scenario, HoldAndReleaseRunThePressAndReleaseActions) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("hold /UI/Menu/Horn\nwait 0.5\nrelease /UI/Menu/Horn\n");
  ASSERT_TRUE(o.passed()) << o.message;
  EXPECT_EQ(f.target().calls, (std::vector<std::string>{"Toggle true", "Toggle false"}));
}

TEST(Scenario, SliderMovesTheSliderThroughATouch) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("slider /UI/Menu/Volume 1\nexpect-field /UI/Menu/Volume Slider.value == 1\n");
  ASSERT_TRUE(o.passed()) << o.message << f.out.str();
  ASSERT_FALSE(f.target().calls.empty());
  EXPECT_EQ(f.target().calls.back(), "Scale 1");
}

TEST(Scenario, SavedValuesLogLinesAndKeys) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play(R"(
set-int Coins 500
set-float Volume 0.5
set-string Mode "Career"
expect-save int Coins == 500
expect-save int Coins >= 100
expect-save float Volume == 0.5
expect-save string Mode == "Career"
expect-log "ContentProbe awake on Target"
key l
)");
  ASSERT_TRUE(o.passed()) << o.line << ": " << o.message;
  EXPECT_EQ(f.engine().save().getInt("Coins"), 500);
  EXPECT_TRUE(f.target().keySeen);
}

TEST(Scenario, WaitCountsGameTimeAndWaitUntilStopsEarly) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("wait 2\n");
  ASSERT_TRUE(o.passed());
  const double t = f.engine().time().time();
  EXPECT_GE(t, 2.0);
  EXPECT_LT(t, 2.1);
  o = f.play("wait-until active /UI/Done 5\n");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.message.find("expected /UI/Done active within 5 s, found inactive (switched off itself)"), std::string::npos)
      << o.message;
}

TEST(Scenario, DrivingMovesTheCarAndDriveToReachesTheTarget) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("drive 1 0 0 2\nexpect-speed > 10\n");
  ASSERT_TRUE(o.passed()) << o.message;
  EXPECT_GT(f.engine().find("Car")->transform().position().z, 3.0f);

  o = f.play("drive-to /Goal 40 30\nexpect-near /Goal 4\n");
  EXPECT_TRUE(o.passed()) << o.message;
  o = f.play("follow /Path 30 40\nexpect-near /Path/P2 4\n");
  EXPECT_TRUE(o.passed()) << o.message;
}

TEST(Scenario, DriveToThatCannotArriveFailsWithTheDistance) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("drive-to /Goal 20 1\n");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.line, 2);
  EXPECT_NE(o.message.find("expected to reach 'Goal' within 1 s, found it"), std::string::npos) << o.message;
}

// The first failed check stops the run with its line, what was expected and what was found.
struct FailCase {
  const char* script;
  int line;
  int exitCode;
  const char* message;
};

class ScenarioFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(ScenarioFailure, StopsAtTheLineWithExpectedAndFound) {
  const FailCase& c = GetParam();
  ScenarioFixture f;
  ScenarioOutcome o = f.play(c.script);
  EXPECT_EQ(o.exitCode, c.exitCode) << o.message;
  EXPECT_EQ(o.line, c.line) << o.message;
  EXPECT_NE(o.message.find(c.message), std::string::npos) << o.message;
  EXPECT_NE(f.out.str().find("test.scn:" + std::to_string(c.line) + ": "), std::string::npos) << f.out.str();
}

const FailCase kFailures[] = {
    {"expect-active /UI/Done\npress /UI/Menu/Play\n", 2, 1, "expected /UI/Done active, found inactive (switched off itself)"},
    {"press /UI/Menu/Play\nexpect-text /UI/Done == \"Game over\"\n", 3, 1,
     "expected text of /UI/Done == \"Game over\", found \"Level clear\""},
    {"expect-save int Coins == 5\n", 2, 1, "expected saved int Coins == 5, found 0 (absent)"},
    {"expect-log \"never said\"\n", 2, 1, "expected a log line containing \"never said\""},
    {"expect-field /Target ContentProbe.count == 3\n", 2, 1, "expected /Target ContentProbe.count == 3, found 2"},
    {"expect-active /Nowhere\n", 2, 1, "found no object at '/Nowhere'"},
    {"press /UI/Done\n", 2, 1, "'UI/Done' has no Button"},
    {"press /UI/Menu/Play\npress /UI/Menu/Play\n", 3, 1, "press: expected 'UI/Menu/Play' to take the touch, found it is not showing"},
    {"release /UI/Menu/Horn\n", 2, 1, "found it was not held"},
    {"wait 1\njump high\n", 3, 2, "unknown command 'jump'"},
    {"expect-text /UI/Done == \"open\n", 2, 2, "unterminated quote"},
    {"drive 2 0 0 1\n", 2, 2, "drive: usage"},
    {"expect-field /Target ContentProbe.cuont == 1\n", 2, 2, "ContentProbe has no field 'cuont'"},
    {"expect-sparkle /UI\n", 2, 2, "unknown or malformed check 'sparkle'"},
    {"load Nowhere\n", 2, 1, "no scene named 'Nowhere'"},
    {"wait 1000000\n", 2, 2, "wait: at most 600 seconds of game time, found 1000000"},
    {"wait-real 601\n", 2, 2, "wait-real: at most 600 seconds"},
    {"wait-until active /UI/Done 1e300\n", 2, 2, "wait-until: at most 600 seconds"},
    {"drive 1 0 0 700\n", 2, 2, "drive: at most 600 seconds"},
    {"drive-to /Goal 30 1e300\n", 2, 2, "drive-to: at most 600 seconds of game time, found 1e300"},
    {"frames 10000000\n", 2, 2, "frames: at most 36000 frames, found 10000000"},
    {"set-float Sound 1e39\n", 2, 2, "set-float Sound: expected a number a 32-bit float holds, found '1e39'"},
    {"set-int coins 2147483648\n", 2, 2, "set-int coins: expected a 32-bit whole number"},
    {"set-int coins 1e3\n", 2, 2, "set-int coins: expected a 32-bit whole number"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioFailure, ::testing::ValuesIn(kFailures));

TEST(Scenario, ScriptErrorsAreFoundBeforeAnythingRuns) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("press /UI/Menu/Play\nwait soon\n");
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_EQ(o.line, 3);
  // Neither the load nor the press ran.
  EXPECT_EQ(f.engine().scenes().sceneByName("World"), nullptr);
  EXPECT_EQ(f.probeAt("Target"), nullptr);
}

TEST(Scenario, AScriptWithNothingToRunIsRefused) {
  std::string dir = (std::filesystem::temp_directory_path() / "lh-scn-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  for (const Case c : {Case{"empty", "", "no command to run"}, Case{"comments only", "# a note\n\n   # another\n", "no command to run"},
                       Case{"folder", nullptr, "is a folder"}}) {
    ScenarioFixture f;
    ScenarioRunner runner(f.host(), f.out);
    std::string path = dir + "/" + c.name;
    if (c.text) std::ofstream(path) << c.text;
    else std::filesystem::create_directory(path);
    const ScenarioOutcome o = runner.runFile(path);
    EXPECT_EQ(o.exitCode, 2) << c.name;
    EXPECT_NE(f.out.str().find(c.message), std::string::npos) << c.name << ": " << f.out.str();
    EXPECT_EQ(f.out.str().find("passed"), std::string::npos) << c.name;
  }
  std::filesystem::remove_all(dir);
}

// The command line and scenarios set saved values through one reading of the text.
TEST(Scenario, SettersAcceptAndRefuseWhatTheCommandLineDoes) {
  const char* ints[] = {"12", "-3", "+7", "2147483647", "-2147483648", "2147483648", "1e3", "5.0", "", "x", "0x10", "--1"};
  const char* floats[] = {"0.5", "-1", "+2.5", "1e38", "1e39", "-1e39", "nan", "inf", "3.4028235e38", "1e-50", "abc"};
  auto check = [](const char* type, const char* value) {
    ScenarioFixture f;
    const std::string flag = std::string("--set-") + type;
    std::string error;
    const auto options = parseLaunchOptions(std::vector<std::string>{flag, std::string("k=") + value}, error);
    const ScenarioOutcome o = f.play(std::string("set-") + type + " k " + (*value ? value : "\"\"") + "\n");
    EXPECT_EQ(options.has_value(), o.exitCode == 0) << type << " '" << value << "': " << error << " / " << o.message;
    if (!options || o.exitCode != 0) return;
    SaveStore& s = f.engine().save();
    const PresetValue& p = options->presets.at(0);
    if (const int* i = std::get_if<int>(&p.value)) {
      EXPECT_EQ(s.getInt("k"), *i) << value;
    } else {
      EXPECT_EQ(s.getFloat("k"), std::get<float>(p.value)) << value;
    }
  };
  for (const char* v : ints) check("int", v);
  for (const char* v : floats) check("float", v);
}

TEST(ScenarioWords, QuotedTextIsOneWordWithEscapes) {
  std::vector<std::string> w;
  std::string err;
  ASSERT_TRUE(splitScenarioLine(R"(expect-text /A == "say \"hi\" # not a comment"  # a comment)", w, err));
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[3].substr(1), "say \"hi\" # not a comment");
  EXPECT_FALSE(splitScenarioLine(R"(say "open)", w, err));
}

// --- the content check over a folder ------------------------------------------------

TEST(ContentCheck, ListsEveryErrorOfEverySceneAndTemplate) {
  const auto dir = std::filesystem::temp_directory_path() / ("lh-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "templates");
  auto write = [&](const std::string& rel, const std::string& text) {
    std::ofstream(dir / rel) << text;
  };
  write("build.json", R"({"scenes": [{"name": "Good", "file": "scenes/Good.json"}, {"name": "Bad", "file": "scenes/Bad.json"},
                                   {"name": "Gone", "file": "scenes/Gone.json"}]})");
  write("scenes/Good.json", R"({"objects": [{"template": "Box"}]})");
  write("scenes/Bad.json", R"({"objects": [{"name": "A", "components": [{"Nope": {}}]}]})");
  write("scenes/Stray.json", R"({"objects": [{"name": "B", "layer": "x"}]})");
  write("templates/Box.json", R"({"name": "Box", "components": [{"BoxCollider": {"size": [1, 1]}}]})");
  Log::setConsole(false);
  std::ostringstream out;
  const int errors = checkContent(dir.string(), out);
  Log::setConsole(true);
  const std::string text = out.str();
  EXPECT_EQ(errors, 5) << text;  // the template twice: alone and inside Good
  EXPECT_NE(text.find("templates/Box.json: /Box/BoxCollider.size: expected array of 3 numbers, found array of 2"),
            std::string::npos) << text;
  EXPECT_NE(text.find("scenes/Bad.json: /A/Nope: unknown type 'Nope'"), std::string::npos) << text;
  EXPECT_NE(text.find("scenes/Gone.json: cannot be read"), std::string::npos) << text;
  EXPECT_NE(text.find("scenes/Stray.json: /B/layer: expected int, found string"), std::string::npos) << text;
  std::filesystem::remove_all(dir);
}

TEST(ContentCheck, NamesAnimatorsWhoseControllerIsNotInTheAnimationsFolder) {
  const auto dir = std::filesystem::temp_directory_path() / ("lh-anim-check-" + std::to_string(::getpid()));
  for (const char* sub : {"scenes", "templates", "animations"}) std::filesystem::create_directories(dir / sub);
  auto write = [&](const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; };
  write("build.json", R"({"scenes": [{"name": "Yard", "file": "scenes/Yard.json"}]})");
  write("animations/Gate.json", R"({"name": "Gate", "states": [{"name": "Open", "length": 1, "curves": []}]})");
  write("scenes/Yard.json", R"({"objects": [
      {"name": "Gate", "components": [{"Animator": {"controller": "Gate"}}]},
      {"name": "Crane", "active": false, "children": [{"name": "Arm", "components": [{"Animator": {"controller": "Crain"}}]}]}]})");
  write("templates/Lift.json", R"({"name": "Lift", "components": [{"Animator": {"controller": "Lifter"}}]})");
  Log::setConsole(false);
  std::ostringstream out;
  const int errors = checkContent(dir.string(), out);
  Log::setConsole(true);
  const std::string text = out.str();
  EXPECT_EQ(errors, 2) << text;
  EXPECT_NE(text.find("scenes/Yard.json: /Crane/Arm/Animator.controller: no animation controller named 'Crain'"),
            std::string::npos) << text;
  EXPECT_NE(text.find("templates/Lift.json: /Lift/Animator.controller: no animation controller named 'Lifter'"),
            std::string::npos) << text;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lh::test

namespace lh::test {
namespace {

// The shipped content: every scene and template builds, and the demo plays
// to its end showing the screen.
TEST(ShippedContent, ChecksCleanAndTheDemoPlays) {
  Log::setConsole(false);
  std::ostringstream check;
  EXPECT_EQ(checkContent("content", check), 0) << check.str();

  std::string err;
  auto options = parseLaunchOptions({"--demo"}, err);
  ASSERT_TRUE(options) << err;
  std::ostringstream out;
  EXPECT_EQ(runHeadless(*options, out), 0) << out.str();
  Log::setConsole(true);
  const std::string text = out.str();
  EXPECT_NE(text.find("HUD/StartPanel/StartButton: button"), std::string::npos) << text;
  EXPECT_NE(text.find("km/h"), std::string::npos) << text;
  EXPECT_NE(text.find("HUD/ArrivedPanel/Message: text \"You have arrived\""), std::string::npos) << text;
  EXPECT_NE(text.find("demo.scn: passed"), std::string::npos) << text;
}

TEST(ShippedContent, AnUnknownStartSceneIsRefused) {
  std::string err;
  auto options = parseLaunchOptions({"--headless", "--scene", "Nowhere"}, err);
  ASSERT_TRUE(options);
  std::ostringstream out;
  Log::setConsole(false);
  EXPECT_EQ(runHeadless(*options, out), 2);
  Log::setConsole(true);
  EXPECT_NE(out.str().find("no scene named 'Nowhere'"), std::string::npos);
}

}  // namespace
}  // namespace lh::test
