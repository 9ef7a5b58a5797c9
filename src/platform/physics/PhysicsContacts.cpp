// Trigger overlaps and solid contacts found after each step, and the messages
// they send.
#include "platform/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace lh {

namespace {

struct CandidateCollector final : btBroadphaseAabbCallback {
  explicit CandidateCollector(std::vector<const btDbvtProxy*>& out) : found(out) {}
  std::vector<const btDbvtProxy*>& found;
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btDbvtProxy*>(proxy));
    return true;
  }
};

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
  bool hit = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0.0f) hit = true;
    return 0;
  }
};

// Two boxes touch unless one of the fifteen axes of separation parts them.
bool boxesTouch(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb) {
  const btVector3 ha = a.getHalfExtentsWithMargin(), hb = b.getHalfExtentsWithMargin();
  const btMatrix3x3& ra = ta.getBasis();
  const btMatrix3x3& rb = tb.getBasis();
  // b's axes and centre in a's frame.
  const btMatrix3x3 r = ra.transposeTimes(rb);
  const btVector3 d = ra.transpose() * (tb.getOrigin() - ta.getOrigin());
  // Most pairs asked about are a body well inside a zone: one centre inside
  // the other box settles it without the axes.
  if (btFabs(d[0]) <= ha[0] && btFabs(d[1]) <= ha[1] && btFabs(d[2]) <= ha[2]) return true;
  const btVector3 e = rb.transpose() * (ta.getOrigin() - tb.getOrigin());
  if (btFabs(e[0]) <= hb[0] && btFabs(e[1]) <= hb[1] && btFabs(e[2]) <= hb[2]) return true;
  btMatrix3x3 absR;
  constexpr btScalar kParallel = 1e-6f;  // keeps the edge axes of parallel boxes from vanishing
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) absR[i][j] = btFabs(r[i][j]) + kParallel;
  for (int i = 0; i < 3; ++i) {
    const btScalar rbProj = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (btFabs(d[i]) > ha[i] + rbProj) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar raProj = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const btScalar dist = d[0] * r[0][j] + d[1] * r[1][j] + d[2] * r[2][j];
    if (btFabs(dist) > raProj + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar raProj = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const btScalar rbProj = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      const btScalar dist = d[i2] * r[i1][j] - d[i1] * r[i2][j];
      if (btFabs(dist) > raProj + rbProj) return false;
    }
  }
  return true;
}

bool sphereTouchesBox(const btSphereShape& s, const btTransform& ts, const btBoxShape& b, const btTransform& tb) {
  const btVector3 h = b.getHalfExtentsWithMargin();
  const btVector3 c = tb.invXform(ts.getOrigin());
  btVector3 nearest = c;
  nearest.setMax(-h);
  nearest.setMin(h);
  return (c - nearest).length2() <= s.getRadius() * s.getRadius();
}

// Whether two colliders' shapes touch or overlap: the answer of Bullet's
// narrow phase (distance ≤ 0) without the contact points and penetration
// depth it would also work out, which were most of a trigger test's cost.
// Boxes and spheres are tested exactly as Bullet's box and sphere algorithms
// see them; other convex pairs by GJK on the margin-rounded shapes, as
// Bullet's convex algorithm does; concave shapes by Bullet's own test.
bool touching(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
  const btCollisionShape* sa = a.getCollisionShape();
  const btCollisionShape* sb = b.getCollisionShape();
  const btTransform& ta = a.getWorldTransform();
  const btTransform& tb = b.getWorldTransform();
  const int ka = sa->getShapeType(), kb = sb->getShapeType();
  if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
    return boxesTouch(*static_cast<const btBoxShape*>(sa), ta, *static_cast<const btBoxShape*>(sb), tb);
  if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar r = static_cast<const btSphereShape*>(sa)->getRadius() + static_cast<const btSphereShape*>(sb)->getRadius();
    return (ta.getOrigin() - tb.getOrigin()).length2() <= r * r;
  }
  if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
    return sphereTouchesBox(*static_cast<const btSphereShape*>(sa), ta, *static_cast<const btBoxShape*>(sb), tb);
  if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
    return sphereTouchesBox(*static_cast<const btSphereShape*>(sb), tb, *static_cast<const btBoxShape*>(sa), ta);
  if (sa->isConvex() && sb->isConvex()) {
    const auto* ca = static_cast<const btConvexShape*>(sa);
    const auto* cb = static_cast<const btConvexShape*>(sb);
    btGjkEpaSolver2::sResults r;
    if (btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), r))
      return r.distance <= ca->getMargin() + cb->getMargin();
    if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
  }
  OverlapTest test;
  world.contactPairTest(&a, &b, test);
  return test.hit;
}

}  // namespace

