/*
 * Sends a tagged car that enters the volume to kOutOfPlay, after placing the controller's
 * explosion marker on it and playing the shake. The controller comes from a virtual method, so a
 * subclass can supply another. Without a controller the car is still removed, and an error is
 * logged in place of the effects.
 */
#include "gameplay/TrafficCollision.h"

#include "game/Triggers.h"
#include "gameplay/GameControllerScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lh {

GameplayController* TrafficCollision::controller() const { return GameControllerScript::instance.get(); }

std::string TrafficCollision::controllerType() const { return std::string(GameControllerScript::kTypeName); }

void TrafficCollision::onTriggerEnter(Collider& other) {
  if (!game::touchedBy(other, kCarTag)) return;
  GameObject& car = game::movingObject(other);
  if (GameplayController* gc = controller()) {
    // Must run before the car is moved below, or the marker would land at kOutOfPlay.
    if (GameObject* fx = gc->explosionEffect.get()) fx->transform().setPosition(car.transform().position());
    if (FeedbackPlayer* shake = gc->impulse.get()) shake->play();
  } else {
    Log::error(typeName() + " on '" + gameObject().name() + "': no " + controllerType() + " for the explosion");
  }
  if (Rigidbody* body = other.attachedRigidbody()) body->setVelocity(Vec3(0.0f));
  car.transform().setPosition(kOutOfPlay);
}

}  // namespace lh
