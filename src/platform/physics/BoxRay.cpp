#include "platform/physics/BoxRay.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <utility>

namespace lh::physics_detail {

namespace {

// Where the ray from `from` to `to` enters the box, as a fraction of the ray
// and the entry face's normal, in the box's frame `pose`. False for a miss, a
// ray that starts inside, or an entry no nearer than `closest`.
bool enter(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
           btScalar closest, btScalar& fraction, btVector3& normal) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 s = pose.invXform(from), d = pose.invXform(to) - s;
  btScalar tIn = -BT_LARGE_FLOAT, tOut = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == btScalar(0)) {
      // Parallel to the faces of this axis: inside their slab or never.
      if (s[i] < -half[i] || s[i] > half[i]) return false;
      continue;
    }
    const btScalar inv = btScalar(1) / d[i];
    btScalar t0 = (-half[i] - s[i]) * inv, t1 = (half[i] - s[i]) * inv;
    const btScalar entrySide = d[i] > 0 ? btScalar(-1) : btScalar(1);
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tIn) {
      tIn = t0;
      axis = i;
      side = entrySide;
    }
    if (t1 < tOut) tOut = t1;
    if (tIn > tOut) return false;
  }
  if (axis < 0 || tIn < 0 || tIn > 1 || tIn >= closest) return false;
  fraction = tIn;
  btVector3 local(0, 0, 0);
  local[axis] = side;
  normal = pose.getBasis() * local;
  return true;
}

}  // namespace

bool boxRayTest(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& result) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape || (result.m_flags & btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest)) return false;
  const btTransform& pose = object.getWorldTransform();
  btScalar fraction = 0;
  btVector3 normal;
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    if (enter(*static_cast<const btBoxShape*>(shape), pose, from, to, result.m_closestHitFraction, fraction, normal)) {
      btCollisionWorld::LocalRayResult hit(&object, nullptr, normal, fraction);
      result.addSingleResult(hit, true);
    }
    return true;
  }
  if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
  const auto& compound = *static_cast<const btCompoundShape*>(shape);
  const int n = compound.getNumChildShapes();
  for (int i = 0; i < n; ++i)
    if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  for (int i = 0; i < n; ++i) {
    const btTransform child = pose * compound.getChildTransform(i);
    const auto& box = *static_cast<const btBoxShape*>(compound.getChildShape(i));
    if (!enter(box, child, from, to, result.m_closestHitFraction, fraction, normal)) continue;
    // As Bullet names a compound's child: no part, the child as the triangle.
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = i;
    btCollisionWorld::LocalRayResult hit(&object, &info, normal, fraction);
    result.addSingleResult(hit, true);
  }
  return true;
}

}  // namespace lh::physics_detail