btDbvtVolume PhysicsWorld::Impl::treeBox(const ColliderRec& c) {
  btVector3 lo, hi;
  c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), lo, hi);
  const btVector3 slack(kTreeSlack, kTreeSlack, kTreeSlack);
  return btDbvtVolume::FromMM(lo - slack, hi + slack);
}

void PhysicsWorld::Impl::moveInTriggerTree(ColliderRec& c) {
  if (triggerListDirty || !c.treeLeaf) {
    triggerListDirty = true;  // rebuilt whole before the next search
    return;
  }
  btDbvtVolume box = treeBox(c);
  staticTriggerTree.update(c.treeLeaf, box);
  ++triggerTreeVersion;  // what was found near a box may have changed
}

// A trigger leaving the world (a coin taken, a checkpoint passed) leaves the
// list and the tree alone instead of rebuilding them; the others keep their order.
void PhysicsWorld::Impl::dropTrigger(ColliderRec& c) {
  if (triggerListDirty) return;
  std::erase(triggerRecords, &c);
  if (c.treeLeaf) {
    staticTriggerTree.remove(c.treeLeaf);
    c.treeLeaf = nullptr;
    ++triggerTreeVersion;  // what was found near a box may have changed
  }
}

void PhysicsWorld::Impl::findTriggers(std::vector<Pair>& out) {
  // A static trigger can only meet a body or a body's trigger, so it is
  // tested against those whose broadphase box reaches it and nothing else;
  // the many triggers far from any body cost nothing. They are found in a
  // tree of the static triggers alone (a few dozen, against the whole
  // scene's broadphase); its boxes are a little larger than the triggers, so
  // what it finds is a superset of what the broadphase would.
  ++triggerStep;
  if (triggerListDirty) {
    triggerListDirty = false;
    triggerRecords.clear();
    staticTriggerTree.clear();
    for (auto& c : colliders) {
      c->treeLeaf = nullptr;
      if (!c->isTrigger || !c->inWorld || !c->object) continue;
      triggerRecords.push_back(c.get());
      if (c->body) continue;
      c->treeLeaf = staticTriggerTree.insert(treeBox(*c), c.get());
    }
    // Inserted one by one the tree comes out lopsided; every body queries it every step.
    // Split top-down all the way to small groups: Bullet's default pairs up the
    // last 128 leaves bottom-up, which costs the cube of their number.
    staticTriggerTree.optimizeTopDown(kTreeBottomUpLeaves);
    ++triggerTreeVersion;
  }
  struct Collect final : btDbvt::ICollide {
    std::vector<ColliderRec*>* found = nullptr;
    void Process(const btDbvtNode* leaf) override { found->push_back(static_cast<ColliderRec*>(leaf->data)); }
  } collect;
  // Most bodies stay inside their broadphase boxes from step to step (parked,
  // asleep, or moving within the box's stretch), and then near the same triggers.
  auto noteNear = [&](const btCollisionObject* mover, NearTriggers& near) {
    const auto* proxy = static_cast<const btDbvtProxy*>(mover->getBroadphaseHandle());
    if (!proxy || !proxy->leaf) return;
    const btDbvtVolume& box = proxy->leaf->volume;
    if (near.treeVersion != triggerTreeVersion || near.lo != box.Mins() || near.hi != box.Maxs()) {
      near.treeVersion = triggerTreeVersion;
      near.lo = box.Mins();
      near.hi = box.Maxs();
      near.triggers.clear();
      collect.found = &near.triggers;
      staticTriggerTree.collideTVNoStackAlloc(staticTriggerTree.m_root, box, triggerTreeStack, collect);
    }
    for (ColliderRec* t : near.triggers) {
      if (t->nearMoverStep != triggerStep) {
        t->nearMoverStep = triggerStep;
        t->nearMovers.clear();
      }
      t->nearMovers.push_back(mover);
    }
  };
  if (staticTriggerTree.m_root) {
    for (auto& b : bodies)
      if (b->body && b->inWorld) noteNear(b->body.get(), b->near);
    for (ColliderRec* c : triggerRecords)
      if (c->body) noteNear(c->object.get(), c->near);
  }

  std::vector<const btCollisionObject*>& cands = triggerCandidates;
  std::vector<const btDbvtProxy*>& shared = triggerSearch;
  for (ColliderRec* tp : triggerRecords) {
    ColliderRec& t = *tp;
    const std::vector<const btCollisionObject*>* found = &t.nearMovers;
    if (!t.body) {
      if (t.nearMoverStep != triggerStep) continue;
    } else {
      // Several triggers of one body share one broadphase search round them
      // all; each keeps what its own box meets, by the test the search makes
      // at its leaves and in the search's order, so it finds what a search
      // of its own would.
      btVector3 lo, hi;
      t.object->getCollisionShape()->getAabb(t.object->getWorldTransform(), lo, hi);
      const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
      BodyRec& b = *t.body;
      if (b.triggers.size() == 1) {
        shared.clear();
        CandidateCollector alone(shared);
        broadphase.aabbTest(lo, hi, alone);
        cands.clear();
        for (const btDbvtProxy* p : shared) cands.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
      } else if (b.candidateStep != triggerStep) {
        b.candidateStep = triggerStep;
        b.candidateBox = box;
        for (const ColliderRec* other : b.triggers) {
          if (other == &t || !other->inWorld || !other->object) continue;
          btVector3 olo, ohi;
          other->object->getCollisionShape()->getAabb(other->object->getWorldTransform(), olo, ohi);
          const btDbvtVolume sum = b.candidateBox;
          Merge(sum, btDbvtVolume::FromMM(olo, ohi), b.candidateBox);
        }
        b.candidates.clear();
        CandidateCollector round(b.candidates);
        broadphase.aabbTest(b.candidateBox.Mins(), b.candidateBox.Maxs(), round);
      }
      if (b.triggers.size() != 1) {
        cands.clear();
        if (b.candidateBox.Contain(box)) {
          for (const btDbvtProxy* p : b.candidates)
            if (Intersect(p->leaf->volume, box)) cands.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
        } else {
          shared.clear();
          CandidateCollector alone(shared);
          broadphase.aabbTest(lo, hi, alone);
          for (const btDbvtProxy* p : shared) cands.push_back(static_cast<const btCollisionObject*>(p->m_clientObject));
        }
      }
      found = &cands;
    }
    const int tl = layerOf(t);
    auto consider = [&](ColliderRec& c, btCollisionObject* probe) {
      if (&c == &t) return;
      if (t.body && t.body == c.body) return;
      if (!t.body && !c.body) return;  // two static colliders never meet
      if (c.isTrigger && c.serial < t.serial) return;  // that trigger reports the pair itself
      if (!layersMeet(tl, layerOf(c))) return;
      if (touching(world, *t.object, *probe)) out.push_back({&t, &c});
    };
    for (const btCollisionObject* o : *found) {
      const Owner* ow = ownerOf(o);
      if (!ow) continue;
      if (ow->kind == OwnerKind::Collider) {
        auto& c = *static_cast<ColliderRec*>(ow->rec);
        if (c.object) consider(c, c.object.get());
      } else {
        auto& b = *static_cast<BodyRec*>(ow->rec);
        for (ColliderRec* s : b.solids) {
          if (!s->object) continue;
          s->object->setWorldTransform(b.body->getWorldTransform() * s->local);
          consider(*s, s->object.get());
        }
      }
    }
  }
}

