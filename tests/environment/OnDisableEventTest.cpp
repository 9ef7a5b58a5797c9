/*
 * Disables a behaviour in two ways, through its object and on its own, and counts delayed calls on
 * a probe.
 */
#include <gtest/gtest.h>

#include "SceneEventProbe.h"
#include "environment/EnvironmentTypes.h"
#include "environment/OnDisableEvent.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(OnDisableEventTest, EveryDisableFiresTheEventAfterTheDelayEvenWhileInactive) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  f.registerType<EventProbe>();
  auto& probe = f.object("Probe").addComponent<EventProbe>();
  GameObject& host = f.object("Host");
  auto& e = host.addComponent<OnDisableEvent>();
  e.eventDelay = 0.5f;
  e.eventToCall = eventTo(probe);
  f.advance(1.0);
  EXPECT_TRUE(probe.calls.empty()) << "enabling fires nothing";
  host.setActive(false);
  f.advance(0.4);
  EXPECT_TRUE(probe.calls.empty());
  // 0.4 + 0.2 passes the 0.5 second delay while the host is still inactive, so the pending call
  // must survive that.
  f.advance(0.2);
  EXPECT_EQ(probe.calls.size(), 1u);
  // Activated again so that the next line is a real change from enabled to disabled.
  host.setActive(true);
  e.setEnabled(false);
  f.advance(0.6);
  EXPECT_EQ(probe.calls.size(), 2u) << "disabling the behaviour alone counts too";
}

}  // namespace
}  // namespace lh::test
