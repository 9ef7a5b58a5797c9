/*
 * Turns the object each frame by an angle proportional to the frame time, about its normalised
 * axis; a zero axis leaves it still.
 */
#include "operations/SwingRotation.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace lh {

void SwingRotation::update() {
  const float len = glm::length(axis);
  if (len <= 0.0f) return;
  const float angle = glm::radians(degreesPerSecond * engine().time().deltaTime());
  Transform& t = transform();
  // Multiplying on the right applies the turn in the object's own space.
  t.setLocalRotation(t.localRotation() * glm::angleAxis(angle, axis / len));
}

}  // namespace lh
