#pragma once
// A pedestrian that goes limp when the player's truck hits it. Until then its
// bodies follow the animation and its colliders stay out of the way.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace lh {

class RagdollOnCollision : public Behaviour {
  LH_COMPONENT(RagdollOnCollision)

 public:
  // --- state
  Handle<Animator> animator;
  std::vector<Handle<Rigidbody>> ragdollBodies;
  std::vector<Handle<Collider>> ragdollColliders;
  bool ragdollActive = false;

  static constexpr const char* kPlayerTag = "Player";

  void start() override;
  void onCollisionEnter(const Collision& collision) override;

  void SetRagdollEnabled(bool enabled);

  static void reflect(TypeBuilder<RagdollOnCollision>& t);
};

}  // namespace lh
