#pragma once
// The headless game: the command line's scene, saved data and device
// figures, then a scenario (or the demo) played to its end.
#include <iosfwd>
#include <string>

namespace lh {

struct LaunchOptions;
class Engine;

// How a headless run ends. A process that is about to exit need not take
// every object apart one by one (a fair share of a short run's time); the
// save is written out and the process ends. Builds with leak checks tear
// everything down, so that a leak still shows.
enum class HeadlessExit { TearDown, EndProcess };

// Plays the game headless; returns the process exit code (0 passed,
// 1 a scenario check failed, 2 content or script errors). With EndProcess it
// does not return: the process exits with that code once the save is written.
int runHeadless(const LaunchOptions& options, std::ostream& out, HeadlessExit exit = HeadlessExit::TearDown);

// Builds every scene and template of the content folder in scratch engines
// and lists every error; returns the number of errors.
int checkContent(const std::string& root, std::ostream& out);

// Platform packages content relies on, for engines whose host has not
// installed them yet (safe to call when it has).
void ensurePlatformPackages(Engine& engine);

}  // namespace lh
