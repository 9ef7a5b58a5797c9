/*
 * Picks the winning virtual camera on each step, blends towards its view and writes the result to
 * the transform and to the Camera beside it. The view without shake is kept apart from the one
 * that is drawn, so a new blend starts from a steady pose. The target view is read afresh on each
 * step, so a blend also ends on a view that moves meanwhile.
 */
#include "platform/camera/CameraBlender.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"

namespace lh {

namespace {

// glm::slerp takes the shorter way round; normalizing keeps rounding errors from building up when
// one blend starts from the middle of another.
CameraView mix(const CameraView& a, const CameraView& b, float w) {
  CameraView v;
  v.pose.position = a.pose.position + (b.pose.position - a.pose.position) * w;
  v.pose.rotation = glm::normalize(glm::slerp(a.pose.rotation, b.pose.rotation, w));
  v.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w;
  return v;
}

}  // namespace

float blendCurve(BlendStyle style, float t) {
  if (style == BlendStyle::Cut) return 1.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  // A cubic from 0 to 1 with the given slopes at the start and at the end.
  float m0 = 1.0f, m1 = 1.0f;
  switch (style) {
    case BlendStyle::Cut:
    case BlendStyle::Linear: break;
    case BlendStyle::EaseInOut: m0 = 0.0f; m1 = 0.0f; break;
    case BlendStyle::EaseIn: m0 = 1.4f; m1 = 0.0f; break;   // leaves at speed, settles softly
    case BlendStyle::EaseOut: m0 = 0.0f; m1 = 1.4f; break;  // leaves softly, arrives at speed
    case BlendStyle::HardIn: m0 = 0.0f; m1 = 3.0f; break;
    case BlendStyle::HardOut: m0 = 3.0f; m1 = 0.0f; break;
  }
  // Cubic Hermite form with end values 0 and 1. EaseIn at t = 0.5 gives 0.125 * 1.4 + 0.5 = 0.675,
  // already past the middle.
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (t3 - 2.0f * t2 + t) * m0 + (-2.0f * t3 + 3.0f * t2) + (t3 - t2) * m1;
}

float CameraBlender::blendProgress() const {
  if (!blending_ || blendTime_ <= 0.0f) return 1.0f;
  return std::clamp(blendElapsed_ / blendTime_, 0.0f, 1.0f);
}

void CameraBlender::onEnable() {
  // Coming back on starts from the live view, with no blend.
  fresh_ = true;
  blending_ = false;
  if (CameraSystem* sys = engine().module<CameraSystem>()) sys->add(*this);
}

void CameraBlender::step(float dt, const Vec3& shakeOffset, const std::vector<VirtualCamera*>& cameras) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras) {
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp() > best->activationStamp())) {
      best = c;
    }
  }
  Transform& tr = transform();
  Camera* cam = gameObject().getComponent<Camera>();
  CameraView target;
  if (best) {
    target = best->view();
  } else {
    // No view to follow: the camera stays where it was put.
    target.pose = {tr.position() - appliedShake_, tr.rotation()};
    target.fieldOfView = cam ? cam->fieldOfView : output_.fieldOfView;
  }

  if (fresh_) {
    fresh_ = false;
    blending_ = false;
    live_ = Handle<VirtualCamera>(best);
    // Kept apart from the handle, which can turn empty by itself: null then equals null, and only
    // this flag shows that a view was lost.
    hadLive_ = best != nullptr;
  } else if (best != live_.get() || (!best && hadLive_)) {
    // A blend needs a view on both sides, so gaining the first view or losing the last one cuts.
    const bool canBlend = hadLive_ && best && defaultBlend != BlendStyle::Cut && defaultBlendTime > 0.0f;
    if (canBlend) {
      // From wherever the camera is now, even halfway through another blend.
      from_ = unshaken_;
      blendStyle_ = defaultBlend;
      blendTime_ = defaultBlendTime;
      // The step that switches adds no dt, so a blend opens on from_ itself.
      blendElapsed_ = 0.0f;
      blending_ = true;
    } else {
      blending_ = false;
    }
    live_ = Handle<VirtualCamera>(best);
    hadLive_ = best != nullptr;
  } else if (blending_) {
    blendElapsed_ += dt;
  }

  CameraView out = target;
  if (blending_) {
    // The tolerance keeps rounding in the summed frame times from costing an extra frame. Once
    // done, out is the target itself, not a mix.
    if (blendElapsed_ + 1e-6f >= blendTime_) {
      blending_ = false;
    } else {
      out = mix(from_, target, blendCurve(blendStyle_, blendElapsed_ / blendTime_));
    }
  }
  unshaken_ = out;
  const Vec3 shake = out.pose.rotation * shakeOffset;
  out.pose.position += shake;
  // Needed when there is no view to follow: the last shake comes off before the next goes on. At x
  // = 5 with shakes of 0.2 and then 0.1, the camera goes to 5.2 and then 5.1, not 5.3.
  appliedShake_ = shake;
  output_ = out;
  tr.setPositionAndRotation(out.pose.position, out.pose.rotation);
  if (cam) cam->fieldOfView = out.fieldOfView;
}

void CameraBlender::reflect(TypeBuilder<CameraBlender>& t) {
  t.field("defaultBlend", &CameraBlender::defaultBlend)
      .field("defaultBlendTime", &CameraBlender::defaultBlendTime)
      .field("ignoreTimeScale", &CameraBlender::ignoreTimeScale);
}

}  // namespace lh
