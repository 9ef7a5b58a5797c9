#pragma once
// The environment scene's own memory trim, with a fixed threshold.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class EnvHandler : public Behaviour {
  LH_COMPONENT(EnvHandler)

 public:
  // --- settings
  std::vector<Handle<GameObject>> objs;
  // --- state
  int _deviceMemory = 0;

  static constexpr int kMinRAM = 3072;  // MB

  void start() override;

  static void reflect(TypeBuilder<EnvHandler>& t) {
    t.field(LH_FIELD(EnvHandler, objs)).field(LH_FIELD(EnvHandler, _deviceMemory));
  }
};

}  // namespace lh
