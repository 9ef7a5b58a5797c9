/*
 * Each frame the walker either stands still or takes one step towards its current waypoint, and a
 * ray cast forward from eye height decides which. update asks for the sight result first and then
 * hands over to the stopping or the walking method, which share the idle flag so that the animator
 * is told only of changes. awake has to come before both, because it finds the animator and
 * gathers the body-part colliders that a later knock-down releases.
 */
#include "openworld/Passenger.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "openworld/SightTargets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh {

void Passenger::awake() {
  _animator = gameObject().getComponent<Animator>();
  if (_animator.isEmpty()) _animator = gameObject().getComponentInChildren<Animator>(true);
  SetRagdollParts();
  setWalking(true);
}

void Passenger::SetRagdollParts() {
  // Emptied first so that a repeated call, which reflection allows, does not list a collider
  // twice.
  ragdolParts.clear();
  for (Collider* c : gameObject().getComponentsInChildren<Collider>(true)) {
    // The walking collider on the passenger itself is not a body part.
    if (&c->gameObject() == &gameObject()) continue;
    // As triggers the parts do not push against anything while the animation moves them;
    // TurnOnRagdoll makes them solid.
    c->setTrigger(true);
    ragdolParts.emplace_back(c);
  }
}

void Passenger::update() {
  // The index can be set from outside, so it may be out of range. Without a valid waypoint not
  // even the sight ray is cast.
  if (targetWaypoints.empty() || currentWaypointIndex < 0 ||
      currentWaypointIndex >= static_cast<int>(targetWaypoints.size()))
    return;
  // Made here, between the engine's module phases, never inside one.
  if (!vehicles_) vehicles_ = &SightTargets::of(engine());
  if (IsPlayerInSight()) {
    StopMoving();
  } else {
    MoveTowardsWaypoint();
  }
}

bool Passenger::IsPlayerInSight() {
  // Modules live as long as the engine: found once, not looked up every frame.
  if (!physics_) physics_ = engine().module<PhysicsWorld>();
  PhysicsWorld* physics = physics_;
  // Without physics nothing can be seen, and the passenger walks on.
  if (!physics) return false;
  const Vec3 origin = transform().position() + Vec3(0.0f, kEyeHeight, 0.0f);
  const Vec3 forward = transform().forward();
  // With no vehicle anywhere near the ray it cannot stop on one.
  if (!vehicles_) vehicles_ = engine().module<SightTargets>();
  // This segment has the same start, direction and length as the ray below, which is what makes a
  // no here a sure miss. Change one only together with the other.
  if (vehicles_ && !vehicles_->mayMeet(origin, origin + glm::normalize(forward) * kSightDistance)) return false;
  // The passenger looks out from inside its own walking collider.
  const Rigidbody* self = gameObject().getComponent<Rigidbody>();
  auto hit = physics->raycast(origin, forward, kSightDistance, kAllLayers, false, self);
  if (!hit || !hit->collider) return false;
  auto tagged = [](const GameObject& go) { return go.compareTag("Player") || go.compareTag("TrafficCar"); };
  if (tagged(hit->collider->gameObject())) return true;
  // The collider that was hit may sit on an untagged child, so the object holding its rigidbody is
  // asked as well.
  return hit->rigidbody && tagged(hit->rigidbody->gameObject());
}

void Passenger::StopMoving() {
  if (!idle) {
    setWalking(false);
    idle = true;
  }
  Log::info(kStopLine);
}

