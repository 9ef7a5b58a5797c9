/*
 * Queues actions under a mutex and runs them as one batch in afterUpdate(). Posts go through a
 * Poster, which locks the shared queue if it still exists and drops empty functions.
 */
#include "platform/sdk/MainThreadDispatcher.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"

namespace lh {

void MainThreadDispatcher::Poster::post(std::function<void()> action) const {
  if (!action) return;
  if (auto q = queue_.lock()) {
    std::lock_guard lock(q->mutex);
    q->actions.push_back(std::move(action));
  }
}

void MainThreadDispatcher::post(std::function<void()> action) { Poster(queue_).post(std::move(action)); }

MainThreadDispatcher::Poster MainThreadDispatcher::poster() const { return Poster(queue_); }

std::size_t MainThreadDispatcher::pendingCount() const {
  std::lock_guard lock(queue_->mutex);
  return queue_->actions.size();
}

void MainThreadDispatcher::afterUpdate() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(queue_->mutex);
    // Taking the whole batch first lets the actions run without the lock, so one that posts again
    // does not deadlock.
    due.swap(queue_->actions);
  }
  for (auto& a : due) guarded(nullptr, "main-thread action", a);
}

MainThreadDispatcher& MainThreadDispatcher::of(Engine& engine) {
  if (MainThreadDispatcher* d = engine.module<MainThreadDispatcher>()) return *d;
  return engine.addModule(std::make_unique<MainThreadDispatcher>());
}

}  // namespace lh
