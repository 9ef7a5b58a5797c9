/*
 * Answers rays against triangle meshes from small cuts of their bounding trees, kept from call to
 * call, with hits reported as Bullet's own ray test would report them. The caller first asks cover
 * for the patch of an object and a world box, then passes that patch to rayTest for rays inside
 * the box. A patch is cut again when its object changed or the box leaves the area cut. Calling
 * sweep drops the patches no cover call asked for since the previous sweep, so a patch pointer
 * must not be kept across it.
 */
#include "platform/physics/WheelGround.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace lh::physics_detail {

// Triangle corners are copied in, already scaled, so a ray never goes back to the mesh's vertex
// arrays. The object, shape and tree are borrowed pointers.
struct WheelGround::Patch {
  struct Leaf {
    btVector3 triangle[3];
    btVector3 bounds[2];  // the leaf's box as the tree unpacks it
    unsigned short qMin[3], qMax[3];
    int part, index;
  };

  // What the cut was made of: all must still hold for it to be used.
  const btCollisionObject* object = nullptr;
  // Tells apart two objects that had the same address one after the other, which the pointer alone
  // cannot.
  int entry = 0;     // the object's broadphase entry
  int revision = 0;  // the object's count of changes (shape, pose)
  const btCollisionShape* shape = nullptr;
  const btQuantizedBvh* tree = nullptr;
  btVector3 scaling{1, 1, 1};
  btTransform pose = btTransform::getIdentity();
  btTransform toLocal = btTransform::getIdentity();
  btVector3 lo{0, 0, 0}, hi{0, 0, 0};  // the cut, in the mesh's space
  std::vector<Leaf> leaves;            // in the tree's order
  // Set by cover, cleared by sweep.
  bool wanted = false;
};

namespace {

// A hit on a patch reported as the world's ray test reports one on a mesh.
struct PatchRayCallback final : btTriangleRaycastCallback {
  PatchRayCallback(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& r,
                   const btCollisionObject* o, const btTransform& pose)
      : btTriangleRaycastCallback(from, to, r.m_flags), result(r), object(o), basis(pose.getBasis()) {}

  // The returned fraction becomes the limit for the triangles that follow, so farther ones are no
  // longer reported. The normal is turned to world space here, hence the true passed on.
  btScalar reportHit(const btVector3& normalLocal, btScalar fraction, int part, int index) override {
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = part;
    info.m_triangleIndex = index;
    const btVector3 normalWorld = basis * normalLocal;
    btCollisionWorld::LocalRayResult hit(object, &info, normalWorld, fraction);
    return result.addSingleResult(hit, true);
  }

  btCollisionWorld::RayResultCallback& result;
  const btCollisionObject* object;
  btMatrix3x3 basis;
};

// The box round a world box seen from a mesh's space, a millimetre wider for
// the rounding of the turn.
void localBox(const btTransform& toLocal, const btVector3& lo, const btVector3& hi, btVector3& outLo, btVector3& outHi) {
  // The result encloses the turned box, so it can only grow: a square 2 m wide turned by 45° about
  // its normal needs about 2.83 m.
  btTransformAabb(lo, hi, 0.001f, toLocal, outLo, outHi);
}

bool within(const btVector3& lo, const btVector3& hi, const btVector3& outerLo, const btVector3& outerHi) {
  return lo.x() >= outerLo.x() && lo.y() >= outerLo.y() && lo.z() >= outerLo.z() && hi.x() <= outerHi.x() &&
         hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
}

}  // namespace

// Defined here, where Patch is complete, because the owning pointers in patches_ need its
// destructor.
WheelGround::WheelGround() = default;
WheelGround::~WheelGround() = default;

int WheelGround::leafCount(const Patch& patch) { return static_cast<int>(patch.leaves.size()); }

