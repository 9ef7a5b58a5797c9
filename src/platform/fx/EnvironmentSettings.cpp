/*
 * Finds or installs the engine's shared block of ambient light, fog and sky values, and copies a
 * scene component's fields over it when that component awakes.
 */
#include "platform/fx/EnvironmentSettings.h"

#include <memory>

#include "platform/Engine.h"

namespace lh {

EnvironmentSettings& EnvironmentSettings::of(Engine& engine) {
  if (EnvironmentSettings* e = engine.module<EnvironmentSettings>()) return *e;
  return engine.addModule(std::make_unique<EnvironmentSettings>());
}

void SceneEnvironment::awake() {
  EnvironmentSettings& env = EnvironmentSettings::of(engine());
  env.ambientColor = ambientColor;
  env.fog.enabled = fogEnabled;
  env.fog.color = fogColor;
  env.fog.density = fogDensity;
  env.skybox.top = skyTop;
  env.skybox.horizon = skyHorizon;
  env.skybox.bottom = skyBottom;
  env.skybox.material = skyMaterial;
  // An unset sun leaves the light chosen earlier in place.
  if (sun) env.sun = sun;
}

}  // namespace lh
