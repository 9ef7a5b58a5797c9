#pragma once
// Hands work from other threads to the main thread: actions posted from any
// thread run on the main thread after the next frame's updates, in the order
// they were posted.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/EngineModule.h"

namespace lh {

class Engine;

class MainThreadDispatcher final : public EngineModule {
  struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
  };

 public:
  // A thread-safe way to post that stays safe to hold after the dispatcher is
  // gone (posts then go nowhere); give this to code running on other threads.
  class Poster {
   public:
    void post(std::function<void()> action) const;

   private:
    friend class MainThreadDispatcher;
    explicit Poster(std::weak_ptr<Queue> q) : queue_(std::move(q)) {}
    std::weak_ptr<Queue> queue_;
  };

  MainThreadDispatcher() : queue_(std::make_shared<Queue>()) {}

  // Any thread.
  void post(std::function<void()> action);
  Poster poster() const;
  std::size_t pendingCount() const;

  // Runs what was posted before this call; what those actions post waits a frame.
  void afterUpdate() override;

  // The engine's dispatcher, installed on first use.
  static MainThreadDispatcher& of(Engine& engine);

 private:
  std::shared_ptr<Queue> queue_;
};

}  // namespace lh
