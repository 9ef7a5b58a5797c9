#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/Random.h"
#include "platform/ClosestRayHit.h"
#include "platform/physics/WheelGround.h"

namespace lh::test {
namespace {

using physics_detail::WheelGround;

// A bumpy grid of triangles, as a road or a hillside, with its storage.
struct Mesh {
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;

  Mesh(Random& rnd, int cells, float cell, float bump, float slope) {
    const float half = cells * cell * 0.5f;
    for (int z = 0; z <= cells; ++z)
      for (int x = 0; x <= cells; ++x)
        vertices.emplace_back(x * cell - half, rnd.range(-bump, bump) + slope * static_cast<float>(z) * cell, z * cell - half);
    for (int z = 0; z < cells; ++z) {
      for (int x = 0; x < cells; ++x) {
        const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
        indices.insert(indices.end(), {a, c, b, b, c, d});
      }
    }
    btIndexedMesh im;
    im.m_numTriangles = static_cast<int>(indices.size() / 3);
    im.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    im.m_triangleIndexStride = 3 * sizeof(int);
    im.m_numVertices = static_cast<int>(vertices.size());
    im.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    im.m_vertexStride = sizeof(btVector3);
    im.m_vertexType = PHY_FLOAT;
    array = std::make_unique<btTriangleIndexVertexArray>();
    array->addIndexedMesh(im, PHY_INTEGER);
    shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
  }
};

using Closest = ClosestRayHit;

btTransform randomPose(Random& rnd, float tilt) {
  btQuaternion q(btVector3(0, 1, 0), rnd.range(0.0f, 6.2831f));
  q *= btQuaternion(btVector3(1, 0, 0.3f).normalized(), rnd.range(-tilt, tilt));
  return btTransform(q, btVector3(rnd.range(-3.0f, 3.0f), rnd.range(-0.5f, 0.5f), rnd.range(-3.0f, 3.0f)));
}

class WheelGroundTest : public ::testing::Test {
 protected:
  ~WheelGroundTest() override {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  btCollisionObject& add(btCollisionShape* shape, const btTransform& pose) {
    auto& o = objects.emplace_back(std::make_unique<btCollisionObject>());
    o->setCollisionShape(shape);
    o->setWorldTransform(pose);
    world.addCollisionObject(o.get());
    return *o;
  }
  void remove(btCollisionObject& o) {
    world.removeCollisionObject(&o);
    std::erase_if(objects, [&](const auto& p) { return p.get() == &o; });
  }

  // The objects whose boxes meet the area, and their patches, as a vehicle gathers them.
  void gather(const btVector3& lo, const btVector3& hi) {
    near.clear();
    patches.clear();
    for (auto& o : objects) {
      const btBroadphaseProxy* p = o->getBroadphaseHandle();
      if (!TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax)) continue;
      near.push_back(o.get());
      patches.push_back(ground.cover(*o, lo, hi));
    }
    ground.sweep();
  }

  // The ray through the patches (and the rest one by one) against the
  // world's own ray test: the same hit to the bit.
  void expectSameHit(const btVector3& from, const btVector3& to, const char* when) {
    Closest plain(from, to), patched(from, to);
    world.rayTest(from, to, plain);
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    for (std::size_t i = 0; i < near.size(); ++i) {
      btCollisionObject* o = near[i];
      if (patches[i] && WheelGround::rayTest(*patches[i], from, to, patched)) {
        ++throughPatches;
        continue;
      }
      btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(), o->getWorldTransform(), patched);
    }
    ASSERT_EQ(patched.hasHit(), plain.hasHit()) << when;
    if (!plain.hasHit()) return;
    ++hits;
    ASSERT_EQ(patched.m_collisionObject, plain.m_collisionObject) << when;
    ASSERT_EQ(patched.part, plain.part) << when;
    ASSERT_EQ(patched.m_closestHitFraction, plain.m_closestHitFraction) << when;
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(patched.m_hitPointWorld[k], plain.m_hitPointWorld[k]) << when;
      ASSERT_EQ(patched.m_hitNormalWorld[k], plain.m_hitNormalWorld[k]) << when;
    }
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  WheelGround ground;
  std::vector<btCollisionObject*> near;
  std::vector<const WheelGround::Patch*> patches;
  int hits = 0, throughPatches = 0;
};

// A vehicle's wheel rays over a bumpy road, a ramp and a crate, while the
// road under the standing vehicle is moved, replaced and given another shape:
// every ray meets what the world's ray test meets.
TEST_F(WheelGroundTest, WheelRaysMeetWhatTheWorldsRayTestMeets) {
  Random rnd(5);
  auto road = std::make_unique<Mesh>(rnd, 30, 2.0f, 0.25f, 0.0f);
  Mesh ramp(rnd, 6, 1.5f, 0.05f, 0.35f);
  btBoxShape crateShape(btVector3(1.5f, 0.6f, 2.0f));
  btCollisionObject* roadObject = &add(road->shape.get(), randomPose(rnd, 0.05f));
  add(ramp.shape.get(), randomPose(rnd, 0.1f));
  btCollisionObject& crate = add(&crateShape, btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(4, 0.3f, -6)));

