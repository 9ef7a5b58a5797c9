/*
 * Publishes the instance, then logs one warning for each contradiction in the flags; the flags
 * themselves stay unchanged.
 */
#include "drivingschool/DS_TriggerCollider.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

void DS_TriggerCollider::awake() { instance = this; }

void DS_TriggerCollider::start() {
  for (const std::string& problem : ds::contradictions(flags())) {
    Log::warning("DS_TriggerCollider on '" + gameObject().path() + "': its flags ask for " + problem);
  }
}

}  // namespace lh
