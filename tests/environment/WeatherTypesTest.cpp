/*
 * Pins the names under which the sky, weather and time-of-day types expose their fields and
 * operations, by registering the environment types and comparing them with a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes.h"
#include "platform/TypeRegistry.h"
#include "support/TypeSurface.h"

namespace lh::test {
namespace {

// Content, scene events and delayed calls reach these by name.
TEST(WeatherTypes, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerEnvironmentTypes(registry);
  // Each row holds a type name, its field names and then its operation names. Spelling and case
  // count: "DaySkybox" and "startRain" follow different styles, and renaming a member means
  // changing the content that refers to it.
  const std::vector<TypeSurface> cases = {
      {"SkyBoxData", {"mySkybox", "ambientColorToSet", "myEvent"}, {}},
      {"SkyboxChanger",
       {"DaySkybox", "EveningSkybox", "NightSkybox", "rainAnimator", "rainDropsAnimator", "directionalLight",
        "thunderFeedBack", "FrontLightButton", "WipersOffButton", "WipersOnButton", "isRaining", "needHeadlight",
        "wetnessAtChange", "weatherChangedAt"},
       {"startRain", "stopRain", "setDayMode", "setEveningMode", "setNightMode", "showRandomMode",
        "startRainRandomly", "showWiperMsg", "frontLightsOn", "frontLightsOff", "playThunderStorm",
        "startRainDropsOnScreen", "stopRainDropsOnScreen"}},
      {"RealWorldTimeExample", {"dayStartHour", "eveningStartHour", "nightStartHour", "currentGameMode"}, {}},
  };
  expectSurfaces(registry, cases);
}

}  // namespace
}  // namespace lh::test
