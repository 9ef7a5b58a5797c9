// Longhaul: the desktop game, or the same game headless (--headless).
#include <iostream>
#include <string>

#include "app/core/HeadlessRun.h"
#include "app/core/Options.h"
#include "platform/Log.h"
#ifdef LH_HAS_DESKTOP
#include "app/desktop/Desktop.h"
#endif

// Unreadable options end with code 2 and a content check that does not return 0 ends with code 1.
// Past those, the exit code is whatever the chosen run returns.
int main(int argc, char** argv) {
  std::string error;
  auto options = lh::parseLaunchOptions(argc, argv, error);
  if (!options) {
    std::cerr << "longhaul: " << error << "\n" << lh::launchUsage();
    return 2;
  }
  if (options->help) {
    std::cout << lh::launchUsage();
    return 0;
  }
  // Comes after the help test, so help wins when both are asked for.
  if (options->checkContent) return lh::checkContent(options->contentRoot, std::cout) == 0 ? 0 : 1;
  if (!options->headless) {
#ifdef LH_HAS_DESKTOP
    return lh::runDesktop(*options);
#else
    // Nothing returns here, so control falls through to the headless run below.
    std::cout << "longhaul: this build has no desktop front end; running headless\n";
#endif
  }
#ifdef LH_END_WITHOUT_TEARDOWN
  return lh::runHeadless(*options, std::cout, lh::HeadlessExit::EndProcess);
#else
  return lh::runHeadless(*options, std::cout);
#endif
}