const WheelGround::Patch* WheelGround::cover(const btCollisionObject& object, const btVector3& lo, const btVector3& hi) {
  const btCollisionShape* shape = object.getCollisionShape();
  const btBroadphaseProxy* entry = object.getBroadphaseHandle();
  // The shape type is checked before the cast below relies on it. Null means that no patch can
  // serve this object.
  if (!shape || !entry || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
  auto* mesh = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(shape));
  btOptimizedBvh* tree = mesh->getOptimizedBvh();
  if (!tree || !tree->isQuantized() || tree->getQuantizedNodeArray().size() == 0) return nullptr;

  auto it = std::find_if(patches_.begin(), patches_.end(), [&](const auto& p) { return p->object == &object; });
  if (it == patches_.end()) {
    // Each patch is allocated on its own, so pointers handed out earlier stay good when the vector
    // grows.
    patches_.push_back(std::make_unique<Patch>());
    it = patches_.end() - 1;
  }
  Patch& p = **it;
  p.wanted = true;
  const btTransform& pose = object.getWorldTransform();
  const bool same = p.object == &object && p.entry == entry->m_uniqueId &&
                    p.revision == object.getUpdateRevisionInternal() && p.shape == shape && p.tree == tree &&
                    p.scaling == mesh->getMeshInterface()->getScaling() && p.pose == pose;
  // An unchanged object is not enough: the box asked for must also lie inside the cut, or rays
  // could miss triangles left out of it.
  if (same) {
    btVector3 areaLo, areaHi;
    localBox(p.toLocal, lo, hi, areaLo, areaHi);
    if (within(areaLo, areaHi, p.lo, p.hi)) return &p;
  }
  p.object = &object;
  p.entry = entry->m_uniqueId;
  p.revision = object.getUpdateRevisionInternal();
  p.shape = shape;
  p.tree = tree;
  p.scaling = mesh->getMeshInterface()->getScaling();
  p.pose = pose;
  // Must be set before cut, which uses it to bring the box into mesh space.
  p.toLocal = pose.inverse();
  cut(p, lo, hi);
  return &p;
}

void WheelGround::cut(Patch& p, const btVector3& lo, const btVector3& hi) {
  ++cuts_;
  localBox(p.toLocal, lo, hi, p.lo, p.hi);
  const btVector3 slack(kSlack, kSlack, kSlack);
  // The slack lets the box asked for drift by up to kSlack along each mesh axis before a new cut
  // is needed.
  p.lo -= slack;
  p.hi += slack;
  p.leaves.clear();
  auto& tree = const_cast<btQuantizedBvh&>(*p.tree);
  unsigned short qLo[3], qHi[3];
  // The low corner rounds down and the high corner up, so quantizing loses no leaf at the edge.
  tree.quantizeWithClamp(qLo, p.lo, 0);
  tree.quantizeWithClamp(qHi, p.hi, 1);
  const auto& nodes = tree.getQuantizedNodeArray();
  // The root's escape index is the size of the whole tree.
  const int end = nodes[0].isLeafNode() ? 1 : std::min(nodes[0].getEscapeIndex(), nodes.size());
  const auto* mesh = static_cast<const btBvhTriangleMeshShape*>(p.shape)->getMeshInterface();
  const btVector3& scale = mesh->getScaling();
  for (int i = 0; i < end;) {
    const btQuantizedBvhNode& n = nodes[i];
    const bool overlap = testQuantizedAabbAgainstQuantizedAabb(qLo, qHi, n.m_quantizedAabbMin, n.m_quantizedAabbMax);
    if (!n.isLeafNode()) {
      // Nodes lie parent first, so the next index is the first child, and the escape index skips a
      // whole subtree: a missed node at 10 with escape index 7 leads to 17.
      i += overlap ? 1 : n.getEscapeIndex();
      continue;
    }
    ++i;
    if (!overlap) continue;
    Patch::Leaf& leaf = p.leaves.emplace_back();
    leaf.part = n.getPartId();
    leaf.index = n.getTriangleIndex();
    std::copy(n.m_quantizedAabbMin, n.m_quantizedAabbMin + 3, leaf.qMin);
    std::copy(n.m_quantizedAabbMax, n.m_quantizedAabbMax + 3, leaf.qMax);
    leaf.bounds[0] = tree.unQuantize(n.m_quantizedAabbMin);
    leaf.bounds[1] = tree.unQuantize(n.m_quantizedAabbMax);
    // The corners as the tree's ray walk reads them.
    const unsigned char *vertices = nullptr, *indices = nullptr;
    int vertexCount = 0, stride = 0, indexStride = 0, faces = 0;
    PHY_ScalarType vertexType{}, indexType{};
    mesh->getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, stride, &indices, indexStride, faces,
                                           indexType, leaf.part);
    // Strides are in bytes: with an index stride of 12, triangle 5 starts at byte 60.
    const auto* face = reinterpret_cast<const unsigned int*>(indices + leaf.index * indexStride);
    for (int j = 2; j >= 0; --j) {
      const int k = indexType == PHY_SHORT ? reinterpret_cast<const unsigned short*>(face)[j] : static_cast<int>(face[j]);
      if (vertexType == PHY_FLOAT) {
        const auto* v = reinterpret_cast<const float*>(vertices + k * stride);
        leaf.triangle[j] = btVector3(v[0] * scale.getX(), v[1] * scale.getY(), v[2] * scale.getZ());
      } else {
        const auto* v = reinterpret_cast<const double*>(vertices + k * stride);
        leaf.triangle[j] = btVector3(btScalar(v[0]) * scale.getX(), btScalar(v[1]) * scale.getY(),
                                     btScalar(v[2]) * scale.getZ());
      }
    }
    mesh->unLockReadOnlyVertexBase(leaf.part);
  }
}

