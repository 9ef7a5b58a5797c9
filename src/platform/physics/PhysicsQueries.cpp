// Ray casts and the layer collision matrix.
#include "platform/physics/PhysicsWorldImpl.h"

namespace lh {

bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // Static and kinematic shapes never push each other, and their meetings
  // send no collision message; triggers are tested apart.
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  auto layer = [](const btCollisionObject* o) {
    const Owner* ow = ownerOf(o);
    if (!ow) return -1;
    if (ow->kind == OwnerKind::Body) return static_cast<BodyRec*>(ow->rec)->rb->gameObject().layer();
    return static_cast<ColliderRec*>(ow->rec)->collider->gameObject().layer();
  };
  const int la = layer(a), lb = layer(b);
  if (la < 0 || lb < 0) return true;
  return (matrix_[static_cast<std::size_t>(la)] >> lb) & 1u;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::error("ignoreLayerCollision: layers are 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  auto set = [&](int x, int y) {
    auto& row = impl_->layerMatrix[static_cast<std::size_t>(x)];
    row = ignore ? row & ~(1u << y) : row | (1u << y);
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const { return !impl_->layersMeet(a, b); }

std::vector<HitchJoint*> PhysicsWorld::hitchesTo(const Rigidbody& body) const {
  std::vector<HitchJoint*> out;
  for (const auto& j : impl_->joints)
    if (j->joint && j->joint->connectedBody.get() == &body) out.push_back(j->joint);
  return out;
}

// --- ray casts --------------------------------------------------------------------

PhysicsWorld::QueryBatch::QueryBatch(PhysicsWorld& world) : world_(world) {
  if (world_.impl_->queryBatches++ == 0) world_.impl_->batchSynced = false;
}

PhysicsWorld::QueryBatch::~QueryBatch() { --world_.impl_->queryBatches; }

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers,
                                                const Rigidbody* ignoreBody) {
  const float len = glm::length(direction);
  if (len < 1e-8f || !(maxDistance > 0.0f)) return std::nullopt;
  if (impl_->queryBatches == 0 || !impl_->batchSynced) {
    impl_->sync(false);
    impl_->readTransforms();
    impl_->batchSynced = impl_->queryBatches > 0;
  }
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1.0e6f;
  const Vec3 dir = direction / len;
  const btVector3 from = bt(origin), to = bt(origin + dir * reach);
  RayFilter cb(from, to);
  cb.layerMask = layerMask;
  cb.hitTriggers = hitTriggers;
  if (ignoreBody && ignoreBody->rec_) cb.ignoreBody = ignoreBody->rec_;
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit() || !cb.hit) return std::nullopt;
  RaycastHit hit;
  hit.collider = cb.hit->collider;
  hit.rigidbody = cb.hit->body ? cb.hit->body->rb : nullptr;
  hit.point = lhv(cb.m_hitPointWorld);
  hit.normal = glm::normalize(lhv(cb.m_hitNormalWorld));
  hit.distance = cb.m_closestHitFraction * reach;
  return hit;
}

}  // namespace lh
