// The path outline: a closed loop through every waypoint below the path.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/GameplayTypes.h"
#include "platform/GameObject.h"
#include "road/CarPath.h"
#include "road/RoadTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(CarPathTest, LinesRunFromEachPredecessorAndTheFirstClosesTheLoop) {
  const struct {
    const char* name;
    std::vector<Vec3> points;
    std::vector<Vec3> froms;
  } cases[] = {
      {"empty", {}, {}},
      {"single hangs from the origin", {{1, 0, 2}}, {{0, 0, 0}}},
      {"two close a loop", {{1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {1, 0, 0}}},
      {"three", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{3, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    registerRoadTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
    GameObject& root = f.object("Path");
    // Moved off the origin so that local positions, or a single waypoint's line starting at the
    // root, would fail the comparison.
    root.transform().setPosition(Vec3(100, 0, 0));
    CarPath& path = root.addComponent<CarPath>();
    for (const Vec3& p : c.points) f.object("W", &root).transform().setPosition(p);
    const auto lines = path.OnDrawGizmos();
    ASSERT_EQ(lines.size(), c.points.size());
    ASSERT_EQ(path.nodes.size(), c.points.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].from, c.froms[i]);
      EXPECT_EQ(lines[i].to, c.points[i]);
    }
  }
}

TEST(CarPathTest, NestedWaypointsAreTakenDepthFirstAndRebuiltEachDrawing) {
  Fixture f;
  GameObject& root = f.object("Path");
  CarPath& path = root.addComponent<CarPath>();
  GameObject& a = f.object("A", &root);
  f.object("A1", &a);
  f.object("B", &root);
  path.OnDrawGizmos();
  // The order is A, A1, B: a child comes before its parent's next sibling, and the root is not
  // counted.
  ASSERT_EQ(path.nodes.size(), 3u);
  EXPECT_EQ(path.nodes[1]->gameObject().name(), "A1");
  EXPECT_EQ(path.nodes[2]->gameObject().name(), "B");
  f.object("C", &root);
  path.OnDrawGizmos();
  // Appending to the earlier list would give 3 + 4 = 7 nodes.
  EXPECT_EQ(path.nodes.size(), 4u);
}

}  // namespace
}  // namespace lh::test
