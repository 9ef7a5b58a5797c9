/*
 * Checks that CustomEventCaller fires its event only when an operation asks for it, not when the
 * scene starts. Operations are called by name on the host object, and a probe wired to the event
 * records what arrives.
 */
#include <gtest/gtest.h>

#include "SceneEventProbe.h"
#include "environment/CustomEventCaller.h"
#include "environment/EnvironmentTypes.h"
#include "platform/fx/OperationCall.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(CustomEventCallerTest, CallTheEventFiresAtOnceAndBlurDoesNothing) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  f.registerType<EventProbe>();
  auto& probe = f.object("Probe").addComponent<EventProbe>();
  GameObject& host = f.object("Host");
  auto& c = host.addComponent<CustomEventCaller>();
  c.eventToCAll = eventTo(probe);
  f.step();
  EXPECT_TRUE(probe.calls.empty());
  // The way animation events reach it: by operation name.
  ASSERT_TRUE(callOperation(host, "callTheEvent", "", "test"));
  EXPECT_EQ(probe.calls.size(), 1u);
  ASSERT_TRUE(callOperation(host, "setIntensityOfBlur", "0.5", "test"));
  // The count stays at one: the blur operation is accepted by name but fires nothing.
  EXPECT_EQ(probe.calls.size(), 1u);
  EXPECT_FALSE(f.log.contains(LogLevel::Error, "Host"));
}

}  // namespace
}  // namespace lh::test
