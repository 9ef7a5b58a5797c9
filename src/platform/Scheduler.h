#pragma once
// Timed sequences (coroutines) and delayed or repeated calls by operation
// name, both on game time. Each frame the engine runs the calls that are due,
// then the sequences that are due.
#include <coroutine>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TimerWheel.h"

namespace lh {

class Behaviour;
class Time;
struct OpInfo;

class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine on host up to its first wait; false if it finished there.
  void start(Routine routine, Behaviour& host);
  void stopAll(Behaviour& host);
  void stopEverything();

  // Called by the awaitables of Routine.h.
  void waitSeconds(std::uint32_t record, std::coroutine_handle<> leaf, double seconds);
  void waitFrame(std::uint32_t record, std::coroutine_handle<> leaf);
  bool failed(std::uint32_t record) const;
  void fail(std::uint32_t record, const std::string& what);

  void invoke(Behaviour& target, const OpInfo& op, float delay, float interval, bool repeating);
  void cancelInvoke(const Behaviour& target);
  void cancelInvoke(const Behaviour& target, std::string_view operation);
  bool isInvoking(const Behaviour& target, std::string_view operation) const;

  void runDueInvokes();
  void runDueRoutines();

  std::size_t routineCount() const { return liveRecords_; }
  // Calls still to come (cancelled ones and those of destroyed targets left out).
  std::size_t pendingInvokeCount() const;

 private:
  struct Record {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // where to resume: the innermost awaiting routine
    AnyHandle host;
    std::uint32_t generation = 1;
    bool live = false;
    bool failed = false;
    // A sequence may stop itself (by hiding its own object) while it runs;
    // its frame is then freed only once it has suspended.
    bool running = false;
    bool stopRequested = false;
  };
  struct TimedWait {
    double due;
    std::uint64_t order;
    std::int64_t notBeforeFrame;
    std::uint32_t record;
    std::uint32_t generation;
  };
  struct FrameWait {
    std::uint32_t record;
    std::uint32_t generation;
    std::int64_t notBeforeFrame;
  };
  struct Invoke {
    AnyHandle target;
    const OpInfo* op;
    double due;
    double interval;
    bool repeating;
    std::uint64_t order;
    std::int64_t notBeforeFrame;
    bool cancelled = false;
  };

  void resume(std::uint32_t record, std::uint32_t generation);
  void finishIfDone(std::uint32_t record);
  void release(std::uint32_t record, bool detachFromHost = true);
  void runTimedWaits();
  void pushInvoke(const Invoke& inv);
  void dropCancelledInvokes();

  const Time& time_;
  std::vector<Record> records_;
  std::vector<std::uint32_t> freeRecords_;
  std::size_t liveRecords_ = 0;
  // Timed waits and delayed calls on timer wheels: a frame costs about the
  // number coming due. Due waits resume in the order they began waiting; due
  // calls run in the order of their due times, then of their making. A
  // cancelled call stays on the wheel, marked, until its slot comes round or
  // the marked ones are many.
  TimerWheel<TimedWait> waits_;
  std::vector<TimedWait> dueScratch_;
  std::vector<FrameWait> frameWaits_;
  TimerWheel<Invoke> invokes_;
  std::vector<Invoke> dueInvokes_;  // taken off the heap, to run this frame
  std::size_t dueInvokesDone_ = 0;
  std::size_t cancelledInvokes_ = 0;
  std::uint64_t order_ = 0;
};

}  // namespace lh
