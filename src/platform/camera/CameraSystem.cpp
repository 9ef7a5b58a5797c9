/*
 * Keeps handles to the camera components that have signed in and, after late updates, steps the
 * active blenders with one shared list of views and one summed shake. Disabling a component does
 * not take it off its list; the queries skip it until it is active again. Emptied handles are
 * dropped when something signs in and at each update.
 */
#include "platform/camera/CameraSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBlender.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/VirtualCamera.h"

namespace lh {

namespace {

template <class T>
void prune(std::vector<Handle<T>>& list) {
  std::erase_if(list, [](const Handle<T>& h) { return h.isEmpty(); });
}

// Components sign in again on every enable or play, so repeats are normal. A second entry would
// count a player's shake twice.
template <class T>
void addOnce(std::vector<Handle<T>>& list, T& item) {
  prune(list);
  for (const Handle<T>& h : list) {
    if (h.get() == &item) return;
  }
  list.emplace_back(item);
}

}  // namespace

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
  // Stable, so that cameras of equal depth keep the order in which they signed in.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Vec3 CameraSystem::shakeOffset() const {
  Vec3 sum(0.0f);
  for (FeedbackPlayer* p : feedbackPlayers()) sum += p->shakeOffset();
  return sum;
}

// Flashes do not mix: the most opaque one wins, and between equals the one that signed in first.
// With none showing, the result is white at alpha 0.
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

// A second call returns the module already there and signs nothing in again.
CameraSystem& installCameras(Engine& engine) {
  if (CameraSystem* existing = engine.module<CameraSystem>()) return *existing;
  CameraSystem& sys = engine.addModule(std::make_unique<CameraSystem>(engine));
  // What exists already signs in now (in scene order); the rest when enabled.
  for (Camera* c : engine.findObjectsOfType<Camera>(true)) sys.add(*c);
  // These go through onEnable, not add, because each needs a stamp: left at 0 they would tie, and
  // the first listed would win. onEnable looks the module up, so it must have been added by now.
  // Inactive ones get their stamp when enabled.
  for (VirtualCamera* v : engine.findObjectsOfType<VirtualCamera>(true)) {
    if (v->isActiveAndEnabled()) v->onEnable();
  }
  // No stamp is needed here, so inactive ones are listed as well and filtered at each use.
  for (CameraBlender* b : engine.findObjectsOfType<CameraBlender>(true)) sys.add(*b);
  for (FeedbackPlayer* p : engine.findObjectsOfType<FeedbackPlayer>(true)) sys.add(*p);
  return sys;
}

}  // namespace lh
