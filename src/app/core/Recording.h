#pragma once
// A played game written down as a scenario: the seed, device figures and
// saved values it started from, then every frame's length and what the
// player's hands did in it, then the state the player left the game in as
// checks. The headless runner replays it frame for frame (docs/scenarios.md).
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "app/core/PlayerInput.h"

namespace lh {

class Engine;

class InputRecorder {
 public:
  // Null with error set when the file cannot be written.
  static std::unique_ptr<InputRecorder> open(const std::string& path, std::string& error);

  // The start: the seed, device figures and saved values as they are now,
  // and the scene the game asks for first.
  void begin(Engine& engine, std::uint64_t seed, const std::string& startScene);
  bool begun() const { return begun_; }
  // Before the frame is played. Runs of identical frames are written once
  // with their count.
  void frame(const FrameInput& in);
  // The window went to the background or came back.
  void focus(bool focused);
  // Writes the checks of the final state and closes the file.
  void finish(Engine& engine);

  const std::string& path() const { return path_; }

 private:
  void flushRun();

  std::ofstream out_;
  std::string path_;
  bool begun_ = false;
  Vec2 screen_{-1.0f};
  std::string runLine_;  // the frame line repeated runCount_ times, not yet written
  int runCount_ = 0;
  int frames_ = 0;
};

// One recorded frame line, "f DT [k=KEYS] [p=BUTTONS] [rt=V] [lt=V] [sx=V] [tilt=V] [xCOUNT]",
// and back: the words after "f"; false with error set when malformed.
std::string frameLine(const desktop::InputSample& sample, float dt);
bool parseFrameWords(const std::vector<std::string>& words, std::size_t from, desktop::InputSample& sample, float& dt,
                     int& count, std::string& error);

// A desktop key by the name the game's own key events use ("escape", "l").
std::optional<desktop::Key> desktopKeyNamed(std::string_view name);
// The desktop key that hands the game this key of its own (F6 for "r": the
// desktop's R is the engine), if one does.
std::optional<desktop::Key> desktopKeySending(std::string_view gameKey);

}  // namespace lh
