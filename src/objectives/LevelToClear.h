#pragma once
// Lets an ending cut-scene's signal end the level.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class LevelToClear : public Behaviour {
  LH_COMPONENT(LevelToClear)

 public:
  void LevelToClearFunc();

  static void reflect(TypeBuilder<LevelToClear>& t);
};

}  // namespace lh
