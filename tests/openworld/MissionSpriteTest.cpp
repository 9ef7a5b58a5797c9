/*
 * Checks a marker that looks for the player's truck after a short delay, tries three times before
 * giving up, and turns to face the truck once it has it. The tests advance time past the tries and
 * then read the marker's player handle, its rotation and the log.
 */
#include "openworld/MissionSprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MissionScene.h"

namespace lh::test {
namespace {

TEST(MissionSprite, FindsTheTruckOnTheFirstTryAndFacesIt) {
  MissionScene s;
  s.gc->playerRef->transform().setPosition(Vec3(10, 0, 0));
  MissionSprite& marker = s.f.object("Marker").addComponent<MissionSprite>();
  s.f.advance(1.1);
  ASSERT_EQ(marker.player.get(), &s.gc->playerRef->transform());
  EXPECT_EQ(s.f.log.count(LogLevel::Warning), 0);
  s.f.step();
  // The dot product of two unit vectors reaches 1 only when they point the same way; the tolerance
  // absorbs rounding.
  const Vec3 toTruck = glm::normalize(Vec3(10, 0, 0) - marker.transform().position());
  EXPECT_NEAR(glm::dot(marker.transform().forward(), toTruck), 1.0f, 1e-4f);
}

TEST(MissionSprite, GivesUpAfterThreeWarningsWhenThereIsNoTruck) {
  MissionScene s;
  GameObject* truck = s.gc->playerRef.get();
  s.f.engine().destroy(*truck);
  MissionSprite& marker = s.f.object("Marker").addComponent<MissionSprite>();
  s.f.advance(3.2);
  EXPECT_FALSE(marker.player);
  EXPECT_TRUE(s.f.log.contains(LogLevel::Warning, "Attempt 1: Player reference is null."));
  EXPECT_TRUE(s.f.log.contains(LogLevel::Warning, "Attempt 2: Player reference is null."));
  EXPECT_TRUE(s.f.log.contains(LogLevel::Warning, "Attempt 3: Player reference is null."));
  EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "Failed to obtain player reference after 3 attempts."));
  // As long again as the three tries took, so a marker that kept trying would add warnings.
  s.f.advance(3.0);
  EXPECT_EQ(s.f.log.count(LogLevel::Warning), 3) << "no further tries until enabled again";
}

TEST(MissionSprite, StopsTurningOnceTheTruckIsReplaced) {
  MissionScene s;
  s.gc->playerRef->transform().setPosition(Vec3(0, 0, 10));
  MissionSprite& marker = s.f.object("Marker").addComponent<MissionSprite>();
  s.f.advance(1.1);
  ASSERT_TRUE(marker.player);
  s.f.engine().destroy(*s.gc->playerRef);
  s.f.step();
  EXPECT_FALSE(marker.player);
  const Quat before = marker.transform().rotation();
  // The handle is empty by now, so the rotation must stay exactly equal, without a tolerance.
  s.f.step(5);
  EXPECT_EQ(marker.transform().rotation(), before);
}

}  // namespace
}  // namespace lh::test
