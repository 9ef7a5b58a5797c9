// Behaviour dispatch and timed-sequence costs of the engine core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "platform/Log.h"

namespace lh {
namespace {

class Spinner : public Behaviour {
  LH_COMPONENT(Spinner)
 public:
  int ticks = 0;
  void update() override { ++ticks; }
};

// The yardstick: the same objects updated through a plain vector of virtual calls.
void BM_PlainVirtualLoop(benchmark::State& state) {
  HeadlessHost host;
  std::vector<Behaviour*> all;
  for (int i = 0; i < 10000; ++i) all.push_back(&host.engine().createObject("o").addComponent<Spinner>());
  for (auto _ : state) {
    for (Behaviour* b : all) b->update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainVirtualLoop);

// One engine frame with 10,000 updating behaviours (and nothing else to do).
void BM_UpdateDispatch(benchmark::State& state) {
  HeadlessHost host;
  for (int i = 0; i < 10000; ++i) host.engine().createObject("o").addComponent<Spinner>();
  // A frame of 0 s keeps fixed steps and timers out of the measurement.
  host.setFrameTime(0.0f);
  host.step();
  for (auto _ : state) {
    host.step();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UpdateDispatch);

class Waiter : public Behaviour {
  LH_COMPONENT(Waiter)
 public:
  int resumes = 0;
  Routine loop(double period) {
    for (;;) {
      co_await seconds(period);
      ++resumes;
    }
  }
  Routine staggered(double first, double period) {
    co_await seconds(first);
    ++resumes;
    co_await loop(period);
  }
};

// 100,000 sequences waiting on times far ahead: the cost of a frame in which none is due.
void BM_PendingWaitsIdleFrame(benchmark::State& state) {
  HeadlessHost host;
  auto& w = host.engine().createObject("w").addComponent<Waiter>();
  for (int i = 0; i < 100000; ++i) w.startRoutine(w.loop(1e6 + i));
  host.setFrameTime(0.0f);
  for (auto _ : state) host.step();
}
BENCHMARK(BM_PendingWaitsIdleFrame)->Unit(benchmark::kMicrosecond);

// 100,000 sequences waiting, 400 of them coming due in every frame (each
// waits 250 frames, the starts spread over 250 frames): the cost of a busy frame.
void BM_PendingWaitsBusyFrame(benchmark::State& state) {
  HeadlessHost host;
  auto& w = host.engine().createObject("w").addComponent<Waiter>();
  constexpr int kCount = 100000, kSpread = 250;
  const double frame = 1.0 / 64.0;  // exact in binary, so due times never drift across frames
  host.setFrameTime(static_cast<float>(frame));
  for (int i = 0; i < kCount; ++i) w.startRoutine(w.staggered(frame * (i % kSpread) + frame * 0.5, frame * kSpread));
  host.step(kSpread);  // every sequence is now in its steady loop
  const int before = w.resumes;
  for (auto _ : state) host.step();
  const double perFrame = static_cast<double>(w.resumes - before) / static_cast<double>(state.iterations());
  state.counters["due_per_frame"] = perFrame;
  if (perFrame < 399.0 || perFrame > 401.0) state.SkipWithError("not 400 waits due per frame");
}
BENCHMARK(BM_PendingWaitsBusyFrame)->Unit(benchmark::kMicrosecond);

// 100,000 sequences that all resume every frame: the cost per wait and resume.
void BM_WaitAndResume(benchmark::State& state) {
  HeadlessHost host;
  auto& w = host.engine().createObject("w").addComponent<Waiter>();
  constexpr int kCount = 100000;
  for (int i = 0; i < kCount; ++i) w.startRoutine(w.loop(0.0));
  for (auto _ : state) host.step();
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_WaitAndResume)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lh
