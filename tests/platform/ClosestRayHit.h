#pragma once
// A closest-hit ray callback that also keeps which part of the shape was hit:
// a compound's child or a mesh's triangle (Bullet reports both as the
// triangle index), -1 for a hit on a shape with no parts, -2 before any hit.
#include <btBulletCollisionCommon.h>

namespace lh::test {

struct ClosestRayHit final : btCollisionWorld::ClosestRayResultCallback {
  ClosestRayHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  int part = -2;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

}  // namespace lh::test
