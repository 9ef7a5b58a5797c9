#pragma once
// A rule volume ("DSOperations"): the truck is judged on entry, inside and on
// exit by the rules its flags name. A volume whose flags contradict, or that
// judges nothing, is named in the log when it starts; it is judged as set.
#include "drivingschool/DS_RuleVolume.h"

namespace lh {

class DS_TriggerCollider : public DS_RuleVolume {
  LH_COMPONENT(DS_TriggerCollider)

 public:
  // The last one created; nothing reads it.
  static inline Handle<DS_TriggerCollider> instance;

  void awake() override;
  void start() override;

  static void reflect(TypeBuilder<DS_TriggerCollider>& t) { reflectFlags(t); }
};

}  // namespace lh
