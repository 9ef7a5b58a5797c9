#pragma once
// The on-foot character: a capsule on a dynamic body whose rotation physics
// never touches, walked by a move vector relative to its camera's heading.
// The game only activates, deactivates and positions it, its camera and its
// controls.
#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

namespace lh {

// The on-screen walking controls: a joystick and a jump button. Hold buttons
// drive the joystick one axis at a time (pressed: 1 or -1, released: 0).
class WalkControls final : public Behaviour {
  LH_COMPONENT(WalkControls)

 public:
  Vec2 joystick{0.0f};  // x right, y forward, each -1..1
  bool jump = false;    // held
  bool run = false;

  static void reflect(TypeBuilder<WalkControls>& t) {
    t.field("joystick", &WalkControls::joystick)
        .field("jump", &WalkControls::jump)
        .field("run", &WalkControls::run)
        .op("JumpPressed", &WalkControls::JumpPressed)
        .op("JumpReleased", &WalkControls::JumpReleased)
        .op("MoveForward", &WalkControls::MoveForward)
        .op("MoveRight", &WalkControls::MoveRight);
  }
  void MoveForward(float amount) { joystick.y = std::clamp(amount, -1.0f, 1.0f); }
  void MoveRight(float amount) { joystick.x = std::clamp(amount, -1.0f, 1.0f); }
  void JumpPressed() { jump = true; }
  void JumpReleased() { jump = false; }
};

class WalkingCharacter final : public Behaviour {
  LH_COMPONENT(WalkingCharacter)

 public:
  // Settings.
  float walkSpeed = 2.5f;   // m/s
  float runSpeed = 5.5f;
  float jumpSpeed = 4.5f;
  float turnSpeed = 540.0f;  // degrees per second
  float height = 1.8f;
  float radius = 0.35f;
  Handle<Transform> cameraTransform;  // moves are relative to its heading; empty: world axes
  Handle<WalkControls> controls;

  // State. Scripts may set moveInput directly; the controls add to it.
  Vec2 moveInput{0.0f};
  bool jumpRequested = false;
  bool isGrounded = false;

  static void reflect(TypeBuilder<WalkingCharacter>& t) {
    t.field("walkSpeed", &WalkingCharacter::walkSpeed)
        .field("runSpeed", &WalkingCharacter::runSpeed)
        .field("jumpSpeed", &WalkingCharacter::jumpSpeed)
        .field("turnSpeed", &WalkingCharacter::turnSpeed)
        .field("height", &WalkingCharacter::height)
        .field("radius", &WalkingCharacter::radius)
        .field("cameraTransform", &WalkingCharacter::cameraTransform)
        .field("controls", &WalkingCharacter::controls);
  }

  // Places the character (and stops it), e.g. at a spawn point.
  void placeAt(const Vec3& position, const Quat& rotation);

  void awake() override;
  void fixedUpdate() override;

 private:
  Handle<Rigidbody> body_;
};

// The on-foot camera: behind and above the character, swinging round slowly.
class CharacterCamera final : public Behaviour {
  LH_COMPONENT(CharacterCamera)

 public:
  Handle<Transform> target;
  float distance = 4.5f;
  float height = 2.2f;
  float lookHeight = 1.4f;
  float followSpeed = 4.0f;
  float yaw = 0.0f;  // degrees, state

  static void reflect(TypeBuilder<CharacterCamera>& t) {
    t.field("target", &CharacterCamera::target)
        .field("distance", &CharacterCamera::distance)
        .field("height", &CharacterCamera::height)
        .field("lookHeight", &CharacterCamera::lookHeight)
        .field("followSpeed", &CharacterCamera::followSpeed);
  }
  void lateUpdate() override;
  void onEnable() override { snap_ = true; }

 private:
  bool snap_ = true;
};

void registerCharacterTypes(TypeRegistry& registry);

}  // namespace lh
