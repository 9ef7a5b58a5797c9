/*
 * Plays short text scripts against a small world built from JSON, then compares the outcome's exit
 * code, line and message, and the state left in the engine, with what the script should have
 * caused. The recording tests write input to a temporary file, play that file back in a second
 * fixture and compare the two games. The content checks run over folders written on the spot, and
 * the last tests run the real content folder through the same entry points as the command line.
 * Exit code 0 stands for a pass, 1 for a check or command that failed in play, and 2 for a script
 * or start that is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/core/HeadlessRun.h"
#include "app/core/Options.h"
#include "app/core/PlayerInput.h"
#include "app/core/Recording.h"
#include "app/core/Scenario.h"
#include "platform/ContentProbe.h"

namespace lh::test {
namespace {

// A small world: a panel with a button, a label, a hold button, a slider, a
// probe that records what it is told, and a car at the origin facing +z.
const char* kWorld = R"({ "objects": [
  { "name": "Target", "components": [{ "ContentProbe": { "count": 2, "numbers": [1, 2, 3] } }] },
  { "name": "Car", "tag": "Player" },
  { "name": "Goal", "transform": { "position": [0, 0, 60] } },
  { "name": "Cones", "children": [
    { "name": "Cone", "transform": { "position": [-5, 0, 10] } },
    { "name": "Cone", "transform": { "position": [5, 0, 10] } } ] },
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

// Makes kWorld available under the scene name World without loading it; the scene exists only once
// a script or a test loads it. The build function keeps a pointer to this fixture, so the fixture
// must stay where it is while the engine can still build scenes.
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
  // Usable only after World has been loaded, since the probe pointer is dereferenced unchecked. A
  // test that expects no world has to call probeAt itself.
  ContentProbe& target() { return *probeAt("Target"); }
  std::ostringstream out;
};

TEST(Scenario, PressesButtonsAndChecksWhatAPlayerSees) {
  ScenarioFixture f;
  // Play's three click actions are each visible below: the menu goes inactive, Done becomes active
  // and the probe notes Pick 4. The probe's count is still the 2 given in the JSON, because Pick
  // only adds to its list of calls.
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
  // Comparing the whole list also proves that one press clicked once and that no other control on
  // the panel reacted.
  EXPECT_EQ(f.target().calls, (std::vector<std::string>{"Pick 4"}));
  EXPECT_NE(f.out.str().find("UI/Done: text \"Level clear\""), std::string::npos) << f.out.str();
}

TEST(Scenario, HoldAndReleaseRunThePressAndReleaseActions) {
  ScenarioFixture f;
  // The wait between the two commands shows that the hold lasts over many frames: the list must
  // contain one press and one release, without a repeat or an early end.
  ScenarioOutcome o = f.play("hold /UI/Menu/Horn\nwait 0.5\nrelease /UI/Menu/Horn\n");
  ASSERT_TRUE(o.passed()) << o.message;
  EXPECT_EQ(f.target().calls, (std::vector<std::string>{"Toggle true", "Toggle false"}));
}

TEST(Scenario, SliderMovesTheSliderThroughATouch) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("slider /UI/Menu/Volume 1\nexpect-field /UI/Menu/Volume Slider.value == 1\n");
  ASSERT_TRUE(o.passed()) << o.message << f.out.str();
  ASSERT_FALSE(f.target().calls.empty());
  // The JSON gives Scale no fixed argument, so the slider passes on its own value. Only the last
  // call is compared, since one touch may change the value more than once on its way to 1.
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
  // Waiting advances in whole frames, so the clock may pass 2 seconds slightly, but by less than a
  // tenth.
  EXPECT_GE(t, 2.0);
  EXPECT_LT(t, 2.1);
  // Nothing in this script activates Done, so the wait uses up its 5 seconds. Running out of time
  // counts as a failed check with exit code 1, and the message tells why the object is inactive:
  // it is switched off itself, not through a parent.
  o = f.play("wait-until active /UI/Done 5\n");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.message.find("expected /UI/Done active within 5 s, found inactive (switched off itself)"), std::string::npos)
      << o.message;
}

// A quit ends the run as the process would end: checks still look at what
// it left, but no command plays another frame, and waits do not hang.
TEST(Scenario, NothingPlaysAfterTheGameQuits) {
  ScenarioFixture f;
  // Loads the world while the game still runs, because the scripts played after the quit contain
  // no load line.
  ASSERT_TRUE(f.play("wait 0.5\n").passed());
  // Before the quit the same check must fail; otherwise its success in the loop below would prove
  // nothing.
  EXPECT_EQ(f.play("expect-quit\n").exitCode, 1);
  f.engine().device().quit();
  const double t = f.engine().time().time();
  for (const char* playing : {"wait 1", "frames 3", "wait-until active /UI/Done 5", "drive-to /Goal 30 10", "key l"}) {
    ScenarioRunner runner(f.host(), f.out);
    const ScenarioOutcome o = runner.run("test.scn", std::string("expect-quit\nprint state\n") + playing + "\n");
    EXPECT_EQ(o.exitCode, 1) << playing;
    EXPECT_EQ(o.line, 3) << playing;
    EXPECT_NE(o.message.find("the game has quit"), std::string::npos) << playing << ": " << o.message;
  }
  // Compared exactly, without a tolerance: even one extra frame from the five commands would
  // change the clock.
  EXPECT_EQ(f.engine().time().time(), t);
  // The host itself must refuse to advance after a quit, whether or not a runner is asking.
  f.host().advance(1.0);
  EXPECT_EQ(f.engine().time().time(), t);
}

TEST(Scenario, DrivingMovesTheCarAndDriveToReachesTheTarget) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("drive 1 0 0 2\nexpect-speed > 10\n");
  ASSERT_TRUE(o.passed()) << o.message;
  // The car starts at the origin facing +z, so driving straight ahead shows up in z alone.
  EXPECT_GT(f.engine().find("Car")->transform().position().z, 3.0f);

  o = f.play("drive-to /Goal 40 30\nexpect-near /Goal 4\n");
  EXPECT_TRUE(o.passed()) << o.message;
  // The path runs from P1 at (0, 0, 30) to P2 at (30, 0, 60), so ending within 4 units of P2
  // requires the car to take the turn.
  o = f.play("follow /Path 30 40\nexpect-near /Path/P2 4\n");
  EXPECT_TRUE(o.passed()) << o.message;
}

TEST(Scenario, DriveToThatCannotArriveFailsWithTheDistance) {
  ScenarioFixture f;
  // Goal is 60 units away and the last number allows one second, so the car is still on its way
  // when the time runs out.
  ScenarioOutcome o = f.play("drive-to /Goal 20 1\n");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.line, 2);
  EXPECT_NE(o.message.find("expected to reach 'Goal' within 1 s, found it"), std::string::npos) << o.message;
}

// The first failed check stops the run with its line, what was expected and what was found.
struct FailCase {
  const char* script;
  // Counted with the load line that play() adds: the first line of script is 2.
  int line;
  // 1 where a well-formed command failed in play, 2 where the script's own wording is wrong.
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
  // The failure must also reach the printed output in file:line: form, not just the returned
  // outcome; test.scn is the name play() hands to the runner.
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
    {"expect-sparkle /UI\n", 2, 2, "unknown check 'sparkle'"},
    // Each newer check against a deliberately wrong expectation.
    {"expect-count /Cones 3\n", 2, 1, "expected children of /Cones == 3, found 2"},
    {"expect-absent /Cones/Cone[1]\n", 2, 1, "expected no object at '/Cones/Cone[1]', found an active object there"},
    {"expect-field /Goal Transform.position.z ~ 61 0.5\n", 2, 1, "Transform.position.z ~ 61 ± 0.5, found 60"},
    {"expect-field /Target ContentProbe.numbers.length == 4\n", 2, 1, "found 3"},
    {"expect-field /Target ContentProbe.numbers[5] == 1\n", 2, 1, "a list of 3 has no element [5]"},
    {"expect-log-count \"ContentProbe awake\" 2\n", 2, 1, "found 1 matching"},
    {"expect-no-log \"ContentProbe awake\"\n", 2, 1, "expected no log line containing \"ContentProbe awake\", found 1"},
    {"expect-log \"ContentProbe awake\"\nexpect-log \"ContentProbe awake\"\n", 3, 1, "no line since the previous log check"},
    {"expect-game-speed 0\n", 2, 1, "expected game speed == 0, found 1"},
    {"expect-quality > 5\n", 2, 1, "expected quality level > 5, found 2"},
    {"expect-since start > 0\n", 2, 1, "no mark named start was set"},
    {"mark start\nwait 1\nexpect-since start < 0.5\n", 4, 1, "expected time since mark start < 0.5 s, found 1"},
    {"expect-param /Target Lift == 1\n", 2, 1, "'Target' has no Animator"},
    {"expect-ad rewarded\n", 2, 1, "expected showing ad: rewarded, found"},
    {"close-ad\n", 2, 1, "close-ad: expected a full-screen ad on screen, found none"},
    {"set-field /Target ContentProbe.count \"many\"\n", 2, 1, "set-field:"},
    {"set-field /Nowhere ContentProbe.count 1\n", 2, 1, "set-field: no object at '/Nowhere'"},
    {"call /Target ContentProbe.Jump\n", 2, 2, "'ContentProbe.Jump' names no registered operation"},
    {"call /Target ContentProbe.Pick\n", 2, 2, "ContentProbe.Pick takes one argument"},
    {"call /Goal ContentProbe.Pick 1\n", 2, 1, "'Goal' has no ContentProbe"},
    {"drive-to /Goal 40 30 until active /UI/Done\n", 2, 1, "reached its end: expected /UI/Done active"},
    {"place /Car 1 2\n", 2, 2, "place: usage"},
    {"clock 25:00\n", 2, 2, "clock: usage"},
    {"internet maybe\n", 2, 2, "internet: usage"},
    // Durations and counts are capped, and both setters take what the command line takes.
    {"wait 1000000\n", 2, 2, "more than a scenario may ask for"},
    {"wait-until active /UI/Done 1e300\n", 2, 2, "more than a scenario may ask for"},
    {"drive-to /Goal 40 1e9\n", 2, 2, "more than a scenario may ask for"},
    {"frames 10000000\n", 2, 2, "more than a scenario may ask for"},
    {"set-float Sound 1e39\n", 2, 2, "within a float's range"},
    {"set-int Coins 1.5\n", 2, 2, "expected a 32-bit whole number"},
    {"set-int Coins 2147483648\n", 2, 2, "expected a 32-bit whole number"},
    {"load Nowhere\n", 2, 1, "no scene named 'Nowhere'"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioFailure, ::testing::ValuesIn(kFailures));

TEST(Scenario, TesterCommandsReachAndSetTheExactState) {
  ScenarioFixture f;
  // Both children are named Cone: the bare name means the first, at x = -5, and [1] the second, at
  // x = 5, so [2] must be absent. The order of the two log checks matters. The count finds the
  // awake line and reads past it, which is why expect-no-log for the same text then passes;
  // straight after the load it would find one line. The ~ check allows a distance, so 60 passes
  // against 60.004 with 0.01.
  ScenarioOutcome o = f.play(R"(
expect-count /Cones 2
expect-count /Cones >= 1
expect-field /Cones/Cone[1] Transform.position.x == 5
expect-field /Cones/Cone Transform.position.x == -5
expect-absent /Cones/Cone[2]
expect-absent /Nowhere
expect-log-count "ContentProbe awake" 1
expect-no-log "ContentProbe awake"
set-field /Target ContentProbe.count 7
expect-field /Target ContentProbe.count == 7
set-field /Target ContentProbe.numbers "[4, 5]"
expect-field /Target ContentProbe.numbers.length == 2
expect-field /Target ContentProbe.numbers[1] == 5
expect-field /Goal Transform.position.z ~ 60.004 0.01
expect-field /Goal Transform.position.z > 59
call /Target ContentProbe.Pick 9
place /Car 10 0 0 90
expect-field /Car Transform.position.x == 10
expect-field /Car Transform.eulerAngles.y ~ 90 0.01
expect-game-speed 1
expect-quality == 2
expect-ad none
mark start
wait 1
expect-since start >= 1
clock 21:30
internet off
frame-time 0.02
long-frame 2
app-pause
app-resume
)");
  ASSERT_TRUE(o.passed()) << o.line << ": " << o.message << "\n" << f.out.str();
  EXPECT_EQ(f.target().count, 7);
  EXPECT_EQ(f.target().calls.back(), "Pick 9");
  EXPECT_EQ(f.engine().device().localTime().hour, 21);
  EXPECT_FALSE(f.engine().device().internetReachable());
  // long-frame comes after frame-time in the script, so this also shows that a long frame leaves
  // the regular frame length as it was.
  EXPECT_FLOAT_EQ(f.host().frameTime(), 0.02f);
}

TEST(Scenario, DrivingStopsTheMomentItsUntilCheckHolds) {
  ScenarioFixture f;
  // P1 lies straight ahead at z = 30, and the path bends towards x = 30 only after it. The second
  // line repeats the check with the same radius, so it fails if the car rolls on out of range
  // after the until condition held.
  ScenarioOutcome o = f.play("follow /Path 30 40 until near /Path/P1 8\nexpect-near /Path/P1 8\n");
  ASSERT_TRUE(o.passed()) << o.message;
  // It never went on to the second waypoint.
  EXPECT_LT(f.engine().find("Car")->transform().position().x, 5.0f);
}

TEST(Scenario, AScriptWithNothingToPlayDoesNotPass) {
  // An empty text, comments alone and spaces alone all leave no command. Exit code 2 keeps a
  // script that was emptied by mistake from counting as a pass.
  for (const char* text : {"", "# only a comment\n\n", "   \n"}) {
    ScenarioFixture f;
    ScenarioRunner runner(f.host(), f.out);
    const ScenarioOutcome o = runner.run("empty.scn", text);
    EXPECT_EQ(o.exitCode, 2) << "'" << text << "'";
    EXPECT_NE(f.out.str().find("no command to play"), std::string::npos);
  }
  ScenarioFixture f;
  ScenarioRunner runner(f.host(), f.out);
  // The temporary directory serves as a path that exists but is no script; it must be refused as a
  // folder, with its own message.
  EXPECT_EQ(runner.runFile(std::filesystem::temp_directory_path().string()).exitCode, 2);
  EXPECT_NE(f.out.str().find("is a folder"), std::string::npos);
}

// A game played through the desktop's input path is written down and played
// back headless: the replay does exactly what the player did.
TEST(Recording, AReplayDoesWhatThePlayerDid) {
  // The process id in the name keeps test processes that run at the same time from writing to one
  // file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("lh-recording-" + std::to_string(::getpid()) + ".scn")).string();
  // Declared outside the block because the player's whole game is destroyed before the replay
  // starts, and only this list and the file outlive it.
  std::vector<std::string> playedCalls;
  {
    ScenarioFixture player;
    // Set before begin(), so that the value belongs to the starting state the recorder writes down
    // as set-int coins 250. Without it the replay would start from different saved data.
    player.engine().save().setInt("coins", 250);
    player.engine().scenes().loadScene("World");
    std::string error;
    auto recorder = InputRecorder::open(file, error);
    ASSERT_TRUE(recorder) << error;
    recorder->begin(player.engine(), 42, "World");
    PlayerInput hands;
    UiSystem& ui = *player.engine().module<UiSystem>();
    for (int frame = 0; frame < 40; ++frame) {
      FrameInput in;
      in.screen = {1920.0f, 1080.0f};
      // Of the 40 frames, the 14 whose number divides by 3 (0, 3, up to 39) last 0.02 s and the
      // other 26 last 0.0137 s. The replayed time further down is checked against this sum.
      in.dt = frame % 3 == 0 ? 0.02f : 0.0137f;  // a desktop's uneven frames
      // Down and up arrive within one frame at the centre of the screen, where Play lies. A
      // recording that kept only one pointer state per frame would lose this click.
      if (frame == 5) in.pointers = {{PointerEvent::Kind::Down, {960.0f, 540.0f}}, {PointerEvent::Kind::Up, {961.0f, 541.0f}}};
      // The key is first down in frame 11. As 11 does not divide by 3, that frame is a short one,
      // which gives the text f 0.0137 k=up looked for below.
      in.sample.setKey(desktop::Key::Up, frame > 10);
      // The order within a frame is record, apply, set the frame time, step. The input has to be
      // applied before the step for the game to see it in the same frame that the recording
      // assigns it to.
      recorder->frame(in);
      hands.apply(player.engine(), ui, in);
      player.host().setFrameTime(in.dt);
      player.host().step();
    }
    recorder->finish(player.engine());
    playedCalls = player.target().calls;
    ASSERT_EQ(playedCalls, (std::vector<std::string>{"Pick 4"}));
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("set-int coins 250"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("pointer down 960 540"), std::string::npos);
  EXPECT_NE(text.str().find("f 0.0137 k=up"), std::string::npos);

  ScenarioFixture replay;
  ScenarioRunner runner(replay.host(), replay.out);
  const ScenarioOutcome o = runner.runFile(file);
  ASSERT_TRUE(o.passed()) << o.line << ": " << o.message << "\n" << replay.out.str();
  EXPECT_EQ(replay.target().calls, playedCalls);
  EXPECT_EQ(replay.engine().save().getInt("coins"), 250);
  // 14 * 0.02 + 26 * 0.0137 = 0.6362 s. An added or dropped frame would shift the total by at
  // least 0.0137, far more than the tolerance.
  EXPECT_NEAR(replay.engine().time().unscaledTime(), 14 * 0.02 + 26 * 0.0137, 1e-4);

  // A replay that misses the touch ends elsewhere, and says so.
  std::string missed = text.str();
  // Removes everything from the pointer down entry up to the next frame entry, so that frame still
  // plays but without its press. The check appended next then fails, because only a click on Play
  // activates Done.
  missed.erase(missed.find("pointer down"), missed.find("f ", missed.find("pointer down")) - missed.find("pointer down"));
  missed += "expect-active /UI/Done\n";
  ScenarioFixture wrong;
  ScenarioRunner wrongRunner(wrong.host(), wrong.out);
  EXPECT_EQ(wrongRunner.run("missed.scn", missed).exitCode, 1) << wrong.out.str();
  std::filesystem::remove(file);
}

// A script played through the desktop's controls is recorded as the mouse
// and keys a player would have used; its replay ends in the same state.
TEST(Recording, AScriptPlayedThroughTheControlsReplays) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("lh-hands-" + std::to_string(::getpid()) + ".scn")).string();
  std::vector<std::string> calls;
  {
    ScenarioFixture f;
    ScenarioRunner runner(f.host(), f.out);
    std::string error;
    // Recording must be switched on before run(), so that the setup ahead of the load is in the
    // file as well.
    ASSERT_TRUE(runner.record(file, 7, error)) << error;
    // set-int stands before load because a recorded script may change saved values only until the
    // game starts; the refused script at the end of this test has the two the other way round.
    const ScenarioOutcome o = runner.run("hands.scn", R"(set-int coins 40
load World
hold /UI/Menu/Horn
wait 0.5
release /UI/Menu/Horn
slider /UI/Menu/Volume 1
press /UI/Menu/Play
wait 1
)");
    ASSERT_TRUE(o.passed()) << o.line << ": " << o.message << f.out.str();
    calls = f.target().calls;
    // Horn's press and release and Play's click account for three calls, and the slider may add
    // more. The lower bound keeps the comparison with the replay from passing on two nearly empty
    // lists.
    ASSERT_GE(calls.size(), 3u);
  }
  ScenarioFixture replay;
  ScenarioRunner runner(replay.host(), replay.out);
  const ScenarioOutcome o = runner.runFile(file);
  ASSERT_TRUE(o.passed()) << o.message << replay.out.str();
  EXPECT_EQ(replay.target().calls, calls);
  EXPECT_TRUE(replay.engine().find("UI/Done")->activeSelf());
  std::filesystem::remove(file);

  // What no player's hands can do is refused while recording.
  ScenarioFixture f;
  ScenarioRunner refusing(f.host(), f.out);
  std::string error;
  ASSERT_TRUE(refusing.record(file, 7, error));
  const ScenarioOutcome refused = refusing.run("hands.scn", "load World\nset-int coins 5\n");
  // The refusal comes in play, hence 1 and not 2: the same script is valid when it is not being
  // recorded.
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.message.find("once the game has started"), std::string::npos) << refused.message;
  std::filesystem::remove(file);
}

// The game's own R and T keys are F6 and F7 on the desktop, whose R starts the
// engine: a recorded `key r` is the key that brings the rain, not the engine.
TEST(Recording, AGameKeyTheDesktopSendsFromAnotherKeyIsRecordedAsThatKey) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("lh-keys-" + std::to_string(::getpid()) + ".scn")).string();
  {
    ScenarioFixture f;
    ScenarioRunner runner(f.host(), f.out);
    std::string error;
    ASSERT_TRUE(runner.record(file, 7, error)) << error;
    const ScenarioOutcome o = runner.run("keys.scn", "load World\nkey r\nkey t\nkey escape\n");
    ASSERT_TRUE(o.passed()) << o.line << ": " << o.message << f.out.str();
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  // The leading space and the line end make this match a frame whose key entry is f6 alone, not a
  // longer key name or a combination.
  EXPECT_NE(s.find(" k=f6\n"), std::string::npos) << s;
  EXPECT_NE(s.find(" k=f7\n"), std::string::npos) << s;
  EXPECT_NE(s.find(" k=escape\n"), std::string::npos) << "a key the desktop hands on as it is stays itself\n" << s;
  EXPECT_EQ(s.find(" k=r\n"), std::string::npos) << s;
  std::filesystem::remove(file);
}

TEST(Scenario, ScriptErrorsAreFoundBeforeAnythingRuns) {
  ScenarioFixture f;
  ScenarioOutcome o = f.play("press /UI/Menu/Play\nwait soon\n");
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_EQ(o.line, 3);
  // Neither the load nor the press ran.
  EXPECT_EQ(f.engine().scenes().sceneByName("World"), nullptr);
  // Calls probeAt rather than target(), since a null result is the expected one here.
  EXPECT_EQ(f.probeAt("Target"), nullptr);
}

TEST(ScenarioWords, QuotedTextIsOneWordWithEscapes) {
  std::vector<std::string> w;
  std::string err;
  // The first # is inside the quotes and stays part of the text; the second is outside and starts
  // a comment. That leaves four words: the command, the path, the operator and the quoted text.
  ASSERT_TRUE(splitScenarioLine(R"(expect-text /A == "say \"hi\" # not a comment"  # a comment)", w, err));
  ASSERT_EQ(w.size(), 4u);
  // The splitter puts one character of its own in front of a quoted word, so the text itself
  // begins at index 1.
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
  // Gone is listed but its file is never written, while Stray.json is written but not listed. The
  // pair covers both directions in which the list and the folder can disagree.
  write("build.json", R"({"scenes": [{"name": "Good", "file": "scenes/Good.json"}, {"name": "Bad", "file": "scenes/Bad.json"},
                                   {"name": "Gone", "file": "scenes/Gone.json"}]})");
  write("scenes/Good.json", R"({"objects": [{"template": "Box"}]})");
  write("scenes/Bad.json", R"({"objects": [{"name": "A", "components": [{"Nope": {}}]}]})");
  write("scenes/Stray.json", R"({"objects": [{"name": "B", "layer": "x"}]})");
  write("templates/Box.json", R"({"name": "Box", "components": [{"BoxCollider": {"size": [1, 1]}}]})");
  // The console setting is shared by the whole process, so it is switched back on after the check
  // for the tests that follow.
  Log::setConsole(false);
  std::ostringstream out;
  const int errors = checkContent(dir.string(), out);
  Log::setConsole(true);
  const std::string text = out.str();
  // The other three are the unknown type in Bad, the unreadable Gone and the wrong layer type in
  // Stray, so scenes that build.json leaves out are checked too.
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
  // Gate has a matching controller and must not be reported. Crain sits on the child of an
  // inactive object, so the check has to look beneath objects that are switched off.
  write("scenes/Yard.json", R"({"objects": [
      {"name": "Gate", "components": [{"Animator": {"controller": "Gate"}}]},
      {"name": "Crane", "active": false, "children": [{"name": "Arm", "components": [{"Animator": {"controller": "Crain"}}]}]}]})");
  // No scene uses this template, so its missing controller is found only if templates are checked
  // in their own right.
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
  // The path is relative, so the test has to be run from the directory that contains content.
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

TEST(ShippedContent, TheScreenSaysSoWhenProgressCannotBeSaved) {
  // mkdtemp replaces the six X characters in place, so dir must be a modifiable string and holds
  // the real folder name afterwards.
  std::string dir = (std::filesystem::temp_directory_path() / "lh-nosave-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  Log::setConsole(false);
  for (bool canSave : {true, false}) {
    // A folder that does not exist stands in for any place the game cannot write.
    const std::string save = dir + (canSave ? "/save.db" : "/missing/save.db");
    std::string err;
    auto options = parseLaunchOptions({"--headless", "--scene", "MainMenu", "--save", save}, err);
    ASSERT_TRUE(options) << err;
    std::ostringstream out;
    // Being unable to save does not fail the run: both rounds must end with 0, and only the notice
    // tells them apart.
    EXPECT_EQ(runHeadless(*options, out), 0) << out.str();
    // Comparing the two truth values covers both directions: the notice must appear when saving is
    // impossible and must not appear when it works.
    EXPECT_EQ(out.str().find("notice: Progress cannot be saved right now") != std::string::npos, !canSave) << out.str();
  }
  Log::setConsole(true);
  std::filesystem::remove_all(dir);
}

TEST(ShippedContent, AnUnknownStartSceneIsRefused) {
  std::string err;
  auto options = parseLaunchOptions({"--headless", "--scene", "Nowhere"}, err);
  // Parsing accepts any scene name; the unknown one is refused only by the run, with 2, whereas a
  // script's load of an unknown scene ends with 1.
  ASSERT_TRUE(options);
  std::ostringstream out;
  Log::setConsole(false);
  EXPECT_EQ(runHeadless(*options, out), 2);
  Log::setConsole(true);
  EXPECT_NE(out.str().find("no scene named 'Nowhere'"), std::string::npos);
}

}  // namespace
}  // namespace lh::test
