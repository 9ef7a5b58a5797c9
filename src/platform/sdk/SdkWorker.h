#pragma once
// The thread the SDK stand-ins call back on. Each task runs after a delay,
// measured either on the real clock (the desktop, like a real SDK) or on a
// clock the engine moves once a frame (the headless runner and tests, so
// callbacks land on the same frame every run). Either way the task runs on
// this worker's thread, never on the caller's.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace lh {

enum class SdkClock { RealTime, EngineFrames };

class SdkWorker {
 public:
  explicit SdkWorker(SdkClock clock) : clock_(clock) {}
  ~SdkWorker() { shutdown(); }
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  // Runs task on the worker thread after delay seconds. Ignored after shutdown.
  // EngineFrames clock: a task due at once has run when this returns.
  void after(float delaySeconds, std::function<void()> task);
  // EngineFrames clock: moves the clock on and returns once every task that
  // is now due (and any due task those start) has run.
  void advance(double seconds);
  // Returns once nothing is queued or running (real clock: waits out the delays).
  void waitIdle();
  // Drops what is queued, finishes the running task and joins the thread.
  void shutdown();

  SdkClock clock() const { return clock_; }
  std::thread::id threadId() const;

 private:
  using Key = std::pair<double, std::uint64_t>;  // due time, then order of asking
  double now() const;
  bool dueTaskLocked() const;
  void run();

  const SdkClock clock_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<Key, std::function<void()>> tasks_;
  std::uint64_t nextOrder_ = 0;
  double manualNow_ = 0.0;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started on the first task
};

}  // namespace lh
