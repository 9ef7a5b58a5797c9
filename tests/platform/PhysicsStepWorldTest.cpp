// The step world must step exactly as Bullet's own world does: the same scene
// stepped in both ends in the same poses, bit for bit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysicsStepWorld.h"

namespace lh::test {
namespace {

using physics_detail::StepWorld;

// Bullet pulls a kinematic body's pose from here at each step. The write-back is empty, so only
// play() moves it.
struct Kinematic final : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

// Static ground and props, a stack of crates that settles into islands and
// falls asleep, loose balls, a kinematic sweeper driving through them, and a
// crate that leaves the world and comes back (which reorders Bullet's lists).
template <class World>
std::vector<btTransform> play() {
  // Locals die in reverse order, so the world goes before the dispatcher, broadphase and solver it
  // points to.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  World world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setForceUpdateAllAabbs(false);

  btBoxShape groundShape(btVector3(50, 0.5f, 50)), propShape(btVector3(0.5f, 1, 0.5f)), crateShape(btVector3(0.5f, 0.5f, 0.5f));
  btSphereShape ballShape(0.4f);
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  auto addStatic = [&](btCollisionShape* shape, const btVector3& at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(o.get(), 1, 1);
    // With forced box updates off, Bullet skips sleeping objects; the box computed on adding stays
    // right because these never move.
    o->setActivationState(ISLAND_SLEEPING);
    statics.push_back(std::move(o));
  };
  addStatic(&groundShape, btVector3(0, -0.5f, 0));
  for (int i = 0; i < 40; ++i) addStatic(&propShape, btVector3(-20.0f + i, 1, 12));

  std::vector<std::unique_ptr<btRigidBody>> bodies;
  auto addBody = [&](btCollisionShape* shape, const btVector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    // Each body is yawed 0.1 rad more than the one before: crate 3 gets 0.3, the first ball 0.6.
    info.m_startWorldTransform = btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f * static_cast<float>(bodies.size())), at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get(), 1, 1);
  };
  // Centres 1.05 apart leave 0.05 gaps between unit crates, so the stack first drops, leaning 0.1
  // per layer.
  for (int i = 0; i < 6; ++i) addBody(&crateShape, btVector3(0.1f * i, 0.5f + 1.05f * i, 0), 1.0f);
  for (int i = 0; i < 6; ++i) addBody(&ballShape, btVector3(3.0f + i, 2.0f, 0.3f * i), 0.5f);

  Kinematic sweeperPose;
  sweeperPose.pose.setOrigin(btVector3(-10, 0.6f, 0.2f));
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, &sweeperPose, &crateShape);
  btRigidBody sweeper(info);
  sweeper.setCollisionFlags(sweeper.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  // Must come before addRigidBody: zero mass also marks the body static, and Bullet puts static
  // bodies to sleep on adding unless this state is set. Asleep, its motion state would no longer
  // be read.
  sweeper.setActivationState(DISABLE_DEACTIVATION);
  world.addRigidBody(&sweeper, 1, 1);

  const float dt = 1.0f / 50.0f;
  for (int step = 0; step < 400; ++step) {
    // 200 moves of 0.1 take the sweeper from x = -10 to 10, through the crates near 0 and the
    // balls from 3 to 8.
    if (step >= 200) sweeperPose.pose.setOrigin(sweeperPose.pose.getOrigin() + btVector3(0.1f, 0, 0));
    if (step == 100) world.removeRigidBody(bodies[2].get());
    if (step == 150) world.addRigidBody(bodies[2].get(), 1, 1);
    // Frame time equals the fixed step, so each call runs exactly one step with no remainder to
    // interpolate.
    world.stepSimulation(dt, 1, dt);
  }
  std::vector<btTransform> poses;
  for (auto& b : bodies) poses.push_back(b->getWorldTransform());
  poses.push_back(sweeper.getWorldTransform());
  // Bodies and statics are declared after the world and die first, so they must leave it before it
  // is destroyed.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&sweeper);
  for (auto& o : statics) world.removeCollisionObject(o.get());
  return poses;
}

TEST(PhysicsStepWorldTest, StepsExactlyAsBulletsOwnWorld) {
  const std::vector<btTransform> bullet = play<btDiscreteDynamicsWorld>();
  const std::vector<btTransform> ours = play<StepWorld>();
  ASSERT_EQ(bullet.size(), ours.size());
  int pushed = 0;
  for (std::size_t i = 0; i < bullet.size(); ++i) {
    SCOPED_TRACE("body " + std::to_string(i));
    EXPECT_TRUE(bullet[i] == ours[i]) << "at (" << ours[i].getOrigin().x() << ", " << ours[i].getOrigin().y() << ", "
                                      << ours[i].getOrigin().z() << "), Bullet's at (" << bullet[i].getOrigin().x()
                                      << ", " << bullet[i].getOrigin().y() << ", " << bullet[i].getOrigin().z() << ")";
    // The last pose is the sweeper's own and is left out. No other body starts beyond x = 8, so
    // passing 9 means it was moved; without this, two worlds where nothing happened would also
    // agree.
    if (i + 1 < ours.size() && ours[i].getOrigin().x() > 9.0f) ++pushed;  // the sweeper ends at x = 10
  }
  EXPECT_GT(pushed, 0) << "the sweeper pushed bodies along";
}

}  // namespace
}  // namespace lh::test
