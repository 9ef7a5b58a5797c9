#pragma once
// Feeds the reverse-parking slider's value, written by the gameplay
// controller, into the tyre animation every frame.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Animator;

class RotateTyre : public Behaviour {
  LH_COMPONENT(RotateTyre)

 public:
  // Published when it starts.
  static inline Handle<RotateTyre> instance;

  // --- state
  Handle<Animator> tyreAnim;  // taken from its own object when it starts
  float rotateTyre = 0.0f;

  static constexpr const char* kParameter = "RotateTyre";

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<RotateTyre>& t);
};

}  // namespace lh