void WheelGround::sweep() {
  // Erasing comes before clearing the marks; the other way round every patch would go. A patch
  // asked for once survives the next sweep and goes at the one after.
  std::erase_if(patches_, [](const auto& p) { return !p->wanted; });
  for (auto& p : patches_) p->wanted = false;
}

// False means the ray leaves the cut and the result is untouched, so this patch cannot answer it.
// True means it was tested in full, even if nothing was hit.
bool WheelGround::rayTest(const Patch& p, const btVector3& from, const btVector3& to,
                          btCollisionWorld::RayResultCallback& result) {
  const btVector3 source = p.toLocal * from, target = p.toLocal * to;
  btVector3 rayLo = source, rayHi = source;
  rayLo.setMin(target);
  rayHi.setMax(target);
  if (!within(rayLo, rayHi, p.lo, p.hi)) return false;

  // The tree walk's set-up for a ray, step for step.
  btVector3 direction = target - source;
  direction.normalize();
  // The length of the ray: from (0, 2, 0) to (0, -1, 0) the direction is (0, -1, 0) and this is 3.
  const btScalar lambdaMax = direction.dot(target - source);
  // From here on direction holds reciprocals, with a huge value in place of a division by zero.
  for (int i = 0; i < 3; ++i) direction[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
  const unsigned int sign[3] = {direction[0] < 0.0, direction[1] < 0.0, direction[2] < 0.0};
  unsigned short qLo[3], qHi[3];
  p.tree->quantizeWithClamp(qLo, rayLo, 0);
  p.tree->quantizeWithClamp(qHi, rayHi, 1);

  PatchRayCallback triangles(source, target, result, p.object, p.pose);
  // Starts from the closest hit the caller already has, so only nearer triangles are reported.
  triangles.m_hitFraction = result.m_closestHitFraction;
  for (const Patch::Leaf& leaf : p.leaves) {
    // A leaf the walk reaches passes these two tests, and so do its
    // ancestors, whose boxes hold its box.
    if (!testQuantizedAabbAgainstQuantizedAabb(qLo, qHi, leaf.qMin, leaf.qMax)) continue;
    btScalar param = 1.0;
    if (!btRayAabb2(source, direction, sign, leaf.bounds, param, 0.0f, lambdaMax)) continue;
    // A copy, since processTriangle takes corners it may write to and the patch is const.
    btVector3 corners[3] = {leaf.triangle[0], leaf.triangle[1], leaf.triangle[2]};
    triangles.processTriangle(corners, leaf.part, leaf.index);
  }
  return true;
}

}  // namespace lh::physics_detail
