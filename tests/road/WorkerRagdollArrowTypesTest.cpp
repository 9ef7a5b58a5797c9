/*
 * Registers the road and gameplay types together in an empty registry and has expectSurfaces()
 * compare three of them with a table. Types must be creatable and have exactly the listed fields
 * and operations, so a new field needs an entry here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GameplayTypes.h"
#include "platform/TypeRegistry.h"
#include "road/RoadTypes.h"
#include "support/TypeSurface.h"

namespace lh::test {
namespace {

TEST(WorkerRagdollArrowTypes, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerRoadTypes(registry);
  registerGameplayTypes(registry);
  const std::vector<TypeSurface> cases = {
      {"Worker",
       {"_idle", "_standardIdle", "_crouchingIdle", "_arguing", "_listening", "_driving", "_walking", "_simpleWalking",
        "_walkingWithBunches", "TalkingOnCellPhone", "ListeningOnCellPhone", "_traffic", "speed", "trafficSpeed"},
       {}},
      {"RagdollOnCollision", {"animator", "ragdollBodies", "ragdollColliders", "ragdollActive"}, {"SetRagdollEnabled"}},
      {"ChangeOffset", {"_arrow", "_speed"}, {}},
  };
  expectSurfaces(registry, cases);
}

}  // namespace
}  // namespace lh::test
