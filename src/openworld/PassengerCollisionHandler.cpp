/*
 * Turns a collision with an object tagged as a passenger into that passenger's fall; contacts with
 * other objects are ignored.
 */
#include "openworld/PassengerCollisionHandler.h"

#include "openworld/Passenger.h"
#include "platform/GameObject.h"
#include "platform/physics/Collision.h"

namespace lh {

void PassengerCollisionHandler::onCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->compareTag(kPassengerTag)) return;
  if (Passenger* passenger = other->getComponent<Passenger>()) passenger->TurnOnRagdoll();
}

}  // namespace lh
