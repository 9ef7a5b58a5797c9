#pragma once
// A trigger volume that runs actions when something tagged enters it: the
// content-only way to make a volume switch objects on and off, without a
// behaviour class of its own (test worlds, simple props).
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class TriggerActions final : public Behaviour {
  LH_COMPONENT(TriggerActions)

 public:
  // --- settings
  std::string otherTag = "Player";  // empty: anything
  bool once = true;
  std::vector<UiBinding> onEnter;

  // --- state
  int timesEntered() const { return entered_; }

  void onTriggerEnter(Collider& other) override;

  static void reflect(TypeBuilder<TriggerActions>& t) {
    t.field("otherTag", &TriggerActions::otherTag).field("once", &TriggerActions::once).field("onEnter", &TriggerActions::onEnter);
  }

 private:
  int entered_ = 0;
};

void registerContentTypes(TypeRegistry& registry);

}  // namespace lh
