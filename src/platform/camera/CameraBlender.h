#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/camera/VirtualCamera.h"

namespace lh {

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

}  // namespace lh
