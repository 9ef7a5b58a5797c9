#pragma once
// The scenario runner's insides, shared by its files: the runner's state,
// the checks (ScenarioChecks.cpp) and the commands (ScenarioCommands.cpp).
// Not for use outside the runner.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "app/core/PlayerInput.h"
#include "app/core/Recording.h"
#include "app/core/Scenario.h"
#include "app/core/ScenarioVehicle.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace lh {

class Engine;
class GameObject;

namespace scenario {

using Words = std::vector<std::string>;

struct Failure {
  int exitCode;  // 1 a check or an action failed, 2 the script is wrong
  std::string message;
};

struct CheckResult {
  CheckResult() = default;
  CheckResult(bool isOk, std::string expectedText, std::string foundText)
      : ok(isOk), expected(std::move(expectedText)), found(std::move(foundText)) {}
  bool ok = false;
  std::string expected;
  std::string found;
  // Run once the check's outcome counts (log checks move their mark).
  std::function<void()> commit;
};

using Check = std::function<CheckResult()>;

// A quoted word carries a marker so that "==" in quotes is text, not an operator.
bool isQuoted(const std::string& w);
std::string unquote(const std::string& w);
// A finite number, written without quotes.
bool parseNumber(const std::string& s, double& out);
// ==, !=, <, <=, >, >=.
bool isCompareOp(const std::string& s);
// Compares with a small tolerance (1e-4, relative for large values).
bool compareNumbers(double a, const std::string& op, double b);
std::string fmt(double v);
// Centimetres are plenty for reading positions.
std::string vecText(const Vec3& v);

// Longest stretch of game time and most frames one command may ask for: a
// typo of a few zeros must not keep a test machine busy for hours.
inline constexpr double kMaxSeconds = 3600.0;
inline constexpr double kMaxFrames = 1000000.0;

}  // namespace scenario

struct ScenarioRunner::Impl {
  HeadlessHost& host;
  std::ostream& out;
  LogCapture log;
  // Log checks look at the lines logged since the previous log check.
  std::size_t logMark = 0;
  std::map<std::string, double> marks;  // mark NAME: the game time it was set
  std::unique_ptr<ScenarioVehicle> vehicle;
  // A replayed recording: the player's input as the desktop handed it over,
  // and the screen and pointer events waiting for the next frame.
  PlayerInput replayInput;
  FrameInput replayFrame;
  // Recording: the run's touches, keys and pedals go through the desktop's
  // controls and are written down frame by frame.
  std::unique_ptr<InputRecorder> recorder;
  std::uint64_t recordSeed = 0;
  std::string file;
  bool echo = false;

  Impl(HeadlessHost& h, std::ostream& o) : host(h), out(o) {}

  Engine& engine() { return host.engine(); }
  ScenarioVehicle* currentVehicle();
  void frame();
  // One frame of the given length, whatever the host's frame time.
  void frameOf(float seconds);
  std::string clock();

  // Plays frames until game time has advanced by seconds, or until `until`
  // holds; false when game time does not move (game speed 0) or, with
  // `until`, when it never held.
  bool waitGame(double seconds, const std::function<bool()>& until = {});

  GameObject* object(const std::string& path);
  std::string describeMissing(const std::string& path);

  // Parses a check from words[from, to). Empty with error set when wrong.
  scenario::Check parseCheck(const scenario::Words& w, std::size_t from, std::size_t to, std::string& error);
  // Validates (dry) or runs one command. An empty optional is success.
  std::optional<scenario::Failure> command(const scenario::Words& w, bool dry);

  void printObject(GameObject& go);
  void printState();

  // Driving: steers towards a point at a wanted speed; true once within radius.
  bool steerTowards(ScenarioVehicle& v, Vec3 target, double kmh, float radius);
  void skipPassedWaypoints(std::vector<GameObject*>& points);
  std::optional<scenario::Failure> driveThrough(const std::vector<GameObject*>& points, double kmh, double timeout,
                                                const std::string& what, const scenario::Check& until);
};

}  // namespace lh
