#pragma once
// A rule volume ("DSOperations"): the truck is judged on entry, inside and on
// exit by the rules its flags name. A volume whose flags contradict, or that
// judges nothing, is named in the log when it starts; it is judged as set.
#include <string>

#include "drivingschool/DS_RuleVolume.h"
#include "platform/GameObject.h"

namespace lh {

class DS_TriggerCollider : public DS_RuleVolume {
  LH_COMPONENT(DS_TriggerCollider)

 public:
  // The last one created; nothing reads it.
  static inline Handle<DS_TriggerCollider> instance;

  // Where the lesson report says the rule was judged ("the junction of Main
  // Street and Market Street"); the object's name when empty.
  std::string place;

  void awake() override;
  void start() override;

  std::string where() const { return place.empty() ? gameObject().name() : place; }

  static void reflect(TypeBuilder<DS_TriggerCollider>& t) {
    reflectFlags(t);
    t.field(LH_FIELD(DS_TriggerCollider, place));
  }
};

}  // namespace lh
