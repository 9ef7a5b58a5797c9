#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

// A set of effects played together: a screen shake and a flash.
class FeedbackPlayer final : public Behaviour {
  LH_COMPONENT(FeedbackPlayer)

 public:
  bool shake = true;
  float shakeAmplitude = 0.3f;  // metres at the start, dying away to 0
  float shakeDuration = 0.4f;
  float shakeFrequency = 25.0f;  // oscillations per second

  bool flash = false;
  Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};  // alpha is the starting opacity
  float flashDuration = 0.2f;

  bool ignoreTimeScale = false;

  void play();
  void stop();
  bool isPlaying() const;

  // The camera offset now, in the camera's own frame (x right, y up).
  Vec3 shakeOffset() const;
  // The overlay to draw over the screen now (alpha 0 when none).
  Color flashOverlay() const;

  void update() override;
  void onDisable() override { stop(); }

  static void reflect(TypeBuilder<FeedbackPlayer>& t);

 private:
  void Play() { play(); }
  void Stop() { stop(); }
  float shakeTime_ = -1.0f;  // negative: not playing
  float flashTime_ = -1.0f;
};

}  // namespace lh
