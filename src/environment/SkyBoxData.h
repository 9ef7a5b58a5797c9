#pragma once
// The look of one time of day. A component of its own so that the scene editor
// can fill it and the weather controller can point at it.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/UiBinding.h"

namespace lh {

class SkyBoxData : public Behaviour {
  LH_COMPONENT(SkyBoxData)

 public:
  // --- settings
  std::string mySkybox;  // the sky material; the weather controller leaves the sky alone
  Color ambientColorToSet{0.4f, 0.4f, 0.45f, 1.0f};
  std::vector<UiBinding> myEvent;  // for the scene's own use

  static void reflect(TypeBuilder<SkyBoxData>& t) {
    t.field(LH_FIELD(SkyBoxData, mySkybox))
        .field(LH_FIELD(SkyBoxData, ambientColorToSet))
        .field(LH_FIELD(SkyBoxData, myEvent));
  }
};

}  // namespace lh
