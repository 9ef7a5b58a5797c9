/*
 * Launches one randomly chosen firework at a randomly chosen place on each tick of a repeating
 * timer. FireWorksStarts sets the timer going, and FireWorksManager attempts a single launch per
 * call, dropping it with an error if a list is empty or the drawn entry is unset. The two share
 * randTimer, which the first reads and the second redraws.
 */
#include "operations/FireWorks.h"

#include <string>

#include "operations/OperationSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace lh {

void FireWorks::FireWorksStarts() {
  // A second start replaces the running schedule rather than doubling the launches.
  cancelInvoke("FireWorksManager");
  invokeRepeating("FireWorksManager", kFirstLaunch, randTimer);
}

void FireWorks::FireWorksManager() {
  if (fireWorks.empty() || pos.empty()) {
    Log::error(ops::who(*this) + ": fireWorks and pos both need entries to launch (they hold " +
               std::to_string(fireWorks.size()) + " and " + std::to_string(pos.size()) + ")");
    return;
  }
  Random& rng = engine().random();
  // The draw is used as an index unchecked, so the integer range must leave out its upper bound:
  // three entries give 0 to 2.
  const int which = rng.range(0, static_cast<int>(fireWorks.size()));
  const int where = rng.range(0, static_cast<int>(pos.size()));
  randTimer = rng.range(kMinInterval, kMaxInterval);
  const GameObject* firework = fireWorks[static_cast<std::size_t>(which)].get();
  Transform* place = pos[static_cast<std::size_t>(where)].get();
  if (!firework) {
    Log::error(ops::who(*this) + ": fireWorks[" + std::to_string(which) + "] is not set");
    return;
  }
  if (!place) {
    Log::error(ops::who(*this) + ": pos[" + std::to_string(where) + "] is not set");
    return;
  }
  engine().instantiate(*firework, place->gameObject(), false);
}

void FireWorks::reflect(TypeBuilder<FireWorks>& t) {
  t.field(LH_FIELD(FireWorks, fireWorks))
      .field(LH_FIELD(FireWorks, pos))
      .field(LH_FIELD(FireWorks, randTimer))
      .op(LH_OP(FireWorks, FireWorksStarts))
      .op(LH_OP(FireWorks, FireWorksManager));
}

}  // namespace lh