void Passenger::MoveTowardsWaypoint() {
  // Checked again because this method can also be called by itself, without update's test.
  if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int>(targetWaypoints.size())) return;
  Transform* waypoint = targetWaypoints[static_cast<std::size_t>(currentWaypointIndex)].get();
  // The index stays where it is, so the passenger waits at this waypoint instead of skipping it.
  if (!waypoint) {
    Log::error("Passenger '" + gameObject().path() + "': waypoint " + std::to_string(currentWaypointIndex) +
               " of targetWaypoints does not exist");
    return;
  }
  if (idle) {
    setWalking(true);
    idle = false;
  }

  const float dt = engine().time().deltaTime();
  const Vec3 target = waypoint->position();
  Vec3 position = transform().position();
  const Vec3 toTarget = target - position;
  const float distance = glm::length(toTarget);
  const float maxStep = movementSpeed * dt;
  // A step that would reach or pass the target lands on it exactly. At speed 3 and a frame of 0.02
  // s the step is 0.06: from 0.05 away it lands, from 1 away it moves 0.06. The zero test keeps
  // the division off a zero length even with a negative speed.
  position = (distance <= maxStep || distance == 0.0f) ? target : position + toTarget / distance * maxStep;
  transform().setPosition(position);

  const Vec3 direction = target - position;
  Quat look;
  // Measured after the move, so a passenger that has just landed on the target has no direction
  // left and keeps its rotation.
  if (glm::length(direction) > 0.0f && horizontalLook(direction, look)) {
    // A share of the remaining turn: speed 5 and 0.02 s give 0.1. The clamp keeps a long frame,
    // say 0.3 s giving 1.5, from turning past the goal.
    const float t = std::clamp(dt * rotationSpeed, 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), look, t));
  }

  if (glm::length(target - position) < kArrivalDistance) {
    ++currentWaypointIndex;
    if (currentWaypointIndex < static_cast<int>(targetWaypoints.size())) {
      if (Transform* next = targetWaypoints[static_cast<std::size_t>(currentWaypointIndex)].get()) {
        if (horizontalLook(next->position() - position, look)) transform().setRotation(look);
      }
    } else {
      // Back to the first waypoint, turning on the way rather than at once.
      currentWaypointIndex = 0;
    }
  }
}

void Passenger::TurnOnRagdoll() {
  // Comes while the animator is still enabled, so the walking parameter is cleared before the
  // animator is switched off.
  StopMoving();
  if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) {
    body->setUseGravity(false);
    body->setVelocity(Vec3(0.0f));
  }
  if (BoxCollider* walking = gameObject().getComponent<BoxCollider>()) walking->setEnabled(false);
  // An enabled animator would go on writing its poses over the bones that physics is about to
  // move.
  if (Animator* animator = _animator.get()) animator->setEnabled(false);
  for (const Handle<Collider>& part : ragdolParts) {
    Collider* c = part.get();
    if (!c) continue;
    c->setTrigger(false);
    if (Rigidbody* body = c->attachedRigidbody()) {
      // Parts ride along kinematically while the walker is animated; they
      // fall freely from here on.
      body->setKinematic(false);
      body->setVelocity(Vec3(0.0f));
    }
  }
}

void Passenger::setWalking(bool walking) {
  if (Animator* animator = _animator.get()) animator->setBool(kWalkingParameter, walking);
}

bool Passenger::horizontalLook(Vec3 dir, Quat& out) {
  dir.y = 0.0f;
  // A target straight above or below leaves nothing once y is dropped, and normalizing a zero
  // vector gives no usable direction. The output is then left untouched, so callers must check the
  // result.
  if (glm::length(dir) < 1e-6f) return false;
  // quatLookAt looks down -Z; our forward is +Z.
  out = glm::quatLookAt(glm::normalize(-dir), Vec3(0.0f, 1.0f, 0.0f));
  return true;
}

void Passenger::reflect(TypeBuilder<Passenger>& t) {
  t.field(LH_FIELD(Passenger, targetWaypoints))
      .field(LH_FIELD(Passenger, currentWaypointIndex))
      .field(LH_FIELD(Passenger, movementSpeed))
      .field(LH_FIELD(Passenger, rotationSpeed))
      .field(LH_FIELD(Passenger, ragdolParts))
      .field(LH_FIELD(Passenger, _animator))
      .field(LH_FIELD(Passenger, idle))
      .op(LH_OP(Passenger, TurnOnRagdoll))
      .op(LH_OP(Passenger, StopMoving))
      .op(LH_OP(Passenger, MoveTowardsWaypoint))
      .op(LH_OP(Passenger, IsPlayerInSight))
      .op(LH_OP(Passenger, SetRagdollParts));
}

}  // namespace lh
