/*
 * Resolves a collider to the object of its rigidbody, for tag tests and for finding what moved.
 */
#include "game/Triggers.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lh::game {

bool touchedBy(const Collider& other, std::string_view tag) {
  if (other.gameObject().compareTag(tag)) return true;
  // Null for a collider with no body, which then fails the test.
  const Rigidbody* body = other.attachedRigidbody();
  return body && body->gameObject().compareTag(tag);
}

GameObject& movingObject(const Collider& other) {
  Rigidbody* body = other.attachedRigidbody();
  return body ? body->gameObject() : other.gameObject();
}

}  // namespace lh::game
