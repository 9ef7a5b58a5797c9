// What drawing a frame costs: collecting the renderers of a scene of 30
// cars and a truck, and (with the desktop renderer built in) drawing it, and
// a career level with traffic at each quality tier, at 1280x720 through
// OpenGL, on whatever GL the machine has (llvmpipe in CI). Run from the
// source folder: the career frame reads content/.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/core/HeadlessHost.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuery.h"

#if defined(LH_BENCH_HAS_GL)
#include <SDL.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <vector>

#include "app/core/HeadlessRun.h"
#include "app/core/Scenario.h"
#include "app/desktop/DemoScene.h"
#include "app/desktop/GlRenderer.h"
#include "platform/content/ContentLoader.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/ui/Ui.h"
#endif

namespace lh {
namespace {

constexpr int kCars = 30;

// Cars of nine parts each, spread over a road, like traffic.
void buildCars(Engine& engine) {
  registerRenderTypes(engine.types());
  for (int i = 0; i < kCars; ++i) {
    GameObject& car = engine.createObject("Car" + std::to_string(i));
    car.transform().setPosition({(i % 2) * 6.0f - 3.0f, 0.0f, 10.0f * static_cast<float>(i)});
    for (int p = 0; p < 9; ++p) {
      GameObject& part = engine.createObject("Part", &car);
      part.transform().setLocalPosition({0.0f, 0.3f * static_cast<float>(p), 0.0f});
      auto& r = part.addComponent<MeshRenderer>();
      r.shape = p < 4 ? MeshShape::Cylinder : MeshShape::Box;
      r.size = {1.8f, 0.5f, 4.0f};
    }
  }
}

void BM_CollectDrawItems30Cars(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  buildCars(host.engine());
  host.step();
  std::size_t items = 0;
  for (auto _ : state) {
    auto list = collectDrawItems(host.engine());
    items = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["renderers"] = static_cast<double>(items);
  Log::setConsole(true);
}
BENCHMARK(BM_CollectDrawItems30Cars);

#if defined(LH_BENCH_HAS_GL)

// An offscreen 1280x720 window with an OpenGL 3.3 context, for as long as it lives.
struct OffscreenGl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool video = false;

  explicit OffscreenGl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    video = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!video) {
      state.SkipWithError("no video driver");
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
      state.SkipWithError("no OpenGL 3.3 context");
      return;
    }
    SDL_GL_SetSwapInterval(0);
  }
  ~OffscreenGl() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_Quit();
  }
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;
  bool ready() const { return gl != nullptr; }
};

// One whole frame of the demo scene (30 cars, the truck, roads, trees) at
// 1280x720, waited on with glFinish so the figure is the renderer's.
void BM_DrawFrame1280x720(benchmark::State& state) {
  OffscreenGl context(state);
  if (!context.ready()) return;
  {
    Log::setConsole(false);
    desktop::GlRenderer renderer;
    std::string error;
    if (!renderer.init(error)) {
      state.SkipWithError(error.c_str());
    } else {
      HeadlessHost host;
      desktop::installDemoScene(host.engine(), kCars);
      host.engine().scenes().loadScene(0);
      host.step();
      ViewPose view = chaseView(findPlayer(host.engine())->transform());
      SceneLighting light = resolveLighting(host.engine());
      std::size_t items = 0;
      for (auto _ : state) {
        auto list = collectDrawItems(host.engine());
        items = list.size();
        renderer.drawView({0, 0, 1280, 720}, view, light, list, {});
        glFinish();
      }
      state.counters["renderers"] = static_cast<double>(items);
      state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    Log::setConsole(true);
  }
}
BENCHMARK(BM_DrawFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// Career level 2 in the city with its traffic running, drawn from the chase
// camera at 1280x720 at one quality tier (the argument: the device's quality
// level). Reports, past a few warm-up frames, the median and the 99th
// percentile of the frame times (the game's step, the drawing and glFinish),
// the step's median alone, the draw calls per frame and every thread's CPU
// time per frame.
const char* kCareerPrelude = R"(set-string Mode Career
set-int CareerLevel 2
set-int LevelsCleared 2
set-int SelectedVehicle 2
load Career
wait-until active /HUD/EngineStart 6
wait-until inactive /HUD/StartLoading 2
press /HUD/EngineStart/StartEngine
drive 0.6 0 0 4
)";

constexpr int kWarmUpFrames = 5;

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void BM_CareerFrame1280x720(benchmark::State& state) {
  OffscreenGl context(state);
  if (!context.ready()) return;
  {
    Log::setConsole(false);
    desktop::GlRenderer renderer;
    renderer.setModelFolder("content/models");
    renderer.setQuality(desktop::qualityForLevel(static_cast<int>(state.range(0))));
    std::string error;
    HeadlessHost host;
    ensurePlatformPackages(host.engine());
    ContentErrors errors;
    installContent(host.engine(), "content", errors);
    std::ostringstream out;
    ScenarioRunner runner(host, out);
    bool ready = renderer.init(error) && runner.run("career-frame", kCareerPrelude).passed();
    GameObject* player = ready ? findPlayer(host.engine()) : nullptr;
    const TrafficSystem* traffic = host.engine().module<TrafficSystem>();
    std::size_t cars = traffic ? traffic->cars().size() : 0;
    if (!player || cars == 0) {
      state.SkipWithError(player ? "no traffic in the level" : "the career level did not start (run from the source folder)");
    } else {
      SceneLighting light = resolveLighting(host.engine());
      auto frame = [&] {
        ViewPose view = chaseView(player->transform(), 16.0f, 6.0f);
        auto list = collectDrawItems(host.engine());
        renderer.drawView({0, 0, 1280, 720}, view, light, list, collectSprites(host.engine()));
        glFinish();
        return list.size();
      };
      // The first frames compile the rasterizer's programs for each state
      // they meet, as a level's first frames do; the figures are the drive's.
      for (int i = 0; i < kWarmUpFrames; ++i) {
        host.step();
        frame();
      }
      std::vector<double> ms, stepMs;
      std::size_t items = 0;
      renderer.resetDrawCalls();
      double cpu0 = processCpuMs();
      for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        host.step();
        auto t1 = std::chrono::steady_clock::now();
        items = frame();
        auto t2 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
        stepMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      }
      double cpuMs = processCpuMs() - cpu0;
      auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
      };
      state.counters["median_ms"] = median(ms);
      state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
      // The game's own step in each frame, so the drawing's share shows.
      state.counters["step_ms"] = median(stepMs);
      // Every thread's CPU time (the rasterizer's workers too) per frame:
      // what the frame costs the machine, steadier than the wall clock on a
      // shared one.
      state.counters["cpu_ms"] = cpuMs / static_cast<double>(ms.size());
      state.counters["draws"] = static_cast<double>(renderer.drawCalls()) / static_cast<double>(ms.size());
      state.counters["renderers"] = static_cast<double>(items);
      state.counters["traffic_cars"] = static_cast<double>(cars);
    }
    Log::setConsole(true);
  }
}
BENCHMARK(BM_CareerFrame1280x720)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

#endif

}  // namespace
}  // namespace lh