  btVector3 centre(0, 0, 0);
  float heading = 0.0f;
  int cutsBefore = 0;
  for (int round = 0; round < 600; ++round) {
    // Each change comes while the vehicle stands within its patches.
    const bool standing = round % 150 >= 147 || round % 150 <= 2;
    if (round == 150) {  // the road is nudged
      btTransform pose = roadObject->getWorldTransform();
      pose.setOrigin(pose.getOrigin() + btVector3(0.3f, 0.05f, -0.2f));
      pose.setRotation(pose.getRotation() * btQuaternion(btVector3(0, 1, 0), 0.05f));
      roadObject->setWorldTransform(pose);
      world.updateSingleAabb(roadObject);
    }
    if (round == 300) {  // the road is destroyed and another built where it lay, likely in memory too
      const btTransform pose = roadObject->getWorldTransform();
      remove(*roadObject);
      road.reset();
      road = std::make_unique<Mesh>(rnd, 30, 2.0f, 0.25f, 0.0f);
      roadObject = &add(road->shape.get(), pose);
      roadObject->setWorldTransform(pose);  // as many changes as the old one had: only its entry tells them apart
    }
    if (round == 450) {  // the same road object gets other triangles, likely where the old lay in memory
      roadObject->setCollisionShape(&crateShape);
      road.reset();
      road = std::make_unique<Mesh>(rnd, 30, 2.0f, 0.25f, 0.0f);
      roadObject->setCollisionShape(road->shape.get());
      world.updateSingleAabb(roadObject);
    }
    if (round == 200) cutsBefore = ground.cutCount();

    // The vehicle drives on, now and then jumping elsewhere.
    heading += rnd.range(-0.2f, 0.2f);
    if (!standing) centre += btVector3(std::sin(heading), 0, std::cos(heading)) * rnd.range(0.0f, 0.7f);
    if (round % 97 == 0 || centre.length() > 20.0f) centre = btVector3(rnd.range(-15.0f, 15.0f), 0, rnd.range(-15.0f, 15.0f));
    std::vector<std::pair<btVector3, btVector3>> rays;
    for (int w = 0; w < 6; ++w) {
      const btVector3 at = centre + btVector3(w % 2 ? 1.1f : -1.1f, rnd.range(0.2f, 2.5f), (w / 2 - 1) * 3.5f).rotate(btVector3(0, 1, 0), standing ? 0.0f : heading);
      btVector3 down(rnd.range(-0.4f, 0.4f), -1.0f, rnd.range(-0.4f, 0.4f));
      if (w == 5 && round % 3 == 0) down = btVector3(rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f));
      if (w == 4 && round % 5 == 0) down = btVector3(0, -1, 0);  // straight down, as most wheels cast
      rays.emplace_back(at, at + down.normalized() * rnd.range(1.0f, 3.5f));
    }
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (auto& [from, to] : rays) {
      lo.setMin(from);
      lo.setMin(to);
      hi.setMax(from);
      hi.setMax(to);
    }
    const btVector3 margin(0.25f, 0.25f, 0.25f);
    gather(lo - margin, hi + margin);
    for (std::size_t i = 0; i < near.size(); ++i) {
      if (near[i] == &crate) {
        ASSERT_EQ(patches[i], nullptr) << "a box has no triangles to cut";
      }
    }
    for (auto& [from, to] : rays) {
      expectSameHit(from, to, ("round " + std::to_string(round)).c_str());
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(hits, 2500) << "most wheel rays reach the ground";
  EXPECT_GT(throughPatches, 2500) << "and go through the patches";
  // Kept while the vehicle drives within the slack, cut anew as it leaves it
  // and after each change.
  EXPECT_GT(ground.cutCount() - cutsBefore, 20);
  EXPECT_LT(ground.cutCount(), 300);
  EXPECT_LE(ground.patchCount(), 2);
}

TEST_F(WheelGroundTest, ARayBeyondThePatchIsLeftToTheCaller) {
  Random rnd(9);
  Mesh road(rnd, 40, 2.0f, 0.1f, 0.0f);
  btCollisionObject& o = add(road.shape.get(), btTransform::getIdentity());
  const btVector3 lo(-2, -1, -2), hi(2, 1, 2);
  const WheelGround::Patch* patch = ground.cover(o, lo, hi);
  ASSERT_NE(patch, nullptr);
  EXPECT_LT(WheelGround::leafCount(*patch), 200) << "only the triangles round the area, of 3,200";
  EXPECT_GT(WheelGround::leafCount(*patch), 8);

  Closest inside(btVector3(0, 1, 0), btVector3(0, -1, 0));
  EXPECT_TRUE(WheelGround::rayTest(*patch, inside.m_rayFromWorld, inside.m_rayToWorld, inside));
  EXPECT_TRUE(inside.hasHit());
  Closest far(btVector3(30, 1, 30), btVector3(30, -1, 30));
  EXPECT_FALSE(WheelGround::rayTest(*patch, far.m_rayFromWorld, far.m_rayToWorld, far));
  EXPECT_FALSE(far.hasHit()) << "nothing reported from a ray the patch does not hold";

  EXPECT_EQ(ground.cover(o, lo, hi), patch) << "kept while the area stays inside";
  EXPECT_EQ(ground.cutCount(), 1);
  ground.sweep();
  ground.sweep();
  EXPECT_EQ(ground.patchCount(), 0) << "an object no longer under the wheels is forgotten";
}

}  // namespace
}  // namespace lh::test
