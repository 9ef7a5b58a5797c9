// Longhaul: the desktop game, or the same game headless (--headless).
#include <cstdio>
#include <string>
#include <vector>

#include "app/core/HeadlessHost.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  lh::HeadlessHost host;
  host.advance(1.0);
  lh::Log::info("Longhaul: engine ran " + std::to_string(host.engine().time().frameCount()) + " frames headless");
  return 0;
}
