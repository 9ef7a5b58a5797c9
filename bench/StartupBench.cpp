// Start-up: a run that loads the Career scene and quits, as
// the headless binary does it (templates read and built when first used; no
// teardown, which the shipped binary skips), beside the same load with every
// template read and built first and the engine taken apart at the end, as
// start-up used to be. Both check that the scene loaded with its objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/core/HeadlessHost.h"
#include "app/core/HeadlessRun.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/ContentLoader.h"

namespace lh {
namespace {

// What the Career scene holds once loaded (its world follows on the next
// frames): its controller and a few thousand objects. A run that built less
// is not a start-up.
bool careerLoaded(Engine& engine) {
  return engine.scenes().sceneByName("Career") && engine.find("GameController") && engine.objectCount() > 2000;
}

std::unique_ptr<HeadlessHost> startCareer(bool everyTemplateFirst) {
  auto host = std::make_unique<HeadlessHost>();
  Engine& engine = host->engine();
  ensurePlatformPackages(engine);
  if (AudioSystem* audio = engine.module<AudioSystem>()) audio->clips().setMakeSound(false);
  engine.save().setString("Mode", "Career");
  engine.save().setInt("CareerLevel", 1);
  ContentErrors errors;
  if (everyTemplateFirst) {
    auto lib = ContentLibrary::open("content", errors);
    loadAnimationControllers(engine, "content", errors);
    lib->defineTemplates(engine, errors);
    engine.scenes().setBuildList(lib->buildEntries());
  } else {
    installContent(engine, "content", errors);
  }
  engine.scenes().loadScene("Career");
  host->step();
  return host;
}

void BM_StartCareer(benchmark::State& state) {
  Log::setConsole(false);
  int loaded = 0, runs = 0;
  for (auto _ : state) {
    auto host = startCareer(false);
    loaded += careerLoaded(host->engine());
    ++runs;
    // The shipped binary ends here without taking the objects apart.
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  Log::setConsole(true);
  if (loaded != runs) state.SkipWithError("the Career scene did not load with its objects");
}
BENCHMARK(BM_StartCareer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_StartCareerEveryTemplateFirst(benchmark::State& state) {
  Log::setConsole(false);
  int loaded = 0, runs = 0;
  for (auto _ : state) {
    auto host = startCareer(true);
    loaded += careerLoaded(host->engine());
    ++runs;
    host.reset();
  }
  Log::setConsole(true);
  if (loaded != runs) state.SkipWithError("the Career scene did not load with its objects");
}
BENCHMARK(BM_StartCareerEveryTemplateFirst)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace lh
