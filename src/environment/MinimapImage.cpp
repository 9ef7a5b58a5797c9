#include "environment/MinimapImage.h"

#include "platform/Engine.h"

namespace lh {

void MinimapImage::awake() { instance = this; }

void MinimapImage::update() {
  Transform* icon = playerIcon.get();
  if (!icon) return;
  const Vec3 d = icon->position() - transform().position();
  const Vec3 dir(d.x, d.y, 0.0f);
  if (glm::length(dir) < 1e-6f) return;
  // The map's normal is the up reference: dir lies in the map plane, so it is never parallel to it.
  // quatLookAt looks down -Z; our forward is +Z.
  const Quat target = glm::quatLookAt(glm::normalize(-dir), Vec3(0.0f, 0.0f, 1.0f));
  const float t = glm::clamp(rotationSpeed * engine().time().deltaTime(), 0.0f, 1.0f);
  transform().setRotation(glm::slerp(transform().rotation(), target, t));
}

}  // namespace lh
