#pragma once
// Removes its object a few seconds after each enabling: the emojis and coin
// showers of a verdict clear themselves off the screen.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_DestroyObject : public Behaviour {
  LH_COMPONENT(DS_DestroyObject)

 public:
  static constexpr float kLifetime = 4.0f;

  void onEnable() override;

  static void reflect(TypeBuilder<DS_DestroyObject>&) {}
};

}  // namespace lh
