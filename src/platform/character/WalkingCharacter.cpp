/*
 * Walks a capsule by setting its body's velocity on each physics step, and swings a camera round
 * behind a target in late update. Both work out headings in degrees as atan2(x, z), so 0 faces +z,
 * and use std::remainder to turn the short way round.
 */
#include "platform/character/WalkingCharacter.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh {

void WalkingCharacter::awake() {
  Rigidbody* rb = gameObject().getComponent<Rigidbody>();
  if (!rb) {
    rb = &gameObject().addComponent<Rigidbody>();
    rb->setMass(75.0f);
  }
  // Upright always: the capsule slides and turns only as the code says.
  rb->setConstraints(rb->constraints() | FreezeRotation);
  body_ = Handle<Rigidbody>(rb);
  if (!gameObject().getComponent<CapsuleCollider>()) {
    auto& cap = gameObject().addComponent<CapsuleCollider>();
    cap.setRadius(radius);
    cap.setHeight(height);
    // Half the height up puts the bottom of the capsule at the object's position, so that position
    // is at the feet.
    cap.setCenter(Vec3(0.0f, height * 0.5f, 0.0f));
  }
}

void WalkingCharacter::placeAt(const Vec3& position, const Quat& rotation) {
  transform().setPositionAndRotation(position, rotation);
  if (Rigidbody* rb = body_.get()) rb->setVelocity(Vec3(0.0f));
}

void WalkingCharacter::fixedUpdate() {
  Rigidbody* rb = body_.get();
  if (!rb) return;
  const float dt = engine().time().fixedDeltaTime();
  // A copy, so that the joystick does not pile up in moveInput from step to step.
  Vec2 in = moveInput;
  bool jump = jumpRequested;
  bool run = false;
  if (const WalkControls* c = controls.get()) {
    in += c->joystick;
    jump = jump || c->jump;
    run = c->run;
  }
  // Only shortens: (1, 1) becomes about (0.71, 0.71), while a half-pushed stick still walks
  // slowly.
  if (glm::length(in) > 1.0f) in = glm::normalize(in);

  // Moves are relative to the camera's heading, flattened onto the ground.
  Vec3 fwd(0, 0, 1), right(1, 0, 0);
  if (const Transform* cam = cameraTransform.get()) {
    Vec3 f = cam->forward();
    f.y = 0.0f;
    // A camera looking straight up or down has no heading, so the world axes stay in use.
    if (glm::length(f) > 1e-4f) {
      fwd = glm::normalize(f);
      right = Vec3(fwd.z, 0.0f, -fwd.x);
    }
  }
  const Vec3 move = fwd * in.y + right * in.x;

  if (PhysicsWorld* w = engine().module<PhysicsWorld>()) {
    // Starting one radius up, the ray reaches 0.15 below the feet; with radius 0.35 it is 0.5
    // long.
    const Vec3 from = transform().position() + Vec3(0.0f, radius, 0.0f);
    isGrounded = w->raycast(from, Vec3(0, -1, 0), radius + 0.15f, kAllLayers, false, rb).has_value();
  }
  Vec3 v = rb->velocity();
  const float speed = run ? runSpeed : walkSpeed;
  v.x = move.x * speed;
  v.z = move.z * speed;
  // Just after take-off the ray can still reach the ground; the limit on upward speed stops a held
  // button from jumping again then. A request that cannot be met yet stays set.
  if (jump && isGrounded && v.y < 0.5f) {
    v.y = jumpSpeed;
    jumpRequested = false;
  }
  rb->setVelocity(v);

  if (glm::length(move) > 0.05f) {
    const float want = glm::degrees(std::atan2(move.x, move.z));
    const Vec3 f = transform().forward();
    const float have = glm::degrees(std::atan2(f.x, f.z));
    // From 170 to -170 the plain difference is -340; the remainder is 20.
    const float diff = std::remainder(want - have, 360.0f);
    const float turn = std::clamp(diff, -turnSpeed * dt, turnSpeed * dt);
    transform().setRotation(glm::angleAxis(glm::radians(have + turn), Vec3(0, 1, 0)));
  }
}

void CharacterCamera::lateUpdate() {
  const Transform* t = target.get();
  if (!t) return;
  const Vec3 f = t->forward();
  const float heading = glm::degrees(std::atan2(f.x, f.z));
  // The first update with a target after enabling goes straight behind it, with no swing from an
  // old yaw.
  if (snap_) {
    yaw = heading;
    snap_ = false;
  } else {
    // Capped at 1 so that a long frame cannot overshoot: at followSpeed 4, frames of 0.25 s or
    // more land on the heading.
    yaw += std::remainder(heading - yaw, 360.0f) * std::min(1.0f, followSpeed * engine().time().deltaTime());
  }
  const Quat around = glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0));
  const Vec3 pivot = t->position();
  transform().setPosition(pivot + around * Vec3(0.0f, height, -distance));
  transform().lookAt(pivot + Vec3(0.0f, lookHeight, 0.0f));
}

void registerCharacterTypes(TypeRegistry& registry) {
  registry.add<WalkControls>();
  registry.add<WalkingCharacter>();
  registry.add<CharacterCamera>();
}

}  // namespace lh
