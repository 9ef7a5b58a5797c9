/*
 * Runs the scenario script that LH_DESKTOP_PRELUDE names on the given host; an unset or empty
 * variable counts as success.
 */
#include "app/desktop/DesktopPrelude.h"

#include <cstdlib>
#include <sstream>

#include "app/core/HeadlessHost.h"
#include "app/core/Scenario.h"
#include "platform/Log.h"

namespace lh::desktop {

bool playPrelude(HeadlessHost& host) {
  const char* path = std::getenv("LH_DESKTOP_PRELUDE");
  if (!path || !*path) return true;
  // Collects the runner's output, which is logged only when the script fails.
  std::ostringstream out;
  ScenarioRunner runner(host, out);
  if (!runner.runFile(path).passed()) {
    Log::error("Desktop: the prelude " + std::string(path) + " failed:\n" + out.str());
    return false;
  }
  Log::info("Desktop: played the prelude " + std::string(path));
  return true;
}

}  // namespace lh::desktop
