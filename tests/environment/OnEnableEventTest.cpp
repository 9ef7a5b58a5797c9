/*
 * Switches a host on and off and counts the delayed calls that reach a probe; a binding with no
 * target must end up in the log.
 */
#include <gtest/gtest.h>

#include "SceneEventProbe.h"
#include "environment/EnvironmentTypes.h"
#include "environment/OnEnableEvent.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(OnEnableEventTest, EveryEnableFiresTheEventAfterTheDelay) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  f.registerType<EventProbe>();
  auto& probe = f.object("Probe").addComponent<EventProbe>();
  GameObject& host = f.object("Host");
  // Inactive while the component is added, so that the delay and the event are set before the
  // first enable.
  host.setActive(false);
  auto& e = host.addComponent<OnEnableEvent>();
  e.eventDelay = 1.0f;
  e.eventToCall = eventTo(probe);
  f.step();
  host.setActive(true);
  f.advance(0.9);
  EXPECT_TRUE(probe.calls.empty()) << "not before the delay";
  f.advance(0.2);
  ASSERT_EQ(probe.calls.size(), 1u);
  host.setActive(false);
  // Twice the delay, long enough for a wrongly queued call to show.
  f.advance(2.0);
  EXPECT_EQ(probe.calls.size(), 1u) << "disabling fires nothing";
  host.setActive(true);
  f.advance(1.1);
  EXPECT_EQ(probe.calls.size(), 2u);
}

TEST(OnEnableEventTest, AnEventWithoutATargetIsReported) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  auto& e = f.object("Host").addComponent<OnEnableEvent>();
  // The empty handle stands for a target that was never assigned; the report has to name the host
  // so it can be found.
  e.eventToCall = {UiBinding{AnyHandle(), "Hit", {}}};
  f.advance(0.1);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "Host"));
}

}  // namespace
}  // namespace lh::test
