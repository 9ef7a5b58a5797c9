// Costs of content: building the test world from its file (parse, create,
// resolve, validate), and a whole scenario lap of it played headless.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/core/HeadlessHost.h"
#include "app/core/HeadlessRun.h"
#include "app/core/Scenario.h"
#include "platform/Log.h"
#include "platform/content/ContentLoader.h"

namespace lh {
namespace {

void BM_BuildTestWorld(benchmark::State& state) {
  Log::setConsole(false);
  HeadlessHost host;
  ensurePlatformPackages(host.engine());
  ContentErrors errors;
  auto lib = installContent(host.engine(), "content", errors);
  // Looked up once, outside the timed loop, so an iteration pays only for the load and one frame.
  // A negative index means the scene was not found, which the label after the loop reports.
  const int index = host.engine().scenes().buildIndexOf("TestWorld");
  for (auto _ : state) {
    host.engine().scenes().loadScene(index);
    host.step();
  }
  state.SetLabel(errors.empty() && index >= 0 ? "ok" : "content errors");
  Log::setConsole(true);
}
BENCHMARK(BM_BuildTestWorld)->Unit(benchmark::kMillisecond);

void BM_DemoLap(benchmark::State& state) {
  Log::setConsole(false);
  int failures = 0;
  for (auto _ : state) {
    // Host, packages and content are made afresh inside the loop, so no lap inherits state from
    // the one before; their setup and teardown therefore count in the lap's time.
    HeadlessHost host;
    ensurePlatformPackages(host.engine());
    ContentErrors errors;
    installContent(host.engine(), "content", errors);
    std::ostringstream out;
    ScenarioRunner runner(host, out);
    // A failed lap does not stop the loop; a single one is enough to turn the final label to
    // FAILED.
    if (!runner.runFile("content/scenarios/demo.scn").passed()) ++failures;
  }
  state.SetLabel(failures == 0 ? "35 s of game time per lap" : "FAILED");
  Log::setConsole(true);
}
BENCHMARK(BM_DemoLap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lh
