#include "platform/Scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

namespace lh {
namespace {

// Waits are due once game time reaches them; the slack absorbs the rounding
// of summed frame times so a 1 s wait at 60 frames per second ends on frame 60.
constexpr double kTimeSlack = 1e-7;

}  // namespace

// --- Routine glue -----------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (scheduler) {
    scheduler->fail(record, what);
  } else {
    Log::error("timed sequence: " + what);
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation && !(p.scheduler && p.scheduler->failed(p.record))) return p.continuation;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  child.scheduler = parent.promise().scheduler;
  child.record = parent.promise().record;
  child.continuation = parent;
  return h_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  if (p.scheduler) p.scheduler->waitSeconds(p.record, h, seconds, unscaled);
}

void WaitFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  if (p.scheduler) p.scheduler->waitFrame(p.record, h);
}

// --- Scheduler ----------------------------------------------------------------

Scheduler::Scheduler(const Time& time) : time_(time) {}

Scheduler::~Scheduler() { stopEverything(); }

void Scheduler::start(Routine routine, Behaviour& host) {
  Routine::Handle h = routine.release();
  if (!h) return;
  std::uint32_t index;
  if (!freeRecords_.empty()) {
    index = freeRecords_.back();
    freeRecords_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[index];
  r.root = h;
  r.leaf = h;
  r.host = AnyHandle(&host);
  r.live = true;
  r.failed = false;
  r.running = false;
  r.stopRequested = false;
  ++liveRecords_;
  host.routines_.push_back(index);
  h.promise().scheduler = this;
  h.promise().record = index;
  resume(index, r.generation);
}

void Scheduler::resume(std::uint32_t record, std::uint32_t generation) {
  if (record >= records_.size()) return;
  {
    Record& r = records_[record];
    if (!r.live || r.generation != generation || r.running) return;
    if (r.host.isEmpty()) {
      release(record);
      return;
    }
    r.running = true;
  }
  // Resuming may start other sequences and so grow records_: index again after.
  records_[record].leaf.resume();
  records_[record].running = false;
  finishIfDone(record);
}

void Scheduler::finishIfDone(std::uint32_t record) {
  Record& r = records_[record];
  if (r.live && (r.failed || r.stopRequested || r.root.done())) release(record);
}

void Scheduler::release(std::uint32_t record) {
  Record& r = records_[record];
  if (!r.live) return;
  if (Behaviour* host = dynamic_cast<Behaviour*>(r.host.get())) std::erase(host->routines_, record);
  if (r.running) {
    r.stopRequested = true;
    return;
  }
  std::coroutine_handle<> root = r.root;
  r.live = false;
  r.stopRequested = false;
  r.root = {};
  r.leaf = {};
  r.host.reset();
  ++r.generation;
  --liveRecords_;
  freeRecords_.push_back(record);
  // Destroying the root frame destroys every child routine it is awaiting.
  root.destroy();
}

void Scheduler::stopAll(Behaviour& host) {
  std::vector<std::uint32_t> ids = host.routines_;
  for (std::uint32_t id : ids) release(id);
  host.routines_.clear();
}

void Scheduler::stopEverything() {
  for (std::uint32_t i = 0; i < records_.size(); ++i) {
    if (records_[i].live) release(i);
  }
  scaledWaits_.clear();
  unscaledWaits_.clear();
  frameWaits_.clear();
  invokes_.clear();
}

bool Scheduler::failed(std::uint32_t record) const {
  return record < records_.size() && records_[record].failed;
}

void Scheduler::fail(std::uint32_t record, const std::string& what) {
  if (record >= records_.size()) return;
  Record& r = records_[record];
  r.failed = true;
  reportScriptError(r.host.get(), "timed sequence", what);
}

void Scheduler::waitSeconds(std::uint32_t record, std::coroutine_handle<> leaf, double secs, bool unscaled) {
  Record& r = records_[record];
  r.leaf = leaf;
  if (r.stopRequested) return;
  const double now = unscaled ? time_.unscaledTime() : time_.time();
  TimedWait w{now + std::max(0.0, secs), order_++, time_.frameCount() + 1, record, r.generation, unscaled};
  auto& waits = unscaled ? unscaledWaits_ : scaledWaits_;
  double& earliest = unscaled ? earliestUnscaled_ : earliestScaled_;
  if (waits.empty() || w.due < earliest) earliest = w.due;
  waits.push_back(w);
}

void Scheduler::waitFrame(std::uint32_t record, std::coroutine_handle<> leaf) {
  Record& r = records_[record];
  r.leaf = leaf;
  if (r.stopRequested) return;
  frameWaits_.push_back({record, r.generation, time_.frameCount() + 1});
}

void Scheduler::runTimed(std::vector<TimedWait>& waits, double& earliest, double now) {
  if (waits.empty() || earliest > now + kTimeSlack) return;
  const std::int64_t frame = time_.frameCount();
  std::vector<TimedWait>& due = dueScratch_;
  due.clear();
  double nextEarliest = std::numeric_limits<double>::infinity();
  std::size_t kept = 0;
  for (const TimedWait& w : waits) {
    if (w.due <= now + kTimeSlack && w.notBeforeFrame <= frame) {
      due.push_back(w);
    } else {
      nextEarliest = std::min(nextEarliest, w.due);
      waits[kept++] = w;
    }
  }
  waits.resize(kept);
  earliest = nextEarliest;
  // Resumed sequences append their next waits to `waits`; the batch is kept
  // apart and its storage reused next frame.
  std::vector<TimedWait> batch = std::move(due);
  for (const TimedWait& w : batch) resume(w.record, w.generation);
  batch.clear();
  dueScratch_ = std::move(batch);
}

void Scheduler::runDueRoutines() {
  runTimed(scaledWaits_, earliestScaled_, time_.time());
  runTimed(unscaledWaits_, earliestUnscaled_, time_.unscaledTime());
  if (!frameWaits_.empty()) {
    std::vector<FrameWait> waits;
    waits.swap(frameWaits_);
    for (const FrameWait& w : waits) {
      if (w.notBeforeFrame > time_.frameCount()) {
        frameWaits_.push_back(w);
      } else {
        resume(w.record, w.generation);
      }
    }
  }
}

// --- Delayed calls ------------------------------------------------------------

void Scheduler::invoke(Behaviour& target, const OpInfo& op, float delay, float interval, bool repeating) {
  Invoke inv{AnyHandle(&target), &op, time_.time() + std::max(0.0f, delay),
             static_cast<double>(interval), repeating, order_++, time_.frameCount()};
  invokes_.push_back(inv);
}

void Scheduler::cancelInvoke(const Behaviour& target) {
  for (Invoke& i : invokes_) {
    if (i.target.get() == &target) i.cancelled = true;
  }
}

void Scheduler::cancelInvoke(const Behaviour& target, std::string_view operation) {
  for (Invoke& i : invokes_) {
    if (i.target.get() == &target && i.op->name == operation) i.cancelled = true;
  }
}

bool Scheduler::isInvoking(const Behaviour& target, std::string_view operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& i) {
    return !i.cancelled && i.target.get() == &target && i.op->name == operation;
  });
}

void Scheduler::runDueInvokes() {
  if (invokes_.empty()) return;
  const double now = time_.time();
  const std::int64_t frame = time_.frameCount();
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const Invoke& i : invokes_) {
    if (!i.cancelled && i.due <= now + kTimeSlack && i.notBeforeFrame <= frame) due.emplace_back(i.due, i.order);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [when, order] : due) {
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [o = order](const Invoke& i) { return i.order == o; });
    if (it == invokes_.end() || it->cancelled) continue;
    Object* target = it->target.get();
    const OpInfo* op = it->op;
    if (!target) {
      invokes_.erase(it);
      continue;
    }
    if (it->repeating) {
      it->due += std::max(it->interval, 0.0);
      it->notBeforeFrame = frame + 1;
    } else {
      invokes_.erase(it);
    }
    guarded(target, op->name, [&] { op->call(*target, Value{}); });
  }
  std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled || i.target.isEmpty(); });
}

}  // namespace lh
