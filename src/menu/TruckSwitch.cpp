/*
 * On each repeating tick, hides the first active model in the list and shows the one after it,
 * wrapping from the last entry to the first. If no model is active, nothing changes.
 */
#include "menu/TruckSwitch.h"

#include "platform/GameObject.h"

namespace lh {

void TruckSwitch::awake() { invokeRepeating("Switching", kFirstSwitch, kInterval); }

void TruckSwitch::Switching() {
  for (std::size_t i = 0; i < truck.size(); ++i) {
    if (!truck[i]->gameObject().activeInHierarchy()) continue;
    current = truck[i];
    next = truck[(i + 1) % truck.size()];
    current->gameObject().setActive(false);
    next->gameObject().setActive(true);
    // Without this return the loop would reach the model just shown and move on again.
    return;
  }
}

void TruckSwitch::reflect(TypeBuilder<TruckSwitch>& t) {
  t.field(LH_FIELD(TruckSwitch, truck))
      .field(LH_FIELD(TruckSwitch, current))
      .field(LH_FIELD(TruckSwitch, next))
      .op(LH_OP(TruckSwitch, Switching));
}

}  // namespace lh
