#pragma once
// Timed sequences as C++20 coroutines.
//
//   Routine Door::Open() {
//     animator->play("Open");
//     co_await seconds(2.0f);   // game time; stands still while game speed is 0
//     co_await nextFrame();
//     co_await Close();         // runs another routine to its end
//   }
//   startRoutine(Open());
//
// A routine runs synchronously up to its first wait. It is stopped for good
// when its host object leaves the active hierarchy or is destroyed.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace lh {

class Scheduler;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Scheduler* scheduler = nullptr;
    std::uint32_t record = 0;  // the top-level sequence this frame belongs to
    std::coroutine_handle<> continuation;  // the routine awaiting this one

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Waits this many seconds of game time (0: until the next frame).
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame, even while game speed is 0.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds seconds(double s) { return WaitSeconds{s}; }
inline WaitFrame nextFrame() { return {}; }

}  // namespace lh
