#pragma once
// A played game written down as a scenario: the seed, device figures and
// saved values it started from, then every frame's length and what the
// player's hands did in it, then the state the player left the game in as
// checks. The headless runner replays it frame for frame (docs/scenarios.md).
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/PlayerInput.h"

namespace lh {

class Engine;

class InputRecorder {
 public:
  // Opens the file and writes the start. Null with error set when the file
  // cannot be written.
  static std::unique_ptr<InputRecorder> open(const std::string& path, Engine& engine, std::uint64_t seed,
                                             const std::string& startScene, std::string& error);

  // Before the frame is played.
  void frame(const FrameInput& in);
  // The window went to the background or came back.
  void focus(bool focused);
  // Writes the checks of the final state and closes the file.
  void finish(Engine& engine);

  const std::string& path() const { return path_; }

 private:
  std::ofstream out_;
  std::string path_;
  Vec2 screen_{-1.0f};
  int frames_ = 0;
};

// One recorded frame line, "f DT [k=KEYS] [p=BUTTONS] [rt=V] [lt=V] [sx=V] [tilt=V]",
// and back. The words after "f"; false with error set when malformed.
std::string frameLine(const desktop::InputSample& sample, float dt);
bool parseFrameWords(const std::vector<std::string>& words, std::size_t from, desktop::InputSample& sample, float& dt,
                     std::string& error);

}  // namespace lh
