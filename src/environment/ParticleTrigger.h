#pragma once
// Reports which particle system met a trigger volume; the particle system
// calls OnParticleTrigger by name when its particles enter one.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class ParticleTrigger : public Behaviour {
  LH_COMPONENT(ParticleTrigger)

 public:
  void OnParticleTrigger();

  static void reflect(TypeBuilder<ParticleTrigger>& t) { t.op(LH_OP(ParticleTrigger, OnParticleTrigger)); }
};

}  // namespace lh
