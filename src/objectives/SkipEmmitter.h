#pragma once
// Receives the signals of cut-scene timelines and the skip button: skip the
// starting cut-scene, shake the screen, cut the camera blend hard.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class SkipEmmitter : public Behaviour {
  LH_COMPONENT(SkipEmmitter)

 public:
  static constexpr float kSkipToLoadingDelay = 1.0f;

  void SkipSignal();
  void SkipToLoading();
  void CollisionFeedback();
  void Blend_HardOut();

  static void reflect(TypeBuilder<SkipEmmitter>& t);
};

}  // namespace lh
