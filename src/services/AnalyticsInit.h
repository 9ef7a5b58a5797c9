#pragma once
// Starts the analytics service when its object is created; lives for the whole run.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AnalyticsInit : public Behaviour {
  LH_COMPONENT(AnalyticsInit)

 public:
  void awake() override;
};

}  // namespace lh