void PhysicsWorld::Impl::findContacts(std::vector<Pair>& out) {
  const int n = dispatcher.getNumManifolds();
  auto colliderOf = [](const btCollisionObject* o, int index) -> ColliderRec* {
    const Owner* ow = ownerOf(o);
    if (!ow) return nullptr;
    if (ow->kind == OwnerKind::Collider) return static_cast<ColliderRec*>(ow->rec);
    auto* b = static_cast<BodyRec*>(ow->rec);
    if (!b->compound) return b->solids.empty() ? nullptr : b->solids[0];
    for (ColliderRec* s : b->solids)
      if (s->childIndex == index) return s;
    return nullptr;
  };
  auto dynamicBody = [](const ColliderRec* c) { return c && c->body && !c->body->isKinematic; };
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // A point the solver pushed on counts even while it is still a hair apart.
      if (p.getDistance() > 0.005f && p.getAppliedImpulse() <= 0.0f) continue;
      ColliderRec* a = colliderOf(m->getBody0(), p.m_index0);
      ColliderRec* b = colliderOf(m->getBody1(), p.m_index1);
      if (!a || !b || a->isTrigger || b->isTrigger) continue;
      if (!dynamicBody(a) && !dynamicBody(b)) continue;
      if (b < a) std::swap(a, b);
      const Pair pair{a, b};
      if (std::find(out.begin(), out.end(), pair) == out.end()) out.push_back(pair);
    }
  }
}

