#pragma once
// Alternating blue and red lamps, with an optional siren, on an emergency vehicle.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;

class SirenLights : public Behaviour {
  LH_COMPONENT(SirenLights)

 public:
  // --- settings
  Handle<GameObject> _blueLight;
  Handle<GameObject> _redLight;
  bool _sirenOn = false;
  Handle<AudioSource> _policeSiren;

  static constexpr float kFlashInterval = 0.5f;

  void onEnable() override;

  void LightsHandler();

  static void reflect(TypeBuilder<SirenLights>& t);
};

}  // namespace lh
