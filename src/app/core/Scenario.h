#pragma once
// Scenario scripts: line-based scripts that play the game headless the way a
// player would (press buttons, move sliders, drive, wait) and check what a
// player would see. The first failed check stops the run. See docs/scenarios.md.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

class HeadlessHost;
class Engine;
class GameObject;

struct ScenarioOutcome {
  int exitCode = 0;  // 0 passed, 1 a check failed, 2 the script is wrong
  int line = 0;      // the script line that stopped the run
  std::string message;
  bool passed() const { return exitCode == 0; }
};

class ScenarioRunner {
 public:
  ScenarioRunner(HeadlessHost& host, std::ostream& out);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // Checks the whole script first (unknown commands, wrong arguments), then plays it.
  ScenarioOutcome run(const std::string& file, std::string_view text);
  ScenarioOutcome runFile(const std::string& path);

  // Echo every command as it runs.
  void setEcho(bool on) { echo_ = on; }

  // Plays the script through the desktop's controls (the mouse on the UI,
  // the arrow keys for pedals and steering) and writes what it did to path
  // as a recording that replays frame for frame. False with error set when
  // the file cannot be written.
  bool record(const std::string& path, std::uint64_t seed, std::string& error);

  struct Impl;  // the runner's files share it; see ScenarioImpl.h

 private:
  std::unique_ptr<Impl> impl_;
  bool echo_ = false;
};

// An object of a loaded scene (or of the persistent scene) by "/Root/Child"
// path, active or not; nullptr when there is none.
GameObject* findObjectByPath(Engine& engine, std::string_view path);

// Splits a scenario line into words; "quoted text" is one word, in which a
// backslash escapes the next character. False for an unterminated quote.
bool splitScenarioLine(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace lh
