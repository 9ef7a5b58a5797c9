#pragma once
// Scrolls an arrow texture along its u axis so the arrow seems to flow.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"

namespace lh {

class ChangeOffset : public Behaviour {
  LH_COMPONENT(ChangeOffset)

 public:
  // --- settings
  // The renderer whose material carries the arrow texture.
  Handle<MeshRenderer> _arrow;
  float _speed = 0.5f;  // texture units per second

  void start() override;
  void fixedUpdate() override;

  static void reflect(TypeBuilder<ChangeOffset>& t) {
    t.field(LH_FIELD(ChangeOffset, _arrow)).field(LH_FIELD(ChangeOffset, _speed));
  }

 private:
  MeshRenderer* arrow();
  bool reported_ = false;
};

}  // namespace lh
