/*
 * Runs queued callbacks one at a time on a single thread, by due time and then by order of asking.
 * after() queues a task and starts the thread with the first one; run() sleeps until the earliest
 * task is due, while advance() and waitIdle() block until the worker has caught up. One mutex
 * guards the queue, the manual clock and the flags; wake_ signals the worker, idle_ the waiters.
 */
#include "platform/sdk/SdkWorker.h"

#include <algorithm>
#include <chrono>

#include "platform/Log.h"

namespace lh {

namespace {
double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

double SdkWorker::now() const { return clock_ == SdkClock::RealTime ? steadySeconds() : manualNow_; }

// The map is sorted by due time, so if the first task isn't due, none is. Call with mutex_ held.
bool SdkWorker::dueTaskLocked() const { return !tasks_.empty() && tasks_.begin()->first.first <= now(); }

std::thread::id SdkWorker::threadId() const {
  std::lock_guard lock(mutex_);
  return thread_.get_id();
}

void SdkWorker::after(float delaySeconds, std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopping_ || !task) return;
  const double due = now() + (delaySeconds > 0.0f ? delaySeconds : 0.0f);
  // The counter keeps keys unique: two tasks due at the same moment both stay queued, in order of
  // asking.
  tasks_.emplace(Key{due, nextOrder_++}, std::move(task));
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_all();
}

void SdkWorker::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    if (!dueTaskLocked()) {
      idle_.notify_all();  // an EngineFrames advance waits only for due tasks
      if (clock_ == SdkClock::RealTime) {
        const double wait = tasks_.begin()->first.first - now();
        wake_.wait_for(lock, std::chrono::duration<double>(wait));
      } else {
        wake_.wait(lock);
      }
      continue;
    }
    auto node = tasks_.extract(tasks_.begin());
    // Set before unlocking, so a waiter that sees an empty queue still knows a task is in
    // progress.
    running_ = true;
    // Unlocked while the task runs, so it can call after() itself.
    lock.unlock();
    try {
      node.mapped()();
    } catch (const std::exception& e) {
      Log::error(std::string("SDK callback failed: ") + e.what());
    } catch (...) {
      Log::error("SDK callback failed");
    }
    lock.lock();
    running_ = false;
  }
  idle_.notify_all();
}

void SdkWorker::advance(double seconds) {
  std::unique_lock lock(mutex_);
  manualNow_ += seconds > 0.0 ? seconds : 0.0;
  if (!thread_.joinable()) return;
  // Most frames nothing is due: waking the worker then only costs two
  // thread switches.
  if (!running_ && !dueTaskLocked()) return;
  wake_.notify_all();
  idle_.wait(lock, [this] { return stopping_ || (!running_ && !dueTaskLocked()); });
}

void SdkWorker::waitIdle() {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) return;
  while (!stopping_) {
    // Checked on each pass, as a finished task may have queued a later one.
    if (clock_ == SdkClock::EngineFrames && !tasks_.empty()) {
      // Nothing else moves this clock while we wait: jump it to the last task.
      manualNow_ = std::max(manualNow_, tasks_.rbegin()->first.first);
      wake_.notify_all();
    }
    if (!running_ && tasks_.empty()) return;
    idle_.wait(lock);
  }
}

void SdkWorker::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
    wake_.notify_all();
  }
  if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) thread_.join();
}

}  // namespace lh
