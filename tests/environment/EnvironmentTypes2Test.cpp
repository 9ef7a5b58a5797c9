/*
 * Builds an empty registry, runs one registration function on it and compares the outcome with a
 * table of expected names. Each row finds its type by name, then checks the number of fields and
 * operations as well as the names, so an extra registration fails just as a missing one does. No
 * engine or scene is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes2.h"
#include "platform/TypeRegistry.h"

namespace lh::test {
namespace {

// Content, scene events and delayed calls reach these by name.
TEST(EnvironmentTypes2, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerEnvironmentTypes2(registry);
  const struct {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> ops;
  } cases[] = {
      {"SkyBoxData", {"mySkybox", "ambientColorToSet", "myEvent"}, {}},
      {"SkyboxChanger",
       {"DaySkybox", "EveningSkybox", "NightSkybox", "rainAnimator", "rainDropsAnimator", "directionalLight",
        "thunderFeedBack", "FrontLightButton", "WipersOffButton", "WipersOnButton", "isRaining", "needHeadlight"},
       {"startRain", "stopRain", "setDayMode", "setEveningMode", "setNightMode", "showRandomMode",
        "startRainRandomly", "showWiperMsg", "frontLightsOn", "frontLightsOff", "playThunderStorm",
        "startRainDropsOnScreen", "stopRainDropsOnScreen"}},
      {"RealWorldTimeExample", {"dayStartHour", "eveningStartHour", "nightStartHour", "currentGameMode"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* info = registry.find(c.type);
    // Fatal because the checks below dereference info; it ends the test, so later rows go
    // unchecked.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->create) << "content can add it";
    // Lookups alone would accept a surplus field; with the count, RealWorldTimeExample must have
    // its four names and no fifth.
    EXPECT_EQ(info->fields.size(), c.fields.size());
    for (const auto& f : c.fields) EXPECT_NE(info->field(f), nullptr) << f;
    EXPECT_EQ(info->ops.size(), c.ops.size());
    for (const auto& o : c.ops) EXPECT_NE(info->op(o), nullptr) << o;
  }
}

}  // namespace
}  // namespace lh::test
