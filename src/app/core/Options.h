#pragma once
// What the command line asks of a run: headless or desktop, which scene to
// start in, what to preset in the saved data and which device figures to
// pretend. Both hosts read the same options.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Device.h"

namespace lh {

class Engine;

// A saved value preset before the game starts (--set-int KEY=V and friends).
struct PresetValue {
  std::string key;
  std::variant<int, float, std::string> value;
};

struct LaunchOptions {
  bool headless = false;
  bool checkContent = false;  // validate every scene and template, then exit
  bool demo = false;          // headless: play the demo scenario and show what a player would see
  bool help = false;

  std::string scene;         // start scene by name; empty: the build list's index 0
  std::string scenarioPath;  // headless: play this scenario
  std::optional<std::uint64_t> monkeySeed;  // headless: play at random with this seed
  float monkeyMinutes = 1.0f;
  std::string contentRoot = "content";
  std::string savePath = ":memory:";
  std::vector<PresetValue> presets;

  // Device figures; unset means the real device's.
  std::optional<int> memoryMB;
  std::optional<bool> internet;
  std::optional<LocalTime> clock;
  std::optional<std::uint64_t> seed;
  std::optional<bool> adsFill;  // --ads fill|no-fill: every ad request filled or none

  float frameTime = 1.0f / 60.0f;  // headless frame length, seconds
  bool frameStats = false;         // print p50, p99 and max of the frames' parts at the end

  // Desktop window.
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string recordPath;      // desktop: write what the player does as a replayable scenario
  std::string screenshotPath;  // written after screenshotFrame frames, then the game exits
  int screenshotFrame = 0;
};

// nullopt with error set when the command line is wrong.
std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, std::string& error);
std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& args, std::string& error);
std::string launchUsage();

// The rules both the command line (--set-int, --set-float) and scenarios
// (set-int, set-float) use for saved values: a 32-bit whole number; a
// finite number within a float's range. And a clock time written HH:MM.
bool parseSavedInt(const std::string& s, int& out);
bool parseSavedFloat(const std::string& s, float& out);
bool parseClock(const std::string& s, LocalTime& out);

// Device overrides, saved-value presets and the random seed. Call after the
// engine exists and before the first scene loads.
void applyLaunchOptions(const LaunchOptions& options, Engine& engine);

}  // namespace lh
