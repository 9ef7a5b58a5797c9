/*
 * Checks a pipe built from straight pieces along a curve: the clip range decides how many pieces
 * are active and how long the shown stretch is, and pointAt() turns a position from 0 to 1 into a
 * point measured by length along the curve. A tube with no points has to log an error and make no
 * pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "operations/OperationsTypes.h"
#include "operations/SplineTube.h"
#include "platform/render/MeshRenderer.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(SplineTubeTest, ShowsOnlyTheClippedStretchOfAStraightPipe) {
  Fixture f;
  auto& tube = f.object("Pipe").addComponent<SplineTube>();
  tube.points = {Vec3(0.0f), Vec3(0.0f, 0.0f, 5.0f), Vec3(0.0f, 0.0f, 10.0f)};
  tube.segments = 10;
  // The pipe is 10 long in 10 segments, so a piece covers 1. A clip end of 0.25 shows 2.5, which
  // needs three pieces; 1.5 is clamped to the whole pipe.
  for (auto [to, length, pieces] : {std::tuple{0.0f, 0.0f, 0}, {0.25f, 2.5f, 3}, {0.5f, 5.0f, 5}, {1.0f, 10.0f, 10},
                                    {1.5f, 10.0f, 10}}) {
    tube.setClipRange(0.0f, to);
    EXPECT_NEAR(tube.shownLength(), length, 1e-3f) << to;
    int active = 0;
    for (const auto& child : tube.gameObject().children()) active += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, pieces) << to;
  }
  EXPECT_EQ(tube.gameObject().childCount(), 10) << "pieces are made once and reused";
  const GameObject* first = tube.gameObject().find("TubePiece0");
  ASSERT_NE(first, nullptr);
  // The loop ended on the full pipe, so the first piece spans 0 to 1 and its centre sits at 0.5.
  EXPECT_NEAR(first->transform().position().z, 0.5f, 2e-3f);
  EXPECT_NEAR(first->getComponent<MeshRenderer>()->size.y, 1.0f, 2e-3f);
  EXPECT_NEAR(glm::dot(first->transform().up(), Vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-4f) << "pieces lie along the curve";
}

TEST(SplineTubeTest, TheCurvePassesThroughItsPoints) {
  Fixture f;
  auto& tube = f.object("Pipe").addComponent<SplineTube>();
  tube.points = {Vec3(0.0f), Vec3(2.0f, 0.0f, 4.0f), Vec3(0.0f, 1.0f, 8.0f)};
  EXPECT_NEAR(glm::length(tube.pointAt(0.0f) - tube.points[0]), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(tube.pointAt(1.0f) - tube.points[2]), 0.0f, 1e-4f);
  float nearest = 1e9f;
  // The clip position of the middle point depends on the lengths of the two halves, so 1001
  // samples are searched for the closest one.
  for (int i = 0; i <= 1000; ++i) nearest = std::min(nearest, glm::length(tube.pointAt(static_cast<float>(i) / 1000.0f) - tube.points[1]));
  EXPECT_LT(nearest, 0.02f);
  // Equal steps of clip position are equal steps of length along the pipe.
  const float step = glm::length(tube.pointAt(0.5f) - tube.pointAt(0.49f));
  EXPECT_NEAR(glm::length(tube.pointAt(0.06f) - tube.pointAt(0.05f)), step, 0.01f);
}

TEST(SplineTubeTest, ATubeWithoutTwoPointsIsReportedAndDrawsNothing) {
  Fixture f;
  auto& tube = f.object("Pipe").addComponent<SplineTube>();
  // The error is logged as soon as the component is added with an empty list. The tests above fill
  // in their points afterwards, so their logs hold it too.
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "at least two control points"));
  tube.setClipRange(0.0f, 1.0f);
  EXPECT_EQ(tube.gameObject().childCount(), 0);
}

}  // namespace
}  // namespace lh::test
