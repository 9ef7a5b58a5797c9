/*
 * Places and turns a truck in a real engine and asks the minimap for headings, positions,
 * visibility and markers. Map coordinates put the target at the origin and the edge at 1, so
 * metres divided by the view radius of 100 give the expected numbers. The answers follow the
 * truck's transform and the canvas group without a step; a step is needed where the group is
 * destroyed, because destruction waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include "platform/minimap/Minimap.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class MinimapTest : public ::testing::Test {
 protected:
  MinimapTest() {
    registerUiTypes(f.engine().types());
    registerMinimapTypes(f.engine().types());
    GameObject& ui = f.object("MiniMapUI");
    group = &ui.addComponent<CanvasGroup>();
    map = &f.object("MiniMap").addComponent<Minimap>();
    map->canvasGroup = Handle<CanvasGroup>(group);
    map->viewRadius = 100.0f;
    truck = &f.object("Truck");
  }
  static void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
  }

  Fixture f;
  CanvasGroup* group = nullptr;
  Minimap* map = nullptr;
  GameObject* truck = nullptr;
};

TEST_F(MinimapTest, FollowsItsTargetsPositionAndHeading) {
  EXPECT_FALSE(map->hasTarget());
  EXPECT_EQ(map->targetPosition(), Vec2(0, 0)) << "the world's centre without a target";
  map->setTarget(&truck->transform());
  truck->transform().setPosition({30, 5, -40});
  struct Case {
    float yaw, heading;
  };
  // Headings are expected within 0 to 360, so a yaw of -90 reads as 270.
  const Case cases[] = {{0, 0}, {90, 90}, {180, 180}, {-90, 270}};
  for (const Case& c : cases) {
    truck->transform().setEulerAngles({0, c.yaw, 0});
    EXPECT_NEAR(map->targetHeading(), c.heading, 1e-3f) << c.yaw;
  }
  EXPECT_EQ(map->targetPosition(), Vec2(30, -40));
}

TEST_F(MinimapTest, MapCoordinatesTurnWithTheTarget) {
  map->setTarget(&truck->transform());
  truck->transform().setPosition({10, 0, 10});
  truck->transform().setEulerAngles({0, 90, 0});  // facing +x
  // Straight ahead is up on the map, 50 m is half way to the edge.
  expectNear(map->toMap({60, 0, 10}), {0, 0.5f});
  // From z 10 to z -40 is 50 m, half the radius, hence 0.5.
  expectNear(map->toMap({10, 0, -40}), {0.5f, 0});  // to the truck's right
  map->rotateWithTarget = false;
  // With turning off, up on the map stays +z and the point 50 m east moves to the right.
  expectNear(map->toMap({60, 0, 10}), {0.5f, 0});
}

TEST_F(MinimapTest, ShowsAndHidesThroughItsCanvasGroup) {
  EXPECT_TRUE(map->visible());
  group->setAlpha(0.0f);
  group->interactable = false;
  EXPECT_FALSE(map->visible());
  group->setAlpha(1.0f);
  // Alpha is back at 1 here, so the zero below can come from the inactive object alone.
  group->gameObject().setActive(false);
  EXPECT_EQ(map->alpha(), 0.0f);
  group->gameObject().setActive(true);
  f.engine().destroy(group->gameObject());
  f.step();
  EXPECT_EQ(map->alpha(), 1.0f) << "without a group the map is simply shown";
}

TEST_F(MinimapTest, MarkersInViewAndOnTheEdge) {
  map->setTarget(&truck->transform());
  map->rotateWithTarget = false;
  GameObject& near = f.object("Destination");
  near.transform().setPosition({0, 0, 50});
  near.addComponent<MinimapMarker>();
  GameObject& far = f.object("Mission");
  far.transform().setPosition({300, 0, 0});
  far.addComponent<MinimapMarker>();
  GameObject& hidden = f.object("Hidden");
  hidden.transform().setPosition({0, 0, -500});
  hidden.addComponent<MinimapMarker>().clampToEdge = false;

  // 50 m gives 0.5, 300 m is held at 1, and the one that may not clamp is left out.
  const std::vector<Minimap::Marker> ms = map->markers();
  ASSERT_EQ(ms.size(), 2u);
  expectNear(ms[0].mapPosition, {0, 0.5f});
  EXPECT_FALSE(ms[0].onEdge);
  expectNear(ms[1].mapPosition, {1, 0});
  EXPECT_TRUE(ms[1].onEdge);
}

}  // namespace
}  // namespace lh::test
