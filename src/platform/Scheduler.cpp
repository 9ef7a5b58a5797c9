/*
 * Runs coroutines and delayed operation calls on game time. start gives a routine a slot in
 * records_ and runs it to its first wait; the awaitables file the slot number and its generation
 * in waits_ or frameWaits_, and runDueRoutines later hands that pair back to resume. Releasing a
 * slot raises its generation, so waits left over from a stopped sequence match nothing. Delayed
 * calls have their own wheel and are moved to dueInvokes_ before they run, which lets a running
 * call cancel later ones of the same batch.
 */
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

template <class T>
bool earlierMade(const T& a, const T& b) {
  return a.order < b.order;
}
template <class T>
bool earlierDue(const T& a, const T& b) {
  return a.due != b.due ? a.due < b.due : a.order < b.order;
}
// No stable sort is needed: order comes from one rising counter, so two entries never compare
// equal.
template <class T, class Less>
void sortIfNeeded(std::vector<T>& v, Less less) {
  if (!std::is_sorted(v.begin(), v.end(), less)) std::sort(v.begin(), v.end(), less);
}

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
  // Only marks the record as failed. The coroutine then reaches its final suspend, where
  // FinalAwaiter sees the mark and does not go on into the parent.
  if (scheduler) {
    scheduler->fail(record, what);
  } else {
    Log::error("timed sequence: " + what);
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // Returning the parent's handle resumes it directly, without deepening the stack. A finished
  // root or a failed sequence returns the no-op handle instead, which gives control back to
  // Scheduler::resume.
  if (p.continuation && !(p.scheduler && p.scheduler->failed(p.record))) return p.continuation;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  // The child shares its parent's record, so a wait inside it makes the child the leaf to resume
  // while the root stays the frame to destroy. Returning h_ runs the child at once.
  child.scheduler = parent.promise().scheduler;
  child.record = parent.promise().record;
  child.continuation = parent;
  return h_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  if (p.scheduler) p.scheduler->waitSeconds(p.record, h, seconds);
}

void WaitFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  if (p.scheduler) p.scheduler->waitFrame(p.record, h);
}

// --- Scheduler ----------------------------------------------------------------

Scheduler::Scheduler(const Time& time) : time_(time) {}

Scheduler::~Scheduler() { stopEverything(); }

// Takes over the coroutine frame, which release() later destroys. A freed slot is reused before
// records_ grows.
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
  // Lets stopAll find the sequence from its host.
  host.routines_.push_back(index);
  // Must be set before resume: the first wait reads both to find its record.
  h.promise().scheduler = this;
  h.promise().record = index;
  resume(index, r.generation);
}

