#include "objectives/checkPointsManager.h"

namespace lh {

void checkPointsManager::start() {
  publish();
  triggered() = false;
  GetChild();
  CheckPointsManager();
}

void checkPointsManager::update() {
  // The sequence runs at once and ends at once while nothing was triggered:
  // only a trigger makes starting it worth a frame's while.
  if (triggered()) startRoutine(ReArrangeCheckPoints());
}

void checkPointsManager::GetChild() {
  for (const auto& child : gameObject().children()) {
    childs.emplace_back(child.get());
    child->setActive(false);
  }
}

void checkPointsManager::CheckPointsManager() {
  // One destroyed entry is dropped per position and pass: two in a row take two passes.
  for (long long i = 0; i < static_cast<long long>(childs.size()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (childs[at].isEmpty()) childs.erase(childs.begin() + i);
    const auto last = static_cast<long long>(childs.size()) - 1;
    if (i != counter && i != last) continue;
    if (at < childs.size())
      if (GameObject* checkpoint = childs[at].get()) checkpoint->setActive(true);
  }
}

Routine checkPointsManager::ReArrangeCheckPoints() {
  while (triggered()) {
    triggered() = false;
    co_await seconds(kReArrangeDelay);
    CheckPointsManager();
  }
}

void checkPointsManager::reflect(TypeBuilder<checkPointsManager>& t) {
  t.field(LH_FIELD(checkPointsManager, counter))
      .field(LH_FIELD(checkPointsManager, childs))
      .op(LH_OP(checkPointsManager, CheckPointsManager))
      .op(LH_OP(checkPointsManager, GetChild))
      .op(LH_OP(checkPointsManager, ReArrangeCheckPoints));
}

}  // namespace lh
