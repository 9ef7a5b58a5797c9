#pragma once
// An approach volume ("Alert"): shows the guide or sign of the rule ahead on
// the driving screen and may open the lesson's alert panel in slow motion.
#include "drivingschool/DS_RuleVolume.h"

namespace lh {

class DS_AlertTrigger : public DS_RuleVolume {
  LH_COMPONENT(DS_AlertTrigger)

 public:
  // The last one created; nothing reads it.
  static inline Handle<DS_AlertTrigger> instance;

  bool isAlertPanel = false;

  void awake() override { instance = this; }

  static void reflect(TypeBuilder<DS_AlertTrigger>& t) {
    t.field(LH_FIELD(DS_AlertTrigger, isAlertPanel));
    reflectFlags(t);
  }
};

}  // namespace lh
