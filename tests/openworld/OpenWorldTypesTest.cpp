/*
 * Checks how the open-world types look from outside C++: the names under which their fields and
 * operations can be reached, and what survives when a template is instantiated. The first test
 * needs just a bare registry, while the second fills the registry of a running engine, because
 * instantiating a template goes through that engine. Both call the two register functions before
 * they look anything up. PassengerMsgsController also has a static instance, which outlives a
 * single test and so has to be reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PassengerMsgsController.h"
#include "game/SharedTypes.h"
#include "openworld/OpenWorldTypes.h"
#include "openworld/Passenger.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"
#include "support/TypeSurface.h"

namespace lh::test {
namespace {

// Content, controls, timelines and delayed calls reach these by name.
TEST(OpenWorldTypes, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerOpenWorldTypes(registry);
  registerSharedTypes(registry);
  const std::vector<TypeSurface> cases = {
      {"Passenger",
       {"targetWaypoints", "currentWaypointIndex", "movementSpeed", "rotationSpeed", "ragdolParts", "_animator", "idle"},
       {"TurnOnRagdoll", "StopMoving", "MoveTowardsWaypoint", "IsPlayerInSight", "SetRagdollParts"}},
      {"PassengerCollisionHandler", {}, {}},
      {"PassengerMsgsController",
       {"chatTransform", "MsgContainerParent", "driverMsgTemplate", "driverProfileIcon", "sliderBar",
        "notificationIcon", "psngrFeedBacksMsgsDt", "psngrFeedBacksMsgsText", "selectedDriverSprite"},
       {"showDriverMsg", "ShowMsgForTimeline", "createNewDriverMsg", "hidePassengerMsg", "hidechat"}},
  };
  expectSurfaces(registry, cases);
  const TypeInfo* info = registry.find("PassengerMsgsController");
  ASSERT_NE(info, nullptr);
  const OpInfo* op = info->op("showDriverMsg");
  ASSERT_NE(op, nullptr);
  // The operation has to declare a string argument, since callers that reach it by name have no
  // C++ signature to check against.
  EXPECT_EQ(op->argKind, ValueKind::String);
}

TEST(OpenWorldTypes, CopiesOfTemplatesKeepEverySetting) {
  Fixture f;
  registerOpenWorldTypes(f.engine().types());
  registerSharedTypes(f.engine().types());
  // Without the reset, a pointer left by an earlier test could be mistaken for one published by
  // the copy.
  PassengerMsgsController::instance.reset();
  GameObject& w0 = f.object("W0");
  GameObject& w1 = f.object("W1");
  Scrollbar& bar = f.object("Bar").addComponent<Scrollbar>();

  GameObject& tpl = f.engine().defineTemplate("Walker");
  auto& p = tpl.addComponent<Passenger>();
  // Waypoints and slider bar are scene objects outside the template, so the copy has to refer to
  // these same objects and not to clones.
  p.targetWaypoints = {w0.transform(), w1.transform()};
  p.currentWaypointIndex = 1;
  p.movementSpeed = 4.5f;
  p.rotationSpeed = 7.0f;
  auto& m = tpl.addComponent<PassengerMsgsController>();
  m.driverProfileIcon = {"driverA", "driverB"};
  m.sliderBar = bar;

  GameObject* copy = f.engine().instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  const Passenger* cp = copy->getComponent<Passenger>();
  const PassengerMsgsController* cm = copy->getComponent<PassengerMsgsController>();
  ASSERT_NE(cp, nullptr);
  ASSERT_NE(cm, nullptr);
  ASSERT_EQ(cp->targetWaypoints.size(), 2u);
  // Comparing addresses proves identity; a cloned transform with equal values would fail here.
  EXPECT_EQ(cp->targetWaypoints[1].get(), &w1.transform());
  EXPECT_EQ(cp->currentWaypointIndex, 1);
  EXPECT_FLOAT_EQ(cp->movementSpeed, 4.5f);
  EXPECT_FLOAT_EQ(cp->rotationSpeed, 7.0f);
  EXPECT_EQ(cm->driverProfileIcon, (std::vector<std::string>{"driverA", "driverB"}));
  EXPECT_EQ(cm->sliderBar.get(), &bar);
  EXPECT_EQ(PassengerMsgsController::instance.get(), cm) << "the copy publishes itself when created";
}

}  // namespace
}  // namespace lh::test
