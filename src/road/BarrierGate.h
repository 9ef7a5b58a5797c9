#pragma once
// A barrier that opens while the player's truck is in its volume.
#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"

namespace lh {

class BarrierGate : public Behaviour {
  LH_COMPONENT(BarrierGate)

 public:
  static constexpr const char* kPlayerTag = "Player";

  // --- settings
  Handle<Animator> gate;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  static void reflect(TypeBuilder<BarrierGate>& t) { t.field(LH_FIELD(BarrierGate, gate)); }

 private:
  void playGate(const char* state);
};

}  // namespace lh
