#pragma once
// Takes a traffic car that drives into it out of play, with the
// driving-school controller's explosion marker and shake.
#include <string>

#include "gameplay/TrafficCollision.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_TrafficCollision : public TrafficCollision {
  LH_COMPONENT(DS_TrafficCollision)

 public:
  static void reflect(TypeBuilder<DS_TrafficCollision>&) {}

 protected:
  GameplayController* controller() const override;
  std::string controllerType() const override;
};

}  // namespace lh
