/*
 * Fills an empty registry through one registration function and compares the result with a table
 * of type, field and operation names. The names are looked up one by one and the totals compared
 * as well, so an entry added to a type without being added to the table fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TypeRegistry.h"
#include "road/RoadTypes3.h"

namespace lh::test {
namespace {

TEST(RoadTypes3, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerRoadTypes3(registry);
  const struct {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> ops;
  } cases[] = {
      {"Worker",
       {"_idle", "_standardIdle", "_crouchingIdle", "_arguing", "_listening", "_driving", "_walking", "_simpleWalking",
        "_walkingWithBunches", "TalkingOnCellPhone", "ListeningOnCellPhone", "_traffic", "speed", "trafficSpeed"},
       {}},
      {"RagdollOnCollision", {"animator", "ragdollBodies", "ragdollColliders", "ragdollActive"}, {"SetRagdollEnabled"}},
      {"ChangeOffset", {"_arrow", "_speed"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* info = registry.find(c.type);
    // A missing type has to end the test here, because the checks below read through the pointer.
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
