#pragma once
// The triangles of the static meshes under a vehicle's wheels. A wheel ray
// into a road mesh would walk the mesh's whole tree every step; instead the
// few leaves under the wheels are cut out once and kept while the wheels stay
// inside a box a little larger than their area. Each ray then tests just
// those leaves, in the tree's order and with the tree's own box tests, and
// hands the survivors to Bullet's triangle test: it meets the same triangle
// at the same point with the same normal as the full walk, to the bit, so
// trajectories do not move.
//
// A patch names its object only to be compared with the live objects of the
// step; it is cut anew when the object's pose, shape, tree, count of changes
// or broadphase entry differ from the cut's (a replaced object always has a
// new entry; a mesh is never edited in place, a changed collider is built
// anew), so a stale patch is never cast into.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace lh::physics_detail {

class WheelGround {
 public:
  // How far a cut reaches beyond the wheels' area, in metres: wider means
  // fewer cuts as the vehicle drives, narrower fewer leaves per ray.
  static constexpr float kSlack = 2.0f;

  struct Patch;

  WheelGround();
  ~WheelGround();
  WheelGround(const WheelGround&) = delete;
  WheelGround& operator=(const WheelGround&) = delete;

  // The patch of a mesh object that covers the world box [lo, hi], cut anew
  // when needed; null for an object that is no quantized triangle mesh.
  const Patch* cover(const btCollisionObject& object, const btVector3& lo, const btVector3& hi);
  // Drops the patches no cover() asked for since the last sweep.
  void sweep();

  // As btCollisionWorld::rayTestSingle on the patch's object. False, with
  // nothing reported, when the ray reaches outside the patch.
  static bool rayTest(const Patch& patch, const btVector3& from, const btVector3& to,
                      btCollisionWorld::RayResultCallback& result);

  // For tests and diagnostics.
  int patchCount() const { return static_cast<int>(patches_.size()); }
  int cutCount() const { return cuts_; }
  static int leafCount(const Patch& patch);

 private:
  void cut(Patch& p, const btVector3& lo, const btVector3& hi);

  std::vector<std::unique_ptr<Patch>> patches_;
  int cuts_ = 0;
};

}  // namespace lh::physics_detail
