// Ray casts and the layer collision matrix.
#include "platform/physics/PhysicsWorldImpl.h"

namespace lh {

namespace {

// A body's whole shape goes by the layer of the body's object.
int layerOf(const btCollisionObject* o) {
  const Owner* ow = ownerOf(o);
  if (!ow) return -1;
  if (ow->kind == OwnerKind::Body) return static_cast<BodyRec*>(ow->rec)->rb->gameObject().layer();
  return static_cast<ColliderRec*>(ow->rec)->collider->gameObject().layer();
}

bool meet(const btCollisionObject* a, const btCollisionObject* b, const std::array<std::uint32_t, 32>& matrix) {
  // Static and kinematic shapes never push each other, and their meetings
  // send no collision message; triggers are tested apart.
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
  const int la = layerOf(a), lb = layerOf(b);
  if (la < 0 || lb < 0) return true;
  return (matrix[static_cast<std::size_t>(la)] >> lb) & 1u;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  return meet(static_cast<const btCollisionObject*>(a->m_clientObject),
              static_cast<const btCollisionObject*>(b->m_clientObject), matrix_);
}

bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // The pair filter turned away what the rules kept apart when the pair was
  // made; this holds for a pair made before the rules changed, until the
  // next step refreshes the pairs.
  return meet(a, b, matrix_) && btCollisionDispatcher::needsCollision(a, b);
}

// Brings the pairs in line with the layer rules after they changed: the pairs
// they now keep apart go (and the contacts with them, which would otherwise
// keep pushing), and those they now let meet are made. Every pair that can
// matter has a dynamic body on one side, so asking for each dynamic body's
// box makes them all.
void PhysicsWorld::Impl::refreshPairs() {
  pairsStale = false;
  btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
  std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> gone;
  const btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i)
    if (!pairFilter.needBroadphaseCollision(pairs[i].m_pProxy0, pairs[i].m_pProxy1))
      gone.emplace_back(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
  for (const auto& [a, b] : gone) cache->removeOverlappingPair(a, b, &dispatcher);

  struct Pairing final : btBroadphaseAabbCallback {
    btOverlappingPairCache* cache = nullptr;
    btBroadphaseProxy* own = nullptr;
    bool process(const btBroadphaseProxy* other) override {
      // Making a pair that exists finds it; the filter turns away the rest.
      if (other != own) cache->addOverlappingPair(own, const_cast<btBroadphaseProxy*>(other));
      return true;
    }
  } pairing;
  pairing.cache = cache;
  for (auto& b : bodies) {
    if (!b->body || !b->inWorld || b->isKinematic) continue;
    auto* proxy = static_cast<btDbvtProxy*>(b->body->getBroadphaseHandle());
    if (!proxy || !proxy->leaf) continue;
    pairing.own = proxy;
    // The broadphase pairs two proxies whose tree boxes overlap; so does this.
    broadphase.aabbTest(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs(), pairing);
  }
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
  const auto before = impl_->layerMatrix;
  set(a, b);
  set(b, a);
  if (impl_->layerMatrix != before) impl_->pairsStale = true;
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
