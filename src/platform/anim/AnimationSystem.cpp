/*
 * Keeps animation controllers by name and ticks the live animators once per afterUpdate(). A
 * controller is either defined outright or declared with a reader that find() runs on first use,
 * keeping the result for later calls. Animators are held by handle, so one that has gone away is
 * skipped rather than reached.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"

namespace lh {

void AnimationSystem::define(AnimatorController controller) {
  // Copied out first, because the controller is moved from below.
  std::string name = controller.name;
  declared_.erase(name);
  controllers_[name] = std::make_shared<const AnimatorController>(std::move(controller));
}

void AnimationSystem::declare(std::string name, ControllerSource read) {
  // find() looks among the finished controllers first, so an old one left here would hide the new
  // declaration.
  controllers_.erase(name);
  declared_[std::move(name)] = std::move(read);
}

bool AnimationSystem::defineFromJson(std::string_view jsonText, std::string_view source) {
  std::string error;
  auto c = parseAnimatorController(jsonText, source, error);
  if (!c) {
    Log::error("Animation controller " + error);
    return false;
  }
  define(std::move(*c));
  return true;
}

std::shared_ptr<const AnimatorController> AnimationSystem::find(std::string_view name) const {
  if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
  auto pending = declared_.find(name);
  if (pending == declared_.end()) return nullptr;
  // Out of the list before it is read, so a failed read is reported once.
  ControllerSource read = std::move(pending->second);
  declared_.erase(pending);
  std::optional<AnimatorController> c = read();
  // The name is now in neither map: later calls return null without reading again until it is
  // defined or declared anew.
  if (!c) return nullptr;
  auto shared = std::make_shared<const AnimatorController>(std::move(*c));
  controllers_[std::string(name)] = shared;
  return shared;
}

void AnimationSystem::add(Animator& a) {
  Handle<Animator> h(a);
  if (std::find(live_.begin(), live_.end(), h) == live_.end()) live_.push_back(h);
}

void AnimationSystem::remove(Animator& a) {
  Animator* p = &a;
  // Handles whose object is gone are swept out along with the one asked for.
  live_.erase(std::remove_if(live_.begin(), live_.end(), [p](const Handle<Animator>& h) { return h.get() == p || !h; }),
              live_.end());
}

std::size_t AnimationSystem::liveCount() const {
  return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](const auto& h) { return bool(h); }));
}

void AnimationSystem::afterUpdate() {
  const float dt = engine_.time().deltaTime();
  // A track may switch objects on and off, which enables or disables other
  // animators: walk a copy.
  snapshot_ = live_;
  for (const auto& h : snapshot_) {
    Animator* a = h.get();
    // Checked at each turn, since an earlier tick may have disabled or destroyed this one; an
    // animator added during the pass waits for the next.
    if (!a || !a->isActiveAndEnabled()) continue;
    guarded(a, "animation", [&] { a->tick(dt); });
  }
}

void registerAnimationTypes(TypeRegistry& registry) { registry.add<Animator>(); }

void installAnimation(Engine& engine) {
  // A second call keeps the module in place, with its controllers and animators.
  if (!engine.module<AnimationSystem>()) engine.addModule(std::make_unique<AnimationSystem>(engine));
}

}  // namespace lh
