#pragma once
// Per-frame timings of a run, and their median, 99th percentile and worst at
// its end. The engine times its own parts of a frame (logic, physics, the
// save call); a host with a window adds its drawing.
#include <iosfwd>
#include <vector>

namespace lh {

// Seconds of one frame, by part: the engine's parts in the main thread's CPU
// time (so a loaded machine's preemptions do not count), the host's drawing as it measures it.
struct FrameTimes {
  double logic = 0.0;    // behaviours, timers, scene loads, modules other than physics
  double physics = 0.0;  // the modules' fixed steps (physics, traffic)
  double saving = 0.0;   // the save store's end-of-frame commit
  double drawing = 0.0;  // the host's rendering, 0 headless
};

class FrameStats {
 public:
  void add(const FrameTimes& t) { frames_.push_back(t); }
  std::size_t frameCount() const { return frames_.size(); }

  struct Summary {
    double p50 = 0.0, p99 = 0.0, max = 0.0;
  };
  // Over all frames, of the part chosen (a pointer to a FrameTimes member).
  Summary summary(double FrameTimes::*part) const;
  Summary summaryOfLogicAndPhysics() const;

  // One line per part, in milliseconds; drawing only when asked.
  void print(std::ostream& out, bool withDrawing) const;

 private:
  std::vector<FrameTimes> frames_;
};

}  // namespace lh
