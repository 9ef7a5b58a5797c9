#pragma once
// A generator prop that belongs to the oil-tanker campaign only.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class GeneratorEngaged : public Behaviour {
  LH_COMPONENT(GeneratorEngaged)

 public:
  // --- settings
  Handle<GameObject> _generator;

  void onEnable() override;

  static void reflect(TypeBuilder<GeneratorEngaged>& t) { t.field(LH_FIELD(GeneratorEngaged, _generator)); }
};

}  // namespace lh
