#pragma once
// Where the player hears from (the camera, usually), and the master volume
// of everything heard.
#include "platform/Behaviour.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Engine;

class AudioListener : public Behaviour {
  LH_COMPONENT(AudioListener)

 public:
  static void reflect(TypeBuilder<AudioListener>&) {}

  // The master volume, 0..1, shared by every listener.
  static float volume(Engine& engine);
  static void setVolume(Engine& engine, float v);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace lh
