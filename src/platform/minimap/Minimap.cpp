/*
 * Works out what a top-down map shows around its target. markers passes each enabled marker's
 * position through toMap, which centres it on the target, turns it by the heading and scales it by
 * the view radius. Nothing is cached, so results follow the scene at each call.
 */
#include "platform/minimap/Minimap.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiBinding.h"

namespace lh {

Vec2 Minimap::targetPosition() const {
  if (Transform* t = target.get()) {
    const Vec3 p = t->position();
    return {p.x, p.z};
  }
  return (worldMin + worldMax) * 0.5f;
}

float Minimap::targetHeading() const {
  Transform* t = target.get();
  if (!t) return 0.0f;
  const Vec3 f = t->forward();
  // A target facing straight up or down has no ground direction and reads as north.
  if (std::abs(f.x) < 1e-6f && std::abs(f.z) < 1e-6f) return 0.0f;
  float deg = std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
  if (deg < 0.0f) deg += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
  if (deg >= 360.0f) deg -= 360.0f;
  return deg;
}

float Minimap::alpha() const {
  CanvasGroup* cg = canvasGroup.get();
  if (!cg) return 1.0f;
  if (!cg->gameObject().activeInHierarchy()) return 0.0f;
  return groupStateOf(cg->gameObject()).alpha;
}

Vec2 Minimap::toMap(const Vec3& world) const {
  const Vec2 centre = targetPosition();
  Vec2 d(world.x - centre.x, world.z - centre.y);
  if (rotateWithTarget && hasTarget()) {
    // Turn the world so the heading points up (counter-clockwise by the heading).
    const float a = targetHeading() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    // With heading 90 (facing +x), a point 10 m ahead, (10, 0), becomes (0, 10): straight up.
    d = Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  }
  return viewRadius > 0.0f ? d / viewRadius : Vec2(0.0f);
}

std::vector<Minimap::Marker> Minimap::markers() const {
  std::vector<Marker> out;
  for (const MinimapMarker* m : engine().findObjectsOfType<MinimapMarker>()) {
    if (!m->enabled()) continue;
    Marker mk;
    mk.marker = m;
    mk.mapPosition = toMap(m->transform().position());
    const float len = glm::length(mk.mapPosition);
    if (len > 1.0f) {
      if (!m->clampToEdge) continue;
      // Scales the point back to the unit circle along its own direction: (1.2, 1.6) has length 2
      // and becomes (0.6, 0.8).
      mk.mapPosition /= len;
      mk.onEdge = true;
    }
    out.push_back(mk);
  }
  return out;
}

void Minimap::reflect(TypeBuilder<Minimap>& t) {
  t.field("target", &Minimap::target)
      .field("canvasGroup", &Minimap::canvasGroup)
      .field("worldMin", &Minimap::worldMin)
      .field("worldMax", &Minimap::worldMax)
      .field("viewRadius", &Minimap::viewRadius)
      .field("rotateWithTarget", &Minimap::rotateWithTarget);
}

}  // namespace lh
