/*
 * Checks the names under which a group of small behaviours is registered, working on a registry
 * that starts empty. The table drives one loop: find the type, require a creator, then compare
 * field and operation counts and look up the names. A type added to the registration but not to
 * the table goes unnoticed, because the loop only visits the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes3.h"
#include "platform/TypeRegistry.h"

namespace lh::test {
namespace {

// Scenes and controls reach the small behaviours by these names.
TEST(EnvironmentTypes3, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerEnvironmentTypes3(registry);
  // The strings must match the registration letter for letter, so a name such as eventToCAll has
  // to change on both sides or on neither. Empty lists are checked too: LookAtCamera must have
  // zero fields and zero operations.
  const struct {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> ops;
  } cases[] = {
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* info = registry.find(c.type);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->create);
    EXPECT_EQ(info->fields.size(), c.fields.size());
    for (const auto& f : c.fields) EXPECT_NE(info->field(f), nullptr) << f;
    EXPECT_EQ(info->ops.size(), c.ops.size());
    for (const auto& o : c.ops) EXPECT_NE(info->op(o), nullptr) << o;
  }
}

}  // namespace
}  // namespace lh::test
