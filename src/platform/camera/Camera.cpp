#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace lh {

namespace {

template <class T>
void prune(std::vector<Handle<T>>& list) {
  std::erase_if(list, [](const Handle<T>& h) { return h.isEmpty(); });
}

template <class T>
void addOnce(std::vector<Handle<T>>& list, T& item) {
  prune(list);
  for (const Handle<T>& h : list) {
    if (h.get() == &item) return;
  }
  list.emplace_back(item);
}

CameraView mix(const CameraView& a, const CameraView& b, float w) {
  CameraView v;
  v.pose.position = a.pose.position + (b.pose.position - a.pose.position) * w;
  v.pose.rotation = glm::normalize(glm::slerp(a.pose.rotation, b.pose.rotation, w));
  v.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w;
  return v;
}

}  // namespace

// --- camera ------------------------------------------------------------------

void Camera::onEnable() {
  if (CameraSystem* sys = engine().module<CameraSystem>()) sys->add(*this);
}

void Camera::reflect(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("clearColor", &Camera::clearColor)
      .field("depth", &Camera::depth);
}

// --- virtual camera ----------------------------------------------------------

CameraView VirtualCamera::view() const {
  CameraView v;
  v.fieldOfView = fieldOfView;
  v.pose = transform().pose();
  if (Transform* f = follow.get()) v.pose.position = f->position() + f->rotation() * followOffset;
  if (Transform* l = lookAt.get()) {
    const Vec3 dir = l->position() - v.pose.position;
    if (glm::dot(dir, dir) > 1e-12f) {
      const Vec3 d = glm::normalize(dir);
      // Straight up or down has no heading; keep the current one.
      const Vec3 up = std::abs(d.y) > 0.9999f ? v.pose.rotation * Vec3(0, 0, 1) : Vec3(0, 1, 0);
      v.pose.rotation = glm::quatLookAt(-d, up);  // the same convention as Transform::lookAt
    }
  } else if (Transform* f = follow.get()) {
    v.pose.rotation = f->rotation();
  }
  return v;
}

void VirtualCamera::onEnable() {
  if (CameraSystem* sys = engine().module<CameraSystem>()) {
    stamp_ = sys->nextStamp();
    sys->add(*this);
  }
}

void VirtualCamera::reflect(TypeBuilder<VirtualCamera>& t) {
  t.field("priority", &VirtualCamera::priority)
      .field("follow", &VirtualCamera::follow)
      .field("followOffset", &VirtualCamera::followOffset)
      .field("lookAt", &VirtualCamera::lookAt)
      .field("fieldOfView", &VirtualCamera::fieldOfView);
}

// --- blender -----------------------------------------------------------------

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
    hadLive_ = best != nullptr;
  } else if (best != live_.get() || (!best && hadLive_)) {
    const bool canBlend = hadLive_ && best && defaultBlend != BlendStyle::Cut && defaultBlendTime > 0.0f;
    if (canBlend) {
      // From wherever the camera is now, even halfway through another blend.
      from_ = unshaken_;
      blendStyle_ = defaultBlend;
      blendTime_ = defaultBlendTime;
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
    if (blendElapsed_ + 1e-6f >= blendTime_) {
      blending_ = false;
    } else {
      out = mix(from_, target, blendCurve(blendStyle_, blendElapsed_ / blendTime_));
    }
  }
  unshaken_ = out;
  const Vec3 shake = out.pose.rotation * shakeOffset;
  out.pose.position += shake;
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

// --- feedback ----------------------------------------------------------------

void FeedbackPlayer::play() {
  if (shake && shakeDuration > 0.0f) shakeTime_ = 0.0f;
  if (flash && flashDuration > 0.0f) flashTime_ = 0.0f;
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
    if (shakeTime_ >= shakeDuration) shakeTime_ = -1.0f;
  }
  if (flashTime_ >= 0.0f) {
    flashTime_ += dt;
    if (flashTime_ >= flashDuration) flashTime_ = -1.0f;
  }
}

Vec3 FeedbackPlayer::shakeOffset() const {
  if (shakeTime_ < 0.0f || shakeDuration <= 0.0f) return Vec3(0.0f);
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

// --- system ------------------------------------------------------------------

void CameraSystem::add(Camera& c) { addOnce(cameras_, c); }
void CameraSystem::add(VirtualCamera& c) { addOnce(virtualCameras_, c); }
void CameraSystem::add(CameraBlender& b) { addOnce(blenders_, b); }
void CameraSystem::add(FeedbackPlayer& p) { addOnce(players_, p); }

std::vector<VirtualCamera*> CameraSystem::virtualCameras() const {
  std::vector<VirtualCamera*> out;
  for (const auto& h : virtualCameras_) {
    if (VirtualCamera* c = h.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

std::vector<FeedbackPlayer*> CameraSystem::feedbackPlayers() const {
  std::vector<FeedbackPlayer*> out;
  for (const auto& h : players_) {
    if (FeedbackPlayer* p = h.get(); p && p->isActiveAndEnabled()) out.push_back(p);
  }
  return out;
}

std::vector<Camera*> CameraSystem::cameras() const {
  std::vector<Camera*> out;
  for (const auto& h : cameras_) {
    if (Camera* c = h.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Vec3 CameraSystem::shakeOffset() const {
  Vec3 sum(0.0f);
  for (FeedbackPlayer* p : feedbackPlayers()) sum += p->shakeOffset();
  return sum;
}

Color CameraSystem::flashOverlay() const {
  Color best(1.0f, 1.0f, 1.0f, 0.0f);
  for (FeedbackPlayer* p : feedbackPlayers()) {
    const Color c = p->flashOverlay();
    if (c.a > best.a) best = c;
  }
  return best;
}

void CameraSystem::afterLateUpdate() {
  prune(cameras_);
  prune(virtualCameras_);
  prune(blenders_);
  prune(players_);
  const std::vector<VirtualCamera*> live = virtualCameras();
  const Vec3 shake = shakeOffset();
  // Copies of the handles: a blender's step cannot add or remove blenders, but stay safe.
  const std::vector<Handle<CameraBlender>> blenders = blenders_;
  for (const auto& h : blenders) {
    CameraBlender* b = h.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    const float dt = b->ignoreTimeScale ? engine_.time().unscaledDeltaTime() : engine_.time().deltaTime();
    guarded(b, "camera blend", [&] { b->step(dt, shake, live); });
  }
}

CameraSystem& installCameras(Engine& engine) {
  if (CameraSystem* existing = engine.module<CameraSystem>()) return *existing;
  CameraSystem& sys = engine.addModule(std::make_unique<CameraSystem>(engine));
  // What exists already signs in now (in scene order); the rest when enabled.
  for (Camera* c : engine.findObjectsOfType<Camera>(true)) sys.add(*c);
  for (VirtualCamera* v : engine.findObjectsOfType<VirtualCamera>(true)) {
    if (v->isActiveAndEnabled()) v->onEnable();
  }
  for (CameraBlender* b : engine.findObjectsOfType<CameraBlender>(true)) sys.add(*b);
  for (FeedbackPlayer* p : engine.findObjectsOfType<FeedbackPlayer>(true)) sys.add(*p);
  return sys;
}

void registerCameraTypes(TypeRegistry& registry) {
  registry.add<Camera>();
  registry.add<VirtualCamera>();
  registry.add<CameraBlender>();
  registry.add<FeedbackPlayer>();
}

}  // namespace lh
