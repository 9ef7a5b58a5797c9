#pragma once
// Lets the objects of two physics layers pass through each other: the
// lesson's barriers that keep traffic off the training roads (layer 13) do
// not stop the learner's truck (layer 9).
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_RoadStopper : public Behaviour {
  LH_COMPONENT(DS_RoadStopper)

 public:
  static constexpr int kTruckLayer = 9;
  static constexpr int kStopperLayer = 13;

  void start() override;

  static void reflect(TypeBuilder<DS_RoadStopper>&) {}
};

}  // namespace lh
