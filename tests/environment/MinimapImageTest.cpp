/*
 * Checks that the arrow turns towards its icon bit by bit and only within the x-y plane, and that
 * it keeps its rotation when no icon is set.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/MinimapImage.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(MinimapImageTest, TurnsGraduallyTowardsThePlayerIconInTheMapPlane) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  // Cleared first, so the check below can only pass through the component created here.
  MinimapImage::instance.reset();
  GameObject& icon = f.object("PlayerIcon");
  icon.transform().setPosition(Vec3(0.0f, 10.0f, 7.0f));  // z is off the map plane and ignored
  GameObject& arrow = f.object("Arrow");
  auto& m = arrow.addComponent<MinimapImage>();
  EXPECT_EQ(MinimapImage::instance.get(), &m) << "published when created";
  arrow.transform().setEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // looking along +x
  m.playerIcon = &icon.transform();
  f.step();
  const Vec3 first = arrow.transform().forward();
  EXPECT_GT(first.y, 0.0f);
  // The arrow has 90 degrees to turn, from +x to +y. A y below 0.5 means that the first frame
  // covered less than 30 of them.
  EXPECT_LT(first.y, 0.5f) << "one frame moves only part of the way";
  f.step(120);
  const Vec3 fwd = arrow.transform().forward();
  EXPECT_NEAR(fwd.y, 1.0f, 1e-3f);
  // The icon sits at z = 7, so a turn that took depth into account would leave a clear z here.
  EXPECT_NEAR(fwd.z, 0.0f, 1e-3f);
}

TEST(MinimapImageTest, WithoutAnIconItStaysPut) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  auto& m = f.object("Arrow").addComponent<MinimapImage>();
  f.step(5);
  EXPECT_NEAR(m.transform().forward().z, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace lh::test
