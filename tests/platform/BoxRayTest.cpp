#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "platform/ClosestRayHit.h"
#include "platform/physics/BoxRay.h"

namespace lh::test {
namespace {

using physics_detail::boxRayTest;

using Closest = ClosestRayHit;

btQuaternion randomTurn(Random& rnd) {
  btQuaternion q(rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f));
  return q.length2() < 1e-4f ? btQuaternion::getIdentity() : q.normalized();
}

// One body: a lone box or a compound of boxes, built three times over, as
// given and with every face moved in and out by `kClear`. A ray whose
// outcome (hit or not) is the same on all three passes no nearer than that
// to an edge or corner, where Bullet's iteration may decide either way: it
// stops once the ray comes within a centimetre of the shape and calls that a
// hit.
struct Body {
  static constexpr float kClear = 0.02f;
  std::vector<std::unique_ptr<btBoxShape>> boxes;
  std::vector<std::unique_ptr<btCompoundShape>> compounds;
  btCollisionObject object[3];
  int children = 1;

  Body(Random& rnd, bool compound) {
    const btTransform pose(randomTurn(rnd), btVector3(rnd.range(-2.0f, 2.0f), rnd.range(-1.0f, 1.0f), rnd.range(-2.0f, 2.0f)));
    children = compound ? rnd.range(1, 4) : 1;
    std::vector<btVector3> halves;
    std::vector<btTransform> places;
    for (int i = 0; i < children; ++i) {
      halves.emplace_back(rnd.range(0.1f, 2.5f), rnd.range(0.05f, 1.0f), rnd.range(0.1f, 3.0f));
      places.emplace_back(rnd.value() < 0.5f ? btQuaternion::getIdentity() : randomTurn(rnd),
                          btVector3(rnd.range(-3.0f, 3.0f), rnd.range(-0.5f, 0.5f), rnd.range(-3.0f, 3.0f)));
    }
    const btVector3 scaling = rnd.value() < 0.5f ? btVector3(1, 1, 1)
                                                 : btVector3(rnd.range(0.5f, 2.0f), rnd.range(0.5f, 2.0f), rnd.range(0.5f, 2.0f));
    const float margin = rnd.value() < 0.5f ? 0.04f : rnd.range(0.0f, 0.05f);
    for (int k = 0; k < 3; ++k) {
      const float grow = k == 0 ? 0.0f : (k == 1 ? -kClear : kClear);
      btCompoundShape* parent = nullptr;
      if (compound) parent = compounds.emplace_back(std::make_unique<btCompoundShape>()).get();
      for (int i = 0; i < children; ++i) {
        auto& box = *boxes.emplace_back(std::make_unique<btBoxShape>(halves[i]));
        box.setMargin(margin);
        // Scaled, then moved in or out by the clearance in the box's own size.
        if (!compound) box.setLocalScaling(scaling);
        const btVector3 full = box.getHalfExtentsWithMargin();
        box.setImplicitShapeDimensions(full + btVector3(grow, grow, grow) - btVector3(margin, margin, margin));
        if (parent) parent->addChildShape(places[i], &box);
      }
      object[k].setCollisionShape(parent ? static_cast<btCollisionShape*>(parent) : boxes.back().get());
      object[k].setWorldTransform(pose);
    }
  }
};

// How far a point lies outside a body's box (or its child's); negative, how
// deep, inside.
float distanceToBody(const btCollisionObject& o, int child, const btVector3& p) {
  const btCollisionShape* shape = o.getCollisionShape();
  btTransform pose = o.getWorldTransform();
  if (child >= 0) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    pose = pose * compound->getChildTransform(child);
    shape = compound->getChildShape(child);
  }
  const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
  const btVector3 local = pose.invXform(p);
  btVector3 out(0, 0, 0);
  float depth = BT_LARGE_FLOAT;
  for (int i = 0; i < 3; ++i) {
    out[i] = std::max(std::fabs(local[i]) - half[i], btScalar(0));
    depth = std::min(depth, half[i] - std::fabs(local[i]));
  }
  return out.length2() > 0 ? out.length() : -depth;
}

struct Outcome {
  Closest closest;
  bool handled;
};

Outcome exact(const btCollisionObject& o, const btVector3& from, const btVector3& to) {
  Outcome r{Closest(from, to), false};
  r.handled = boxRayTest(o, from, to, r.closest);
  return r;
}

