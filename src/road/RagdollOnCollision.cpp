/*
 * Switches a character between following its animation and falling as a physics body. The start
 * method collects the rigid bodies and colliders on the object and its children, then puts them in
 * the animated state; a collision with an object tagged Player flips the same lists to the physics
 * state. Both changes go through SetRagdollEnabled, which keeps bodies, colliders, animator and
 * ragdollActive in step.
 */
#include "road/RagdollOnCollision.h"

#include "game/LiveLookup.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"

namespace lh {

void RagdollOnCollision::start() {
  animator = gameObject().getComponent<Animator>();
  // Emptied first so that running start again does not list a body or collider twice.
  ragdollBodies.clear();
  ragdollColliders.clear();
  for (Rigidbody* b : gameObject().getComponentsInChildren<Rigidbody>(true)) ragdollBodies.emplace_back(b);
  for (Collider* c : gameObject().getComponentsInChildren<Collider>(true)) ragdollColliders.emplace_back(c);
  SetRagdollEnabled(false);
}

void RagdollOnCollision::SetRagdollEnabled(bool enabled) {
  for (const auto& b : ragdollBodies) {
    // Kinematic is the inverse of the ragdoll state: a kinematic body ignores forces and lets the
    // animation move it.
    if (Rigidbody* body = b.get()) body->setKinematic(!enabled);
  }
  for (const auto& c : ragdollColliders) {
    if (Collider* col = c.get()) col->setEnabled(enabled);
  }
  // The open world's passenger walks on some of these bodies; it lives in a folder above.
  if (auto* walker = dynamic_cast<Behaviour*>(game::componentNamed(gameObject(), "Passenger")))
    walker->setEnabled(!enabled);
  if (Animator* a = animator.get()) a->setEnabled(!enabled);
  ragdollActive = enabled;
}

void RagdollOnCollision::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(kPlayerTag)) return;
  Log::error("Player");
  SetRagdollEnabled(true);
}

void RagdollOnCollision::reflect(TypeBuilder<RagdollOnCollision>& t) {
  t.field(LH_FIELD(RagdollOnCollision, animator))
      .field(LH_FIELD(RagdollOnCollision, ragdollBodies))
      .field(LH_FIELD(RagdollOnCollision, ragdollColliders))
      .field(LH_FIELD(RagdollOnCollision, ragdollActive))
      .op(LH_OP(RagdollOnCollision, SetRagdollEnabled));
}

}  // namespace lh
