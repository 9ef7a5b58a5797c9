// The shared controller is reflected once: every mode's controller takes over
// its settings and operations, and a call by name reaches the derived object.
#include <gtest/gtest.h>

#include "drivingschool/DS_GameController.h"
#include "drivingschool/DS_LightController.h"
#include "game/GameplayController.h"
#include "gameplay/GameControllerScript.h"
#include "platform/TypeRegistry.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Walks the shared type's tables and looks up each name in the career type, so a shared member
// added later is covered without editing the loops.
TEST(GameplayControllerTypeTest, TheCareerControllerInheritsEverySharedFieldAndOperation) {
  TypeRegistry registry;
  const TypeInfo& career = registry.add<GameControllerScript>();
  const TypeInfo& shared = GameplayController::sharedType();
  // Guards the loop below, which would pass without checking anything if the shared table were
  // empty.
  EXPECT_GT(shared.fields.size(), 50u);
  for (const auto& [name, field] : shared.fields) {
    const FieldInfo* f = career.field(name);
    ASSERT_NE(f, nullptr) << name;
    // A field redeclared with another kind would still be found by name, so the kind is compared
    // too.
    EXPECT_EQ(f->kind, field.kind) << name;
  }
  for (const auto& [name, op] : shared.ops) EXPECT_NE(career.op(name), nullptr) << name;
  // The career's surface is what it was before the split: its own and the shared ones.
  EXPECT_EQ(career.fields.size(), 105u);
  // Both totals are exact, so adding or removing a reflected member, shared or the career's own,
  // means updating them.
  EXPECT_EQ(career.ops.size(), 46u);
  // The shared type can be read through its accessor, yet registering the career controller must
  // not enter it in the registry.
  EXPECT_EQ(registry.find(GameplayController::kTypeName), nullptr) << "content cannot add the shared base";
}

TEST(GameplayControllerTypeTest, TheSchoolControllerAndLightsInheritTheirTwinsSurface) {
  TypeRegistry registry;
  const TypeInfo& school = registry.add<DS_GameController>();
  for (const auto& [name, field] : GameplayController::sharedType().fields) EXPECT_NE(school.field(name), nullptr) << name;
  for (const auto& [name, op] : GameplayController::sharedType().ops) EXPECT_NE(school.op(name), nullptr) << name;
  // None of the career's own: no mode flags, trailers, on-foot or operation panels.
  for (const char* career : {"careerMode", "truckTrailerArray", "_onFootCam", "cargoPanel", "skipCutScene"}) {
    // The list mixes names without saying which are fields and which are operations, so each is
    // looked up as both.
    EXPECT_EQ(school.field(career), nullptr) << career;
    EXPECT_EQ(school.op(career), nullptr) << career;
  }
  for (const char* own : {"DSLevelsTemplates", "DSLevelTimer", "missionAlertPanel", "redLight", "vehicleCanvas"})
    EXPECT_NE(school.field(own), nullptr) << own;
  const TypeInfo& career = registry.add<LightController>();
  const TypeInfo& schoolLights = registry.add<DS_LightController>();
  // The school lights add no reflected members of their own, so the totals must match whenever the
  // career lights gain or lose one.
  EXPECT_EQ(schoolLights.fields.size(), career.fields.size());
  EXPECT_EQ(schoolLights.ops.size(), career.ops.size());
}

TEST(GameplayControllerTypeTest, InheritedSettingsAndOperationsReachTheCareerController) {
  Fixture f;
  f.registerType<GameControllerScript>();
  GameObject& go = f.object("Controller");
  // Deactivated before the component is added, so the settings can be written and read without the
  // controller being enabled.
  go.setActive(false);
  GameControllerScript& gc = go.addComponent<GameControllerScript>();
  const TypeInfo* info = f.engine().types().find("GameControllerScript");
  ASSERT_NE(info, nullptr);

  const FieldInfo* environment = info->field("environment");
  const FieldInfo* careerMode = info->field("careerMode");
  const OpInfo* distanceCheck = info->op("DistanceCheck");
  // Checked together before use, because each lookup returns null for an unknown name and is
  // dereferenced below.
  ASSERT_TRUE(environment && careerMode && distanceCheck);
  ASSERT_TRUE(environment->set(gc, Value(std::string("Town"))));
  EXPECT_EQ(gc.environment, "Town");
  ASSERT_TRUE(careerMode->set(gc, Value(true)));
  EXPECT_TRUE(gc.careerMode);

  // The flag is static and may carry a value from elsewhere; clearing it first ties the later true
  // to the call by name. It is cleared again at the end so that it does not leak into other tests.
  GameControllerScript::isGamePlay = false;
  distanceCheck->call(gc, Value(true));
  EXPECT_TRUE(GameControllerScript::isGamePlay) << "the shared operation sets the career's own static";
  GameControllerScript::isGamePlay = false;
}

}  // namespace
}  // namespace lh::test