void Scheduler::resume(std::uint32_t record, std::uint32_t generation) {
  if (record >= records_.size()) return;
  {
    Record& r = records_[record];
    // A wait filed for slot 3, generation 1, is ignored once that slot has been released and
    // stands at generation 2. The running test keeps a coroutine from being resumed while it is
    // already executing.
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
  // The failed flag is tested besides done() because an error in a child leaves the root
  // suspended, not done.
  if (r.live && (r.failed || r.stopRequested || r.root.done())) release(record);
}

// Frees a sequence's slot and its frame. Callers that have already emptied the host's list pass
// false to skip the search in it.
void Scheduler::release(std::uint32_t record, bool detachFromHost) {
  Record& r = records_[record];
  if (!r.live) return;
  if (detachFromHost)
    if (Behaviour* host = dynamic_cast<Behaviour*>(r.host.get())) std::erase(host->routines_, record);
  // An executing coroutine must not be destroyed. The request is noted, and finishIfDone calls
  // here again once it has suspended.
  if (r.running) {
    r.stopRequested = true;
    return;
  }
  // The handle is copied out and the slot fully reset before the frame is destroyed, because
  // destructors of the routine's locals may call back into the scheduler, reuse the slot or grow
  // records_.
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
  // The host's list goes at once rather than one erase per sequence, which
  // would be quadratic for a host running many.
  std::vector<std::uint32_t> ids = std::move(host.routines_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  host.routines_.clear();
  for (std::uint32_t id : ids) release(id, false);
}

void Scheduler::stopEverything() {
  for (Record& r : records_)
    if (r.live)
      if (Behaviour* host = dynamic_cast<Behaviour*>(r.host.get())) host->routines_.clear();
  // Goes by index, since destroying a frame may run code that grows records_.
  for (std::uint32_t i = 0; i < records_.size(); ++i) {
    if (records_[i].live) release(i, false);
  }
  waits_.clear();
  frameWaits_.clear();
  invokes_.clear();
  dueInvokes_.clear();
  dueInvokesDone_ = 0;
  cancelledInvokes_ = 0;
}

bool Scheduler::failed(std::uint32_t record) const {
  return record < records_.size() && records_[record].failed;
}

void Scheduler::fail(std::uint32_t record, const std::string& what) {
  if (record >= records_.size()) return;
  Record& r = records_[record];
  // Nothing is released here, as the coroutine is still executing its exception handler;
  // finishIfDone does that after it suspends.
  r.failed = true;
  reportScriptError(r.host.get(), "timed sequence", what);
}

void Scheduler::waitSeconds(std::uint32_t record, std::coroutine_handle<> leaf, double secs) {
  Record& r = records_[record];
  r.leaf = leaf;
  // A sequence stopped while it ran files no new wait; finishIfDone releases it as soon as control
  // returns to resume.
  if (r.stopRequested) return;
  // A negative wait counts as zero, and a zero wait begun in frame 10 ends in frame 11, so a loop
  // of zero waits cannot hold up a frame.
  waits_.push({time_.time() + std::max(0.0, secs), order_++, time_.frameCount() + 1, record, r.generation});
}

void Scheduler::waitFrame(std::uint32_t record, std::coroutine_handle<> leaf) {
  Record& r = records_[record];
  r.leaf = leaf;
  if (r.stopRequested) return;
  frameWaits_.push_back({record, r.generation, time_.frameCount() + 1});
}

void Scheduler::runTimedWaits() {
  if (waits_.empty()) return;
  const double now = time_.time();
  const std::int64_t frame = time_.frameCount();
  std::vector<TimedWait>& due = dueScratch_;
  due.clear();
  // A wait begun this frame is due at the earliest on the next one.
  waits_.takeDue(
      now + kTimeSlack, [frame](const TimedWait& w) { return w.notBeforeFrame <= frame; },
      [](const TimedWait&) { return false; }, due);
  if (due.empty()) return;
  sortIfNeeded(due, earlierMade<TimedWait>);
  // Resumed sequences push their next waits onto `waits_`; the batch is kept
  // apart and its storage reused next frame.
  std::vector<TimedWait> batch = std::move(due);
  for (const TimedWait& w : batch) resume(w.record, w.generation);
  batch.clear();
  dueScratch_ = std::move(batch);
}

void Scheduler::runDueRoutines() {
  runTimedWaits();
  if (!frameWaits_.empty()) {
    std::vector<FrameWait> waits;
    // Swapped out first, because resumed sequences add their next waits to frameWaits_ during the
    // loop.
    waits.swap(frameWaits_);
    for (const FrameWait& w : waits) {
      // A wait begun earlier in this same frame, for instance by a sequence that runTimedWaits has
      // just resumed, goes back for the next frame.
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
  // Unlike a wait, a call may run in the frame that made it: with zero delay it runs this frame if
  // runDueInvokes has not yet taken its batch, otherwise in the next.
  pushInvoke(Invoke{AnyHandle(&target), &op, time_.time() + std::max(0.0f, delay), static_cast<double>(interval),
                    repeating, order_++, time_.frameCount()});
}

void Scheduler::pushInvoke(const Invoke& inv) { invokes_.push(inv); }

void Scheduler::dropCancelledInvokes() {
  // Many cancelled calls waiting far ahead would only take room: sweep them
  // once they are the majority.
  if (cancelledInvokes_ < 64 || cancelledInvokes_ * 2 < invokes_.size()) return;
  invokes_.eraseIf([](const Invoke& i) { return i.cancelled || i.target.isEmpty(); });
  cancelledInvokes_ = 0;
}

void Scheduler::cancelInvoke(const Behaviour& target) {
  invokes_.forEach([&](Invoke& i) {
    if (!i.cancelled && i.target.get() == &target) {
      i.cancelled = true;
      ++cancelledInvokes_;
    }
  });
  // Calls already taken for this frame but not yet run are marked too. They are left out of
  // cancelledInvokes_, which counts marked calls on the wheel.
  for (std::size_t k = dueInvokesDone_; k < dueInvokes_.size(); ++k)
    if (dueInvokes_[k].target.get() == &target) dueInvokes_[k].cancelled = true;
  dropCancelledInvokes();
}

void Scheduler::cancelInvoke(const Behaviour& target, std::string_view operation) {
  invokes_.forEach([&](Invoke& i) {
    if (!i.cancelled && i.target.get() == &target && i.op->name == operation) {
      i.cancelled = true;
      ++cancelledInvokes_;
    }
  });
  for (std::size_t k = dueInvokesDone_; k < dueInvokes_.size(); ++k)
    if (dueInvokes_[k].target.get() == &target && dueInvokes_[k].op->name == operation) dueInvokes_[k].cancelled = true;
  dropCancelledInvokes();
}

bool Scheduler::isInvoking(const Behaviour& target, std::string_view operation) const {
  auto live = [&](const Invoke& i) { return !i.cancelled && i.target.get() == &target && i.op->name == operation; };
  bool found = false;
  invokes_.forEach([&](const Invoke& i) { found = found || live(i); });
  // Calls of the current batch that have not run yet still count as pending; the one now running
  // counts only if its repetition is back on the wheel.
  return found ||
         std::any_of(dueInvokes_.begin() + static_cast<std::ptrdiff_t>(std::min(dueInvokesDone_, dueInvokes_.size())),
                     dueInvokes_.end(), live);
}

std::size_t Scheduler::pendingInvokeCount() const {
  std::size_t n = 0;
  invokes_.forEach([&](const Invoke& i) { n += !i.cancelled && !i.target.isEmpty() ? 1 : 0; });
  return n;
}

void Scheduler::runDueInvokes() {
  if (invokes_.empty()) return;
  const double now = time_.time();
  const std::int64_t frame = time_.frameCount();
  // The due calls run in (due, order) order; calls made or rescheduled while
  // they run wait for the next frame.
  dueInvokes_.clear();
  dueInvokesDone_ = 0;
  invokes_.takeDue(
      now + kTimeSlack, [frame](const Invoke& i) { return i.notBeforeFrame <= frame; },
      [this](const Invoke& i) {
        // A marked call that leaves the wheel also leaves the count that decides when to sweep.
        if (i.cancelled && cancelledInvokes_ > 0) --cancelledInvokes_;
        return i.cancelled || i.target.isEmpty();
      },
      dueInvokes_);
  sortIfNeeded(dueInvokes_, earlierDue<Invoke>);
  while (dueInvokesDone_ < dueInvokes_.size()) {
    // Copied and stepped past before the call runs: a cancellation from inside it then touches
    // only later entries, and stopEverything may empty the batch meanwhile.
    Invoke inv = dueInvokes_[dueInvokesDone_++];
    if (inv.cancelled) continue;
    Object* target = inv.target.get();
    if (!target) continue;
    const OpInfo* op = inv.op;
    if (inv.repeating) {
      // The next due time builds on the last one, not on now, so lateness does not add up: due at
      // 2.0 with interval 0.5 and run at 2.01, it is next due at 2.5. After a long frame, missed
      // repetitions catch up at one per frame.
      inv.due += std::max(inv.interval, 0.0);
      inv.notBeforeFrame = frame + 1;
      // Filed before the operation runs, so that the operation can cancel its own repetition.
      pushInvoke(inv);
    }
    // An exception is logged and ends this call only; the rest of the batch still runs.
    guarded(target, op->name, [&] { op->call(*target, Value{}); });
  }
  dueInvokes_.clear();
  dueInvokesDone_ = 0;
}

}  // namespace lh
