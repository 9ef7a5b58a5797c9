#pragma once
// The headless game: the command line's scene, saved data and device
// figures, then a scenario (or the demo) played to its end.
#include <iosfwd>
#include <string>

namespace lh {

struct LaunchOptions;
class Engine;

// Plays the game headless; returns the process exit code (0 passed,
// 1 a scenario check failed, 2 content or script errors).
int runHeadless(const LaunchOptions& options, std::ostream& out);

// Builds every scene and template of the content folder in scratch engines
// and lists every error; returns the number of errors.
int checkContent(const std::string& root, std::ostream& out);

// Platform packages content relies on, for engines whose host has not
// installed them yet (safe to call when it has).
void ensurePlatformPackages(Engine& engine);

}  // namespace lh
