// Behaviour dispatch and timed-sequence costs of the engine core.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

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

// A scene of 5,000 objects in 50 trees, asked every frame for a type no
// object has (a host asking for the on-foot controls while the player
// drives). The yardstick is the walk the engine would do without its answer.
class Absent : public Behaviour {
  LH_COMPONENT(Absent)
};
void buildForest(Engine& e) {
  for (int r = 0; r < 50; ++r) {
    GameObject& root = e.createObject("root");
    for (int c = 0; c < 99; ++c) e.createObject("part", &root).addComponent<Spinner>();
  }
}
void BM_FindObjectOfTypeAbsent(benchmark::State& state) {
  HeadlessHost host;
  buildForest(host.engine());
  for (auto _ : state) {
    if (host.engine().findObjectOfType<Absent>()) state.SkipWithError("found a type no object has");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FindObjectOfTypeAbsent);
void BM_FindObjectOfTypeAbsentWalk(benchmark::State& state) {
  HeadlessHost host;
  buildForest(host.engine());
  for (auto _ : state) {
    Absent* found = nullptr;
    for (Scene* s : host.engine().loadedScenes())
      for (const auto& root : s->roots())
        if (!found) found = root->getComponentInChildren<Absent>();
    if (found) state.SkipWithError("found a type no object has");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FindObjectOfTypeAbsentWalk);

// A truck's part six levels down, read 20 times a step (colliders, scripts,
// cameras) while physics moves the truck once a step. The yardstick works
// every read out afresh through the parents, as transforms did without their
// kept world values; both must give the same floats.
Vec3 freshPosition(const Transform& t) {
  const Transform* p = t.parent();
  if (!p) return t.localPosition();
  Mat4 m(1.0f);
  std::vector<const Transform*> chain;
  for (const Transform* a = p; a; a = a->parent()) chain.push_back(a);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform& a = **it;
    const Mat4 local = glm::translate(Mat4(1.0f), a.localPosition()) * glm::mat4_cast(a.localRotation()) *
                       glm::scale(Mat4(1.0f), a.localScale());
    m = it == chain.rbegin() ? local : m * local;
  }
  return Vec3(m * Vec4(t.localPosition(), 1.0f));
}
template <bool kFresh>
void deepPartReads(benchmark::State& state) {
  HeadlessHost host;
  GameObject* g = &host.engine().createObject("truck");
  GameObject& truck = *g;
  for (int depth = 0; depth < 6; ++depth) {
    g = &host.engine().createObject("part", g);
    g->transform().setLocalPosition({0.1f * depth, 0.5f, 0.2f});
    g->transform().setLocalEulerAngles({0.0f, 7.0f * depth, 1.0f});
  }
  const Transform& part = g->transform();
  float x = 0.0f;
  for (auto _ : state) {
    x += 0.01f;
    truck.transform().setPositionAndRotation({x, 0.0f, 2.0f * x}, quatFromEuler({0.0f, x, 0.0f}));
    Vec3 sum(0.0f);
    for (int i = 0; i < 20; ++i) sum += kFresh ? freshPosition(part) : part.position();
    benchmark::DoNotOptimize(sum);
    if (part.position() != freshPosition(part)) state.SkipWithError("the kept world position differs");
  }
}
void BM_DeepPartPosition(benchmark::State& state) { deepPartReads<false>(state); }
void BM_DeepPartPositionFresh(benchmark::State& state) { deepPartReads<true>(state); }
BENCHMARK(BM_DeepPartPosition);
BENCHMARK(BM_DeepPartPositionFresh);

}  // namespace
}  // namespace lh
