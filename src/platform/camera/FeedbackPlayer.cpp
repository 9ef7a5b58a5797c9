/*
 * Runs a shake and a flash on two separate timers that count up from 0 and hold -1 when idle.
 * Playing starts them, update advances them, and the two queries turn them into an offset and a
 * colour that fade out linearly, for the camera system to gather. Playing again restarts a running
 * effect; it does not add a second one.
 */
#include "platform/camera/FeedbackPlayer.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/camera/CameraSystem.h"

namespace lh {

void FeedbackPlayer::play() {
  // An effect that is switched off or has no length is not started, but a timer already running is
  // left alone.
  if (shake && shakeDuration > 0.0f) shakeTime_ = 0.0f;
  if (flash && flashDuration > 0.0f) flashTime_ = 0.0f;
  // Signing in this late is enough: before its first play a player has no shake or flash to give.
  if (CameraSystem* sys = engine().module<CameraSystem>()) sys->add(*this);
}

void FeedbackPlayer::stop() {
  shakeTime_ = -1.0f;
  flashTime_ = -1.0f;
}

bool FeedbackPlayer::isPlaying() const { return shakeTime_ >= 0.0f || flashTime_ >= 0.0f; }

void FeedbackPlayer::update() {
  if (!isPlaying()) return;
  const float dt = ignoreTimeScale ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
  if (shakeTime_ >= 0.0f) {
    shakeTime_ += dt;
    // Ending here keeps the fade factor in the queries above 0; past the duration it would turn
    // negative.
    if (shakeTime_ >= shakeDuration) shakeTime_ = -1.0f;
  }
  if (flashTime_ >= 0.0f) {
    flashTime_ += dt;
    if (flashTime_ >= flashDuration) flashTime_ = -1.0f;
  }
}

Vec3 FeedbackPlayer::shakeOffset() const {
  if (shakeTime_ < 0.0f || shakeDuration <= 0.0f) return Vec3(0.0f);
  // With amplitude 0.3 and duration 0.4 this is 0.3 at the start and 0.15 after 0.2 s.
  const float envelope = shakeAmplitude * (1.0f - shakeTime_ / shakeDuration);
  const float w = 2.0f * std::numbers::pi_v<float> * shakeFrequency * shakeTime_;
  // Two incommensurate rates so the shake does not trace a line.
  return Vec3(std::cos(w), 0.8f * std::sin(1.37f * w + 1.0f), 0.0f) * envelope;
}

Color FeedbackPlayer::flashOverlay() const {
  if (flashTime_ < 0.0f || flashDuration <= 0.0f) return Color(flashColor.r, flashColor.g, flashColor.b, 0.0f);
  return Color(flashColor.r, flashColor.g, flashColor.b, flashColor.a * (1.0f - flashTime_ / flashDuration));
}

void FeedbackPlayer::reflect(TypeBuilder<FeedbackPlayer>& t) {
  t.field("shake", &FeedbackPlayer::shake)
      .field("shakeAmplitude", &FeedbackPlayer::shakeAmplitude)
      .field("shakeDuration", &FeedbackPlayer::shakeDuration)
      .field("shakeFrequency", &FeedbackPlayer::shakeFrequency)
      .field("flash", &FeedbackPlayer::flash)
      .field("flashColor", &FeedbackPlayer::flashColor)
      .field("flashDuration", &FeedbackPlayer::flashDuration)
      .field("ignoreTimeScale", &FeedbackPlayer::ignoreTimeScale)
      .op("PlayFeedbacks", &FeedbackPlayer::Play)
      .op("StopFeedbacks", &FeedbackPlayer::Stop);
}

}  // namespace lh
