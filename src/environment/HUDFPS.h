#pragma once
// A frame-rate readout that refreshes on real time, so it keeps working while paused.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace lh {

class HUDFPS : public Behaviour {
  LH_COMPONENT(HUDFPS)

 public:
  // --- settings
  Handle<Text> _fpsText;
  float _hudRefreshRate = 1.0f;  // seconds
  // --- state: unscaled time of the next refresh
  float _timer = 0.0f;

  void update() override;

  static void reflect(TypeBuilder<HUDFPS>& t) {
    t.field(LH_FIELD(HUDFPS, _fpsText)).field(LH_FIELD(HUDFPS, _hudRefreshRate)).field(LH_FIELD(HUDFPS, _timer));
  }
};

}  // namespace lh
