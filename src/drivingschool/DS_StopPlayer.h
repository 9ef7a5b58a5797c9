#pragma once
// The driving school's service for freezing, parking and releasing the
// player's truck: the other modes' one, published under its own instance.
#include "objectives/StopPlayer.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DS_StopPlayer : public StopPlayer {
  LH_COMPONENT(DS_StopPlayer)

 public:
  static inline Handle<DS_StopPlayer> instance;

  void awake() override { instance = this; }

  static void reflect(TypeBuilder<DS_StopPlayer>& t);
};

}  // namespace lh
