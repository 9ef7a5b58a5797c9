#pragma once
// Cameras: the Camera a renderer draws from, virtual cameras that describe
// views, and the camera blender that puts the camera on the live view and
// moves between views. The feedback player adds screen shake and flashes.
//
// The live view is the active, enabled virtual camera with the highest
// priority; among equals, the one enabled last. Turning it off hands the
// view back to the one enabled before it.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Engine;
class Transform;

class Camera final : public Behaviour {
  LH_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Cameras draw in increasing depth; the highest draws last (on top).
  int depth = 0;

  void onEnable() override;

  static void reflect(TypeBuilder<Camera>& t);
};

struct CameraView {
  Pose pose;
  float fieldOfView = 60.0f;
};

class VirtualCamera final : public Behaviour {
  LH_COMPONENT(VirtualCamera)

 public:
  int priority = 10;
  // Optional: sits at follow's pose plus followOffset (in follow's frame).
  Handle<Transform> follow;
  Vec3 followOffset{0.0f};
  // Optional: turns to face this.
  Handle<Transform> lookAt;
  float fieldOfView = 60.0f;

  // The view this camera describes now.
  CameraView view() const;
  std::uint64_t activationStamp() const { return stamp_; }

  void onEnable() override;

  static void reflect(TypeBuilder<VirtualCamera>& t);

 private:
  std::uint64_t stamp_ = 0;
};

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

// The progress of a blend (0..1) for a time fraction t (0..1).
float blendCurve(BlendStyle style, float t);

// Sits on the object of the Camera and moves it onto the live view.
class CameraBlender final : public Behaviour {
  LH_COMPONENT(CameraBlender)

 public:
  BlendStyle defaultBlend = BlendStyle::EaseInOut;
  float defaultBlendTime = 2.0f;
  // Blends on unscaled time (so a paused game still blends).
  bool ignoreTimeScale = false;

  void setDefaultBlend(BlendStyle style) { defaultBlend = style; }

  // What the renderer draws from (shake included).
  CameraView output() const { return output_; }
  Pose outputPose() const { return output_.pose; }
  float outputFieldOfView() const { return output_.fieldOfView; }
  VirtualCamera* liveCamera() const { return live_.get(); }
  bool isBlending() const { return blending_; }
  // 0..1 through the current blend (1 when not blending).
  float blendProgress() const;

  void onEnable() override;

  // Called by the camera system once a frame, after all late updates.
  void step(float dt, const Vec3& shakeOffset, const std::vector<VirtualCamera*>& cameras);

  static void reflect(TypeBuilder<CameraBlender>& t);

 private:
  Handle<VirtualCamera> live_;
  CameraView from_;
  CameraView output_;
  BlendStyle blendStyle_ = BlendStyle::Cut;
  float blendTime_ = 0.0f;
  float blendElapsed_ = 0.0f;
  bool blending_ = false;
  bool fresh_ = true;
  bool hadLive_ = false;
  CameraView unshaken_;
  Vec3 appliedShake_{0.0f};
};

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

// Updates the blenders after late updates, with the shake of every playing
// feedback player; hands out activation order to virtual cameras.
class CameraSystem final : public EngineModule {
 public:
  explicit CameraSystem(Engine& engine) : engine_(engine) {}

  std::uint64_t nextStamp() { return ++stamp_; }

  void add(Camera& c);
  void add(VirtualCamera& c);
  void add(CameraBlender& b);
  void add(FeedbackPlayer& p);

  // Live virtual cameras and players (enabled and active).
  std::vector<VirtualCamera*> virtualCameras() const;
  std::vector<FeedbackPlayer*> feedbackPlayers() const;
  // Enabled, active cameras in draw order (increasing depth).
  std::vector<Camera*> cameras() const;
  // Sum of the shakes playing now.
  Vec3 shakeOffset() const;
  // The strongest flash showing now.
  Color flashOverlay() const;

  void afterLateUpdate() override;

 private:
  Engine& engine_;
  std::uint64_t stamp_ = 0;
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<VirtualCamera>> virtualCameras_;
  std::vector<Handle<CameraBlender>> blenders_;
  std::vector<Handle<FeedbackPlayer>> players_;
};

CameraSystem& installCameras(Engine& engine);
void registerCameraTypes(TypeRegistry& registry);

}  // namespace lh
