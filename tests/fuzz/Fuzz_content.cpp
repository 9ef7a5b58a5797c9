// Any bytes as a scene, a template and a build list: errors are reported, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ContentProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (lh::Log::setConsole(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lh::test::ContentFixture f;
  f.lib->setBuildListText("build.json", text, f.errors);
  if (f.addTemplate("Fuzzed", std::string(text))) f.lib->defineTemplates(f.engine(), f.errors);
  f.load(std::string(text), "content/scenes/Fuzzed.json");
  f.step();
  return 0;
}
