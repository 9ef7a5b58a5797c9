#pragma once
// The fairground ride of one oil-tanker level: its picture panels wait hidden
// on that level until the starting cut-scene is skipped, and scene events
// show, hide and stop the swing.
#include <vector>

#include "gameplay/ControllerHooks.h"
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class MeshRenderer;

class PlaylandSwing : public Behaviour, public FerrisPictures {
  LH_COMPONENT(PlaylandSwing)

 public:
  // Set when it starts.
  static inline Handle<PlaylandSwing> instance;

  // --- settings
  std::vector<Handle<MeshRenderer>> ferrisImages;

  // --- state
  int oilTankerLevel = 0;

  static constexpr int kFerrisLevel = 9;

  void start() override;

  void FerrisImageStatus(bool val) override;
  void SwingActive();
  void SwingDeActive();
  void SwingStops();

  static void reflect(TypeBuilder<PlaylandSwing>& t);
};

}  // namespace lh
