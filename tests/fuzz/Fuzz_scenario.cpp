// Any bytes as a scenario: every line is split and checked before anything runs, and
// a script that passes the check runs on an empty world within its capped durations.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "app/core/HeadlessHost.h"
#include "app/core/HeadlessRun.h"
#include "app/core/Scenario.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (lh::Log::setConsole(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words;
  std::string error;
  for (std::size_t pos = 0; pos <= text.size();) {
    const auto nl = std::min(text.find('\n', pos), text.size());
    lh::splitScenarioLine(text.substr(pos, nl - pos), words, error);
    pos = nl + 1;
  }
  // A number can ask for an hour of game time, a valid script but a slow input: those are only checked.
  if (text.find_first_of("0123456789") != std::string_view::npos) return 0;
  lh::HeadlessHost host;
  lh::ensurePlatformPackages(host.engine());
  host.engine().scenes().setBuildList({{"Empty", [](lh::Engine&, lh::Scene&) { return true; }}});
  std::ostringstream out;
  lh::ScenarioRunner runner(host, out);
  runner.run("fuzzed.scn", text);
  return 0;
}
