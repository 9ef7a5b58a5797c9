/*
 * Checks how StopPlayer halts the player truck, either by making its body kinematic, with or
 * without a glide to a pose, or by removing its velocity. The tests reach it through its static
 * instance, call one operation and advance simulated time to just before and just after the moment
 * at which the state should change. Both the body's kinematic flag and the vehicle's canControl
 * are watched, because a hold can take away control as well as motion.
 */
#include <cmath>

#include "objectives/ObjectivesFixture.h"

namespace lh::test {
namespace {

class StopPlayerTest : public ObjectivesFixture {
 protected:
  // Dereferences the static instance without a check, so it relies on the fixture having created a
  // StopPlayer before the test body runs.
  StopPlayer& stop() { return *StopPlayer::instance; }
  float distance(const GameObject& t, Vec3 to) { return glm::length(t.transform().position() - to); }
};

TEST_F(StopPlayerTest, PublishesItselfWhenCreated) {
  ASSERT_TRUE(StopPlayer::instance);
  EXPECT_EQ(StopPlayer::instance->gameObject().name(), "StopPlayer");
}

TEST_F(StopPlayerTest, KinematicToPoseGlidesForOneSecondAndReleasesAfterTwo) {
  GameObject& t = truck();
  f.step(5);
  const Vec3 target(6.0f, 1.2f, 4.0f);
  const Quat facing = quatFromEuler(Vec3(0.0f, 90.0f, 0.0f));
  stop().StopPlayerKinematic(Pose{target, facing});
  EXPECT_TRUE(body(t).isKinematic());

  // The advances add up to 0.5, 1.05, 1.9 and 2.05 s after the call, which puts samples on both
  // sides of the two-second release and just past the end of the one-second glide.
  f.advance(0.5);
  EXPECT_GT(distance(t, target), 0.05f) << "still on its way half-way through the glide";
  f.advance(0.55);
  EXPECT_LT(distance(t, target), 1e-3f);
  // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
  // product above 0.9999 allows an error of roughly 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(t.transform().rotation(), facing)), 0.9999f) << "turned to the pose the shortest way";
  f.advance(0.85);
  EXPECT_TRUE(body(t).isKinematic()) << "held for a second after the glide";
  f.advance(0.15);
  EXPECT_FALSE(body(t).isKinematic()) << "released two seconds after the call";
  EXPECT_TRUE(vehicle(t).canControl);
}

TEST_F(StopPlayerTest, KinematicForADelayReleasesWhenTheDelayEnds) {
  for (float delay : {0.0f, 0.5f, 3.0f}) {
    SCOPED_TRACE(delay);
    GameObject& t = truck();
    f.step(2);
    stop().StopPlayerKinematic(delay);
    EXPECT_TRUE(body(t).isKinematic());
    // A zero delay leaves no time in which to sample the hold, so only the release is checked. For
    // 0.5 the samples fall at 0.4 s and 0.55 s.
    if (delay > 0.1f) {
      f.advance(delay - 0.1f);
      EXPECT_TRUE(body(t).isKinematic());
    }
    f.advance(0.15);
    EXPECT_FALSE(body(t).isKinematic());
    // Each pass makes its own truck, so the old one must be gone before the next call looks for
    // the player; the step lets the destruction take effect.
    f.engine().destroy(t);
    f.step();
  }
}

TEST_F(StopPlayerTest, StayKinematicHoldsWithoutControlUntilNonKinematic) {
  GameObject& t = truck();
  f.step(2);
  const Vec3 target(-3.0f, 1.0f, 8.0f);
  stop().StopPlayerStayKinematic(Pose{target, kIdentity});
  EXPECT_FALSE(vehicle(t).canControl);
  f.advance(10.0);
  EXPECT_TRUE(body(t).isKinematic());
  EXPECT_FALSE(vehicle(t).canControl);
  EXPECT_LT(distance(t, target), 1e-3f) << "the truck stays where it was put, gravity or not";

  stop().NonKinematic();
  EXPECT_FALSE(body(t).isKinematic());
  EXPECT_TRUE(vehicle(t).canControl);

  stop().StopPlayerStayKinematic();
  EXPECT_TRUE(body(t).isKinematic());
  EXPECT_FALSE(vehicle(t).canControl);
}

TEST_F(StopPlayerTest, VelocityStopsAtOnceOrOverTheGivenTime) {
  GameObject& t = truck();
  f.step(10);
  body(t).setVelocity(Vec3(0.0f, 0.0f, 12.0f));
  f.step();
  stop().StopPlayerVelocity();
  f.step();
  EXPECT_LT(glm::length(body(t).velocity()), 0.5f);

  body(t).setVelocity(Vec3(0.0f, 0.0f, 12.0f));
  f.step();
  stop().StopPlayerVelocityInTime(1.0f);
  // Sampled at 0.2 s, when an immediate stop would already have failed, and at 1.1 s, just past
  // the requested second.
  f.advance(0.2);
  EXPECT_GT(body(t).velocity().z, 1.0f) << "still slowing down";
  f.advance(0.9);
  EXPECT_LT(glm::length(body(t).velocity()), 0.5f);
}

TEST_F(StopPlayerTest, WithoutAPlayerVehicleEachOperationLogsAndDoesNothing) {
  stop().StopPlayerKinematic(1.0f);
  stop().StopPlayerStayKinematic();
  stop().StopPlayerStayKinematic(Pose{Vec3(1.0f), kIdentity});
  stop().NonKinematic();
  stop().StopPlayerVelocity();
  f.advance(1.5);
  // Five operations were called without a truck, so at least five errors are expected; an
  // operation may log more than one.
  EXPECT_GE(f.log.count(LogLevel::Error), 5);
}

TEST_F(StopPlayerTest, OperationsAreCallableByName) {
  GameObject& t = truck();
  f.step(2);
  const OpInfo* op = f.engine().findOperation(stop(), "StopPlayerKinematic");
  ASSERT_NE(op, nullptr);
  // The float argument selects the delay form of the operation, which the release after 0.6 s
  // confirms.
  op->call(stop(), Value(0.5f));
  EXPECT_TRUE(body(t).isKinematic());
  f.advance(0.6);
  EXPECT_FALSE(body(t).isKinematic());
  for (const char* name : {"StopPlayerVelocity", "StopPlayerVelocityInTime", "StopPlayerStayKinematic", "NonKinematic"})
    EXPECT_NE(f.engine().findOperation(stop(), name), nullptr) << name;
}

}  // namespace
}  // namespace lh::test
