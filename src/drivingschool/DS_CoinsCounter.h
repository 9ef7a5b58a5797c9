#pragma once
// The counting coins of the lesson-clear dialog: the other modes' counter,
// let through by the driving-school controller's level clear.
#include "objectives/CoinsCounter.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_CoinsCounter : public CoinsCounter {
  LH_COMPONENT(DS_CoinsCounter)

 public:
  static void reflect(TypeBuilder<DS_CoinsCounter>& t);

 protected:
  GameplayController* controller() const override;
};

}  // namespace lh
