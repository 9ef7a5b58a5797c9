#pragma once
// Turns off a lesson's expensive scenery on devices with little memory, as
// the other modes' optimisation does.
#include "environment/Optimization.h"
#include "game/SharedReflection.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_Optimization : public Optimization {
  LH_COMPONENT(DS_Optimization)

 public:
  void ObjsDeActive() { deactivateExisting(objs); }

  static void reflect(TypeBuilder<DS_Optimization>& t) {
    t.inherit(reflectionOf<Optimization>()).op(LH_OP(DS_Optimization, ObjsDeActive));
  }
};

}  // namespace lh
