#pragma once
// A wheel ray against a box, or against a body built of boxes (ramps, lift
// decks, platforms, kerbs). Bullet's ray test treats a box as any convex
// shape and closes in on it by iteration, which is most of a wheel ray's cost
// on such ground; here the ray meets the box's faces directly, in the box's
// own frame. The result is what btCollisionWorld::rayTestSingle reports, but
// exact: the entry point and the entry face's normal rather than an estimate
// within the iteration's tolerance (under a millimetre along the ray, a few
// thousandths in the normal's direction).
#include <btBulletCollisionCommon.h>

namespace lh::physics_detail {

// As btCollisionWorld::rayTestSingle for an object whose shape is a box or a
// compound of boxes: the closest face the ray enters, nothing for a ray that
// starts inside (Bullet's iteration never leaves a point inside a convex
// shape), a compound's child named as the hit's triangle index. False, with
// nothing reported, for any other shape.
bool boxRayTest(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& result);

}  // namespace lh::physics_detail
