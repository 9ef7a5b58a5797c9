#pragma once
// A receiver for scene events in tests: counts the calls and when they came.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiBinding.h"

namespace lh::test {

class EventProbe : public Behaviour {
  LH_COMPONENT(EventProbe)

 public:
  std::vector<double> calls;
  void Hit() { calls.push_back(engine().time().time()); }
  static void reflect(TypeBuilder<EventProbe>& t) { t.op("Hit", &EventProbe::Hit); }
};

inline std::vector<UiBinding> eventTo(EventProbe& probe) { return {UiBinding{AnyHandle(&probe), "Hit", {}}}; }

}  // namespace lh::test
