#pragma once
// Plays the game at random for a while: taps, holds and drags on whatever the
// screen shows and drives whatever truck there is, in every scene of the build
// list in turn and in the menu's garage; a quit starts the game again. It proves the game survives what no scenario thought of: it fails
// on a script error and on a frame that takes longer than a second; a crash or a
// sanitizer report ends the process by itself.
#include <cstdint>
#include <iosfwd>

namespace lh {

class HeadlessHost;

struct MonkeyOptions {
  std::uint64_t seed = 1;
  double minutes = 1.0;  // simulated game minutes in all, shared by the scenes
};

// 0 when nothing went wrong, 1 with the first fault written to out.
int runMonkey(HeadlessHost& host, const MonkeyOptions& options, std::ostream& out);

}  // namespace lh
