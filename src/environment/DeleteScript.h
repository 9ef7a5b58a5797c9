#pragma once
// Puts the player's vehicle once at a fixed place a little after the level starts.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class DeleteScript : public Behaviour {
  LH_COMPONENT(DeleteScript)

 public:
  // --- settings
  Handle<GameObject> positonObjec;
  // --- state: the vehicle it moved
  Handle<GameObject> target;

  static constexpr float kDelay = 5.0f;

  void start() override;

  static void reflect(TypeBuilder<DeleteScript>& t) {
    t.field(LH_FIELD(DeleteScript, positonObjec)).field(LH_FIELD(DeleteScript, target));
  }

 private:
  Routine Place();
};

}  // namespace lh