// Rays of every kind against boxes of every pose, Bullet's own ray test
// beside: the same outcome away from edges, and the same hit within its
// iteration's tolerance.
TEST(BoxRayTest, AgreesWithBulletsRayTestOnBoxesAndBodiesOfBoxes) {
  Random rnd(11);
  int hits = 0, clearMisses = 0, inside = 0, parallel = 0, childHits = 0, unclear = 0;
  float worstOff = 0, worstAlong = 0, worstAlongSteep = 0;
  int otherChild = 0, stray = 0, steep = 0, upright = 0;
  for (int body = 0; body < 400; ++body) {
    const bool compound = body % 2 == 1;
    Body b(rnd, compound);
    for (int ray = 0; ray < 30; ++ray) {
      btVector3 from(rnd.range(-6.0f, 6.0f), rnd.range(-3.0f, 4.0f), rnd.range(-6.0f, 6.0f));
      btVector3 to;
      const int kind = ray % 5;
      if (kind == 0) {  // a wheel's ray, straight down
        to = from - btVector3(0, rnd.range(0.5f, 6.0f), 0);
      } else if (kind == 1) {  // from inside the box's space, anywhere
        from = b.object[0].getWorldTransform()(btVector3(rnd.range(-1.0f, 1.0f), rnd.range(-0.3f, 0.3f), rnd.range(-1.0f, 1.0f)));
        to = from + btVector3(rnd.range(-5.0f, 5.0f), rnd.range(-5.0f, 5.0f), rnd.range(-5.0f, 5.0f));
      } else if (kind == 2) {  // along one of the box's own axes
        const btMatrix3x3& basis = b.object[0].getWorldTransform().getBasis();
        to = from + basis.getColumn(rnd.range(0, 2)) * rnd.range(-8.0f, 8.0f);
        ++parallel;
      } else {  // anywhere through the box's space
        const btVector3 aim = b.object[0].getWorldTransform().getOrigin() +
                              btVector3(rnd.range(-3.0f, 3.0f), rnd.range(-1.5f, 1.5f), rnd.range(-3.0f, 3.0f));
        to = from + (aim - from) * rnd.range(0.3f, 2.0f);
      }
      Outcome mine = exact(b.object[0], from, to), in = exact(b.object[1], from, to), out = exact(b.object[2], from, to);
      ASSERT_TRUE(mine.handled && in.handled && out.handled);
      Closest bullet(from, to);
      const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
      btCollisionWorld::rayTestSingle(fromT, toT, &b.object[0], b.object[0].getCollisionShape(),
                                      b.object[0].getWorldTransform(), bullet);
      // Bullet also passes over a box the ray starts within a centimetre of.
      bool clear = mine.closest.hasHit() == in.closest.hasHit() && mine.closest.hasHit() == out.closest.hasHit();
      for (int child = compound ? 0 : -1; child < (compound ? b.children : 0); ++child)
        if (std::fabs(distanceToBody(b.object[0], child, from)) < Body::kClear) clear = false;
      if (!clear) {
        ++unclear;
        continue;
      }
      const Closest& m = mine.closest;
      // Now and then Bullet's iteration meets a flat simplex and gives up,
      // calling wherever it stands a hit: no fault of ours to match.
      if (bullet.hasHit() && distanceToBody(b.object[0], bullet.part, bullet.m_hitPointWorld) > 0.0101f) {
        ++stray;
        continue;
      }
      ASSERT_EQ(m.hasHit(), bullet.hasHit()) << "body " << body << " ray " << ray;
      if (!compound && distanceToBody(b.object[0], -1, from) < 0) {
        // From inside a box neither reports anything.
        ASSERT_FALSE(m.hasHit()) << "body " << body << " ray " << ray;
        ++inside;
      }
      if (!m.hasHit()) {
        ++clearMisses;
        continue;
      }
      ++hits;
      if (compound) ++childHits;
      // Bullet stops short of the face, by up to a centimetre from the box
      // (more along a ray that meets the face at a slant), never beyond it.
      // Where two children's entries lie that close either may come first;
      // elsewhere both name the same child.
      const float length = (to - from).length();
      EXPECT_LE(bullet.m_closestHitFraction, m.m_closestHitFraction + 1e-5f) << "body " << body << " ray " << ray;
      const float off = distanceToBody(b.object[0], bullet.part, bullet.m_hitPointWorld);
      worstOff = std::max(worstOff, off);
      if (m.part != bullet.part) {
        ++otherChild;
        continue;
      }
      const btVector3 dir = (to - from) / length;
      const float slant = -m.m_hitNormalWorld.dot(dir);
      EXPECT_GT(slant, 0.0f);
      // Bullet's normal is its last separating direction, which near an edge
      // leans towards the neighbouring face.
      const float lean = (m.m_hitNormalWorld - bullet.m_hitNormalWorld.normalized()).length();
      const float along = (m.m_closestHitFraction - bullet.m_closestHitFraction) * length;
      worstAlong = std::max(worstAlong, along);
      if (slant > 0.3f) {
        worstAlongSteep = std::max(worstAlongSteep, along);
        ++steep;
        if (lean < 0.01f) ++upright;
      }
      EXPECT_NEAR(m.m_hitNormalWorld.length(), 1.0f, 1e-5f);
      EXPECT_LT(m.m_hitNormalWorld.dot(to - from), 0.0f);
    }
  }
  // Every kind of case was met, and clear ones were most.
  EXPECT_GT(hits, 1200);
  EXPECT_GT(childHits, 500);
  EXPECT_GT(clearMisses, 3000);
  EXPECT_GT(inside, 200);
  EXPECT_GT(parallel, 1000);
  EXPECT_LT(unclear, (hits + clearMisses) / 20);
  // Bullet's own strays, the other child of two entries a centimetre apart,
  // and a normal leaning by more than a hundredth are the exception.
  EXPECT_LT(stray, hits / 50);
  EXPECT_LT(otherChild, hits / 100);
  EXPECT_GT(upright, steep * 85 / 100);
  // Bullet's hit lies within a centimetre of the box, before the entry:
  // under 3.4 cm along a ray that meets the face at a slant of 0.3 or more.
  EXPECT_LT(worstAlongSteep, 0.034f);
  std::printf("Bullet's strays %d of %d hits, %d clear misses, %d starts inside, %d near edges, other child %d; "
              "Bullet short of the face by up to %.4f m (%.4f m along the ray, %.4f m where steep), "
              "%d of %d steep normals within 0.01\n",
              stray, hits, clearMisses, inside, unclear, otherChild, worstOff, worstAlong, worstAlongSteep, upright, steep);
}