namespace {

// The objects one side of a pair tells: a trigger's own object and its body's;
// a solid's body object, or its own object when it has no body.
void recipients(const ColliderRec& c, bool asTrigger, std::vector<Handle<GameObject>>& out) {
  GameObject& own = c.collider->gameObject();
  GameObject* bodyObj = c.body ? &c.body->rb->gameObject() : nullptr;
  if (asTrigger) {
    out.emplace_back(own);
    if (bodyObj && bodyObj != &own) out.emplace_back(*bodyObj);
  } else {
    out.emplace_back(bodyObj ? *bodyObj : own);
  }
}

template <class Fn>
void tell(const Handle<GameObject>* begin, const Handle<GameObject>* end, std::string_view callback,
          std::vector<Handle<Behaviour>>& targets, Fn&& fn) {
  for (const Handle<GameObject>* h = begin; h != end; ++h) {
    GameObject* go = h->get();
    if (!go) continue;
    // Disabled behaviours are told as well; those without a physics callback have nothing to hear.
    targets.clear();
    for (const auto& c : go->components())
      if (Behaviour* b = c->asBehaviour(); b && b->phases().physicsMessages) targets.emplace_back(b);
    for (const auto& bh : targets)
      if (Behaviour* b = bh.get()) guarded(b, callback, [&] { fn(*b); });
  }
}

}  // namespace

