#pragma once
// Spins its object steadily about one local axis: the fairground swing's ride.
// Disabling it stops the ride where it is; Resume sets it turning again.
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class SwingRotation : public Behaviour {
  LH_COMPONENT(SwingRotation)

 public:
  // --- settings
  Vec3 axis{1.0f, 0.0f, 0.0f};
  float degreesPerSecond = 30.0f;

  void update() override;
  void Resume() { setEnabled(true); }
  bool turning() const { return enabled(); }
  void setTurning(bool on) { setEnabled(on); }

  static void reflect(TypeBuilder<SwingRotation>& t) {
    t.field(LH_FIELD(SwingRotation, axis))
        .field(LH_FIELD(SwingRotation, degreesPerSecond))
        // Whether the ride turns, for scenes and checks to read.
        .property("enabled", &SwingRotation::turning, &SwingRotation::setTurning)
        .op(LH_OP(SwingRotation, Resume));
  }
};

}  // namespace lh
