/*
 * Checks the registered names of the small scene behaviours by handing a table to the shared
 * expectSurfaces helper. The types come from registerEnvironmentTypes, the function that the
 * behaviour tests call on their engines, so those tests and this table look at the same
 * registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes.h"
#include "platform/TypeRegistry.h"
#include "support/TypeSurface.h"

namespace lh::test {
namespace {

// Scenes and controls reach the small behaviours by these names.
TEST(SceneHelperTypes, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerEnvironmentTypes(registry);
  // One row per type: its name, its fields, its operations. Rows with two empty lists, such as
  // LookAtCamera, still state that the type exists. A renamed field must be renamed here too,
  // since content refers to it by that string.
  const std::vector<TypeSurface> cases = {
      {"Optimization", {"objs", "minRAM", "_deviceMemory"}, {}},
      {"EnvHandler", {"objs", "_deviceMemory"}, {}},
      {"OnEnableEvent", {"eventDelay", "eventToCall"}, {"eventTrigger"}},
      {"OnDisableEvent", {"eventDelay", "eventToCall"}, {"eventTrigger"}},
      {"CustomEventCaller", {"eventToCAll"}, {"callTheEvent", "setIntensityOfBlur"}},
      {"HUDFPS", {"_fpsText", "_hudRefreshRate", "_timer"}, {}},
      {"LookAtCamera", {}, {}},
      {"MinimapImage", {"playerIcon", "rotationSpeed"}, {}},
      {"SoundController", {"hornAudioSource"}, {"StartHorn", "StopHorn"}},
      {"Destroyer", {"destroyAfter"}, {}},
      {"DeActiveObjects", {"tagToDeActive"}, {}},
      {"ParticleTrigger", {}, {"OnParticleTrigger"}},
      {"DeleteScript", {"positonObjec", "target"}, {}},
      {"toggle_color", {"color1", "color2"}, {"color_change", "modify_color", "reset_color", "reset_anim"}},
      {"NewBehaviourScript", {}, {}},
  };
  expectSurfaces(registry, cases);
}

}  // namespace
}  // namespace lh::test
