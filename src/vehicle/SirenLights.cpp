/*
 * Swaps two lamp objects on a repeating timer. onEnable() first puts them in a known state, blue
 * on and red off, because the handler swaps only when it finds a lamp lit.
 */
#include "vehicle/SirenLights.h"

#include "platform/audio/AudioSource.h"

namespace lh {

void SirenLights::onEnable() {
  // Re-enabling restarts the cycle instead of stacking a second timer.
  cancelInvoke("LightsHandler");
  _redLight->setActive(false);
  _blueLight->setActive(true);
  if (_sirenOn) _policeSiren->play();
  // The first delay equals the interval, so blue gets its full 0.5 s and a whole cycle lasts 1 s.
  invokeRepeating("LightsHandler", kFlashInterval, kFlashInterval);
}

void SirenLights::LightsHandler() {
  GameObject& blue = *_blueLight;
  GameObject& red = *_redLight;
  if (blue.activeSelf()) {
    blue.setActive(false);
    red.setActive(true);
  } else if (red.activeSelf()) {
    red.setActive(false);
    blue.setActive(true);
  }
}

void SirenLights::reflect(TypeBuilder<SirenLights>& t) {
  t.field(LH_FIELD(SirenLights, _blueLight))
      .field(LH_FIELD(SirenLights, _redLight))
      .field(LH_FIELD(SirenLights, _sirenOn))
      .field(LH_FIELD(SirenLights, _policeSiren))
      .op(LH_OP(SirenLights, LightsHandler));
}

}  // namespace lh
