// What drawing a frame costs: collecting the renderers of a scene of 30
// cars and a truck, and (with the desktop renderer built in) drawing it at
// 1280x720 through OpenGL, on whatever GL the machine has (llvmpipe in CI).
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

#include "app/desktop/DemoScene.h"
#include "app/desktop/GlRenderer.h"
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

// One whole frame of the demo scene (30 cars, the truck, roads, trees) at
// 1280x720, waited on with glFinish so the figure is the renderer's.
void BM_DrawFrame1280x720(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video driver");
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!gl) {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    state.SkipWithError("no OpenGL 3.3 context (EGL)");
    return;
  }
  SDL_GL_SetSwapInterval(0);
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
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
BENCHMARK(BM_DrawFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

#endif

}  // namespace
}  // namespace lh