void PhysicsWorld::Impl::deliver(const std::vector<Pair>& previousTriggers, const std::vector<Pair>& previousContacts) {
  // Every message's recipients sit in one list reused from step to step; a
  // message names its two ranges in it.
  std::vector<Handle<GameObject>>& to = deliveryTo;
  std::vector<Message>& messages = deliveryMessages;
  std::vector<Hit>& hits = deliveryHits;
  to.clear();
  messages.clear();
  hits.clear();
  auto contains = [](const std::vector<Pair>& v, const Pair& p) { return std::find(v.begin(), v.end(), p) != v.end(); };
  auto make = [&](int kind, const Pair& p) {
    Message m{kind, {}, {}, {}, {}, Handle<Collider>(p.a->collider), Handle<Collider>(p.b->collider)};
    m.aBegin = to.size();
    recipients(*p.a, true, to);
    m.aEnd = m.bBegin = to.size();
    recipients(*p.b, p.b->isTrigger, to);
    m.bEnd = to.size();
    messages.push_back(std::move(m));
  };
  for (const Pair& p : triggerPairs)
    if (!contains(previousTriggers, p)) make(0, p);
  for (const Pair& p : triggerPairs) make(1, p);
  // Pairs whose collider left the world were purged and send no exit.
  for (const Pair& p : previousTriggers)
    if (!contains(triggerPairs, p)) make(2, p);

  for (const Pair& p : contactPairs) {
    if (contains(previousContacts, p)) continue;
    Hit h;
    h.a = Handle<Collider>(p.a->collider);
    h.b = Handle<Collider>(p.b->collider);
    auto sideObjects = [&](const ColliderRec& c) {
      to.emplace_back(c.collider->gameObject());
      if (c.body && &c.body->rb->gameObject() != &c.collider->gameObject()) to.emplace_back(c.body->rb->gameObject());
    };
    h.aBegin = to.size();
    sideObjects(*p.a);
    h.aEnd = h.bBegin = to.size();
    sideObjects(*p.b);
    h.bEnd = to.size();
    auto vel = [](const ColliderRec& c) { return c.body ? lhv(c.body->velocityBeforeStep) : Vec3(0.0f); };
    auto objOf = [](const ColliderRec& c) { return c.body ? &c.body->rb->gameObject() : &c.collider->gameObject(); };
    Vec3 point(0.0f), normalOnB(0.0f, 1.0f, 0.0f);
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const Owner* o0 = ownerOf(m->getBody0());
      const Owner* o1 = ownerOf(m->getBody1());
      auto is = [](const Owner* o, const ColliderRec& c) {
        return o && (o->rec == static_cast<const void*>(&c) || (c.body && o->rec == static_cast<const void*>(c.body)));
      };
      if (m->getNumContacts() == 0) continue;
      const bool ab = is(o0, *p.a) && is(o1, *p.b);
      const bool ba = is(o0, *p.b) && is(o1, *p.a);
      if (!ab && !ba) continue;
      const btManifoldPoint& cp = m->getContactPoint(0);
      point = lhv(cp.getPositionWorldOnB());
      // Bullet's normal points from body1 towards body0.
      normalOnB = lhv(cp.m_normalWorldOnB) * (ab ? 1.0f : -1.0f);  // from b towards a
      break;
    }
    h.forA = Collision{p.b->collider, objOf(*p.b), point, normalOnB, vel(*p.b) - vel(*p.a)};
    h.forB = Collision{p.a->collider, objOf(*p.a), point, -normalOnB, vel(*p.a) - vel(*p.b)};
    hits.push_back(std::move(h));
  }

  // Behaviours told below may cast rays or move objects, but never step the
  // world, so the lists stay put while they are read.
  static constexpr std::string_view kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
  static constexpr std::string_view kCollisionEnter = "onCollisionEnter";
  std::vector<Handle<Behaviour>>& targets = deliveryTargets;
  const Handle<GameObject>* base = to.data();
  for (const Message& m : messages) {
    Collider* a = m.a.get();
    Collider* b = m.b.get();
    if (!a || !b) continue;
    auto call = [&](Collider& other) {
      return [&, kind = m.kind](Behaviour& target) {
        if (kind == 0) target.onTriggerEnter(other);
        else if (kind == 1) target.onTriggerStay(other);
        else target.onTriggerExit(other);
      };
    };
    tell(base + m.aBegin, base + m.aEnd, kNames[m.kind], targets, call(*b));
    if (m.b.get() && m.a.get()) tell(base + m.bBegin, base + m.bEnd, kNames[m.kind], targets, call(*a));
  }
  for (Hit& h : hits) {
    if (!h.a.get() || !h.b.get()) continue;
    tell(base + h.aBegin, base + h.aEnd, kCollisionEnter, targets, [&](Behaviour& t) { t.onCollisionEnter(h.forA); });
    if (!h.a.get() || !h.b.get()) continue;
    tell(base + h.bBegin, base + h.bEnd, kCollisionEnter, targets, [&](Behaviour& t) { t.onCollisionEnter(h.forB); });
  }
}

}  // namespace lh
