#pragma once
// Turns off expensive scenery on devices with little memory.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Optimization : public Behaviour {
  LH_COMPONENT(Optimization)

 public:
  // --- settings
  std::vector<Handle<GameObject>> objs;
  int minRAM = 3072;  // MB
  // --- state
  int _deviceMemory = 0;

  void start() override;

  static void reflect(TypeBuilder<Optimization>& t) {
    t.field(LH_FIELD(Optimization, objs)).field(LH_FIELD(Optimization, minRAM)).field(LH_FIELD(Optimization, _deviceMemory));
  }
};

// Deactivates every object of the list that still exists.
void deactivateExisting(const std::vector<Handle<GameObject>>& objs);

}  // namespace lh