// The faces themselves: a ray straight down onto a turned, scaled box meets
// its top where the box's pose and size put it, with the top's normal; a ray
// beside it, alongside a face, misses; shapes that are not boxes are left to
// the caller.
TEST(BoxRayTest, MeetsTheEntryFaceAndLeavesOtherShapes) {
  btBoxShape box(btVector3(1.0f, 0.5f, 2.0f));
  box.setLocalScaling(btVector3(2.0f, 1.0f, 1.0f));
  btCollisionObject o;
  o.setCollisionShape(&box);
  const btQuaternion turn(btVector3(0, 1, 0), 0.5f);
  o.setWorldTransform(btTransform(turn, btVector3(3, 1, 0)));
  const btVector3 top = o.getWorldTransform()(btVector3(1.9f, 0.5f, 0));
  {
    Closest hit(top + btVector3(0, 2, 0), top - btVector3(0, 2, 0));
    ASSERT_TRUE(boxRayTest(o, hit.m_rayFromWorld, hit.m_rayToWorld, hit));
    ASSERT_TRUE(hit.hasHit());
    EXPECT_NEAR(hit.m_closestHitFraction, 0.5f, 1e-6f);
    EXPECT_NEAR(hit.m_hitNormalWorld.y(), 1.0f, 1e-6f);
    EXPECT_EQ(hit.part, -1);
  }
  {
    const btVector3 beside = o.getWorldTransform()(btVector3(2.1f, 0.0f, -3.0f));
    Closest miss(beside, beside + quatRotate(turn, btVector3(0, 0, 6)));
    ASSERT_TRUE(boxRayTest(o, miss.m_rayFromWorld, miss.m_rayToWorld, miss));
    EXPECT_FALSE(miss.hasHit());
  }
  {
    // A nearer hit already found is kept.
    Closest nearer(top + btVector3(0, 2, 0), top - btVector3(0, 2, 0));
    nearer.m_closestHitFraction = 0.25f;
    boxRayTest(o, nearer.m_rayFromWorld, nearer.m_rayToWorld, nearer);
    EXPECT_FALSE(nearer.hasHit());
  }
  btSphereShape ball(1.0f);
  btCompoundShape mixed;
  mixed.addChildShape(btTransform::getIdentity(), &box);
  mixed.addChildShape(btTransform::getIdentity(), &ball);
  for (btCollisionShape* shape : {static_cast<btCollisionShape*>(&ball), static_cast<btCollisionShape*>(&mixed)}) {
    o.setCollisionShape(shape);
    Closest left(top + btVector3(0, 2, 0), top - btVector3(0, 2, 0));
    EXPECT_FALSE(boxRayTest(o, left.m_rayFromWorld, left.m_rayToWorld, left));
    EXPECT_FALSE(left.hasHit());
  }
}

}  // namespace
}  // namespace lh::test
