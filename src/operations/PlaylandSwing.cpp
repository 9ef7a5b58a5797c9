/*
 * Controls a ride through its picture renderers, its own game object and the SwingRotation beside
 * it. start publishes the instance and reads the saved level, hiding the pictures on level 9; the
 * other methods wait for calls from outside.
 */
#include "operations/PlaylandSwing.h"

#include <string>

#include "game/SaveKeys.h"
#include "operations/OperationSupport.h"
#include "operations/SwingRotation.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"

namespace lh {

void PlaylandSwing::start() {
  instance = this;
  oilTankerLevel = engine().save().get(keys::OilTankerLevel);
  if (oilTankerLevel == kFerrisLevel) FerrisImageStatus(false);
}

// An empty entry is logged with its index and skipped, so the other pictures still change.
void PlaylandSwing::FerrisImageStatus(bool val) {
  for (std::size_t i = 0; i < ferrisImages.size(); ++i) {
    if (MeshRenderer* r = ferrisImages[i].get()) r->setEnabled(val);
    else Log::error(ops::who(*this) + ": ferrisImages[" + std::to_string(i) + "] is not set");
  }
}

void PlaylandSwing::SwingActive() { gameObject().setActive(true); }

void PlaylandSwing::SwingDeActive() { gameObject().setActive(false); }

// Disables only the rotation, so the ride stays visible at its current angle, whereas
// SwingDeActive hides the whole object.
void PlaylandSwing::SwingStops() {
  if (SwingRotation* spin = gameObject().getComponent<SwingRotation>()) spin->setEnabled(false);
  else Log::error(ops::who(*this) + ": the swing has no SwingRotation to stop");
}

void PlaylandSwing::reflect(TypeBuilder<PlaylandSwing>& t) {
  t.field(LH_FIELD(PlaylandSwing, ferrisImages))
      .field(LH_FIELD(PlaylandSwing, oilTankerLevel))
      .op(LH_OP(PlaylandSwing, FerrisImageStatus))
      .op(LH_OP(PlaylandSwing, SwingActive))
      .op(LH_OP(PlaylandSwing, SwingDeActive))
      .op(LH_OP(PlaylandSwing, SwingStops));
}

}  // namespace lh
