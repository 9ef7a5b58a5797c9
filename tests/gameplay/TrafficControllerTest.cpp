// A traffic controller starts the scene's AI traffic half a second after it starts.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/TrafficController.h"
#include "platform/GameObject.h"
#include "platform/traffic/TrafficLane.h"
#include "platform/traffic/TrafficSystem.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// The test values put the limit between 2048, which does not start the traffic, and 2049, which
// does. A device with exactly 2048 megabytes therefore counts as small.
struct MemoryCase {
  int megabytes;
  bool starts;
};

class TrafficControllerTest : public ::testing::TestWithParam<MemoryCase> {
 protected:
  Fixture f;
  GameControllerScript* gc = nullptr;

  // The controller sits on an inactive host, so no game runs and only its memory value matters.
  // The instance handle is set by hand for the same reason.
  void SetUp() override {
    Engine& e = f.engine();
    installTraffic(e);
    registerTrafficTypes(e.types());
    registerGameplayTypes(e.types());
    registerRoadTypes(e.types());
    GameControllerScript::instance.reset();
    GameObject& host = f.object("GameController");
    host.setActive(false);
    gc = &host.addComponent<GameControllerScript>();
    GameControllerScript::instance = gc;
    // The traffic runs only while the scene has a road to drive on.
    GameObject& road = f.object("Lane");
    f.object("P0", &road).transform().setPosition(Vec3(0, 0, 0));
    f.object("P1", &road).transform().setPosition(Vec3(0, 0, 50));
    TrafficLane& lane = road.addComponent<TrafficLane>();
    // The lane leads back into itself, so a single lane is enough to form an endless road.
    lane.next.emplace_back(&lane);
  }
};

TEST_P(TrafficControllerTest, StartsTheTrafficAfterHalfASecondOnBigDevices) {
  // The memory size is set before the traffic controller exists, so it is in place whenever that
  // component reads it.
  gc->_deviceMemory = GetParam().megabytes;
  f.object("Traffic").addComponent<TrafficController>();
  f.step();
  TrafficSystem* traffic = f.engine().module<TrafficSystem>();
  ASSERT_NE(traffic, nullptr);
  // The two advances check both sides of the delay: nothing has started after about 0.4 seconds,
  // and by 0.6 the half second is over.
  f.advance(0.4);
  EXPECT_FALSE(traffic->started());
  f.advance(0.2);
  EXPECT_EQ(traffic->started(), GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(Memory, TrafficControllerTest,
                         ::testing::Values(MemoryCase{4096, true}, MemoryCase{2049, true}, MemoryCase{2048, false},
                                           MemoryCase{1024, false}));

TEST(TrafficControllerAloneTest, WithoutAGameplayControllerItLogsAndStartsNothing) {
  Fixture f;
  installTraffic(f.engine());
  registerRoadTypes(f.engine().types());
  registerGameplayTypes(f.engine().types());
  // The instance is static and outlives a single test, so a handle set by an earlier one is
  // cleared here.
  GameControllerScript::instance.reset();
  f.object("Traffic").addComponent<TrafficController>();
  // One second is twice the start delay, so traffic that was merely late would have shown up by
  // now.
  f.advance(1.0);
  EXPECT_FALSE(need(f.engine().module<TrafficSystem>(), "TrafficSystem").started());
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no GameControllerScript"));
}

}  // namespace
}  // namespace lh::test
