#include "openworld/SightTargets.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace lh {

namespace {

// The segment a-b with the box round it, worked out once per question
// rather than once per sphere asked about.
struct Segment {
  Vec3 a, ab, lo, hi;
  float len2;
  Segment(const Vec3& from, const Vec3& to)
      : a(from), ab(to - from), lo(glm::min(from, to)), hi(glm::max(from, to)), len2(glm::dot(ab, ab)) {}
};

// Whether a sphere touches the segment. Most spheres are far off: a test
// against the segment's box, grown by the radius, turns them away first.
bool touches(const Vec3& center, float radius, const Segment& s) {
  const Vec3 lo = s.lo - Vec3(radius), hi = s.hi + Vec3(radius);
  if (glm::any(glm::lessThan(center, lo)) || glm::any(glm::greaterThan(center, hi))) return false;
  const float t = s.len2 > 0.0f ? std::clamp(glm::dot(center - s.a, s.ab) / s.len2, 0.0f, 1.0f) : 0.0f;
  const Vec3 off = center - (s.a + s.ab * t);
  return glm::dot(off, off) <= radius * radius;
}

// A sphere round the collider's world centre that holds its shape, drawn a
// little larger than the physics builds it; `scale` is the object's lossy one.
bool shapeRadius(const Collider& c, const physics_detail::ShapeDesc& d, const Vec3& scale, float& radius) {
  const Vec3 s = glm::abs(scale);
  const float most = std::max({s.x, s.y, s.z});
  switch (d.kind) {
    case physics_detail::ShapeKind::Box:
      radius = glm::length(glm::abs(d.size) * s * 0.5f);
      return true;
    case physics_detail::ShapeKind::Sphere:
      radius = std::abs(d.radius) * most;
      return true;
    case physics_detail::ShapeKind::Capsule:
      radius = (std::abs(d.radius) + std::abs(d.height) * 0.5f) * most;
      return true;
    case physics_detail::ShapeKind::Mesh: {
      radius = 0.0f;
      if (const auto* mesh = dynamic_cast<const MeshCollider*>(&c))
        for (const Vec3& v : mesh->vertices) radius = std::max(radius, glm::length(v - d.center));
      radius *= most;
      return true;
    }
    case physics_detail::ShapeKind::Wheel:
      return false;  // wheels are rays of their own: sight rays never meet them
  }
  return false;
}

}  // namespace

SightTargets& SightTargets::of(Engine& engine) {
  if (SightTargets* s = engine.module<SightTargets>()) return *s;
  return engine.addModule(std::make_unique<SightTargets>(engine));
}

float SightTargets::reachOf(const Target& t, const Vec3& origin) {
  float reach = 0.0f;
  for (const Handle<Collider>& h : t.colliders) {
    const Collider* c = h.get();
    if (!c) continue;
    const physics_detail::ShapeDesc d = c->shapeDesc();
    const Transform& tr = c->transform();
    const bool own = &c->gameObject() == t.live && !t.live->parent();
    // On a vehicle at the root the centre's distance is its scaled offset,
    // however the vehicle stands; elsewhere the centre is placed in the world.
    const Vec3 scale = own ? tr.localScale() : tr.lossyScale();
    float radius = 0.0f;
    if (!shapeRadius(*c, d, scale, radius)) continue;
    const float offset = own ? glm::length(scale * d.center) : glm::length(tr.transformPoint(d.center) - origin);
    reach = std::max(reach, offset + radius);
  }
  return reach;
}

void SightTargets::refresh() {
  if (engine_.hierarchyRevision() == revision_) return;
  revision_ = engine_.hierarchyRevision();
  std::vector<Target> fresh;
  for (std::string_view tag : kTags) {
    for (GameObject* go : engine_.findGameObjectsWithTag(tag)) {
      Target t;
      t.object = go;
      t.live = go;
      for (Collider* c : go->getComponentsInChildren<Collider>(true)) t.colliders.emplace_back(c);
      // What it was seen at before stays: physics may still hold it there.
      for (const Target& old : targets_)
        if (old.object.get() == go) {
          t.stepCenter = old.stepCenter;
          t.stepRadius = old.stepRadius;
          t.lastStep = old.lastStep;
          t.lastReach = old.lastReach;
        }
      t.reach = reachOf(t, go->transform().position());
      fresh.push_back(std::move(t));
    }
  }
  targets_ = std::move(fresh);
}

std::size_t SightTargets::targetCount() {
  refresh();
  return targets_.size();
}

void SightTargets::fixedStep(float /*dt*/) {
  refresh();
  for (Target& t : targets_) {
    const Vec3 at = t.live->transform().position();
    t.reach = reachOf(t, at);
    t.stepCenter = at;
    t.stepRadius = t.lastReach < 0.0f ? t.reach : std::max(t.reach, glm::length(t.lastStep - at) + t.lastReach);
    t.lastStep = at;
    t.lastReach = t.reach;
  }
}

bool SightTargets::mayMeet(const Vec3& a, const Vec3& b) {
  refresh();
  const Segment s(a, b);
  for (const Target& t : targets_) {
    const Vec3 at = t.live->transform().position();
    const bool seen = t.stepRadius >= 0.0f;
    // Still where the last step saw it (between steps, as a rule), its sphere
    // of now lies inside that step's, which has the same centre and reaches
    // at least as far: the larger one alone answers for both.
    if (seen && at == t.stepCenter && t.stepRadius >= t.reach) {
      if (touches(t.stepCenter, t.stepRadius + kSlack, s)) return true;
      continue;
    }
    if (touches(at, t.reach + kSlack, s)) return true;
    if (seen && touches(t.stepCenter, t.stepRadius + kSlack, s)) return true;
  }
  return false;
}

}  // namespace lh
