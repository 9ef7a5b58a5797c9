/*
 * Keeps lists of handles to particle systems and timelines, and moves the active ones on by the
 * frame's delta time in afterUpdate. A particle system adds itself when enabled and removes itself
 * when disabled, so installFx has to run first: one enabled earlier stays unlisted until it is
 * enabled again.
 */
#include "platform/fx/FxSystem.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/fx/EnvironmentSettings.h"
#include "platform/fx/Light.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/Timeline.h"

namespace lh {

namespace {
template <class T>
void addOnce(std::vector<Handle<T>>& list, T& x) {
  Handle<T> h(x);
  if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}
template <class T>
void removeFrom(std::vector<Handle<T>>& list, T& x) {
  T* p = &x;
  // Handles whose object is gone are dropped as well, so dead entries do not pile up.
  list.erase(std::remove_if(list.begin(), list.end(), [p](const Handle<T>& h) { return h.get() == p || !h; }),
             list.end());
}
}  // namespace

void FxSystem::add(ParticleSystem& p) { addOnce(particles_, p); }
void FxSystem::remove(ParticleSystem& p) { removeFrom(particles_, p); }
void FxSystem::add(Timeline& t) { addOnce(timelines_, t); }
void FxSystem::remove(Timeline& t) { removeFrom(timelines_, t); }

std::vector<ParticleSystem*> FxSystem::particleSystems() const {
  std::vector<ParticleSystem*> out;
  for (const auto& h : particles_)
    if (ParticleSystem* p = h.get()) out.push_back(p);
  return out;
}

void FxSystem::afterUpdate() {
  const float dt = engine_.time().deltaTime();
  // Signals switch objects on and off, which adds and removes entries: walk copies.
  const std::vector<Handle<Timeline>> timelines = timelines_;
  for (const auto& h : timelines)
    if (Timeline* t = h.get(); t && t->isActiveAndEnabled()) guarded(t, "timeline", [&] { t->advance(dt); });
  if (!simulateParticles_) return;
  // Copied only after the timelines have run, so an emitter that a signal has just enabled is
  // already in it.
  const std::vector<Handle<ParticleSystem>> particles = particles_;
  for (const auto& h : particles)
    if (ParticleSystem* p = h.get(); p && p->isActiveAndEnabled()) p->simulate(dt);
}

void registerFxTypes(TypeRegistry& registry) {
  registry.add<Light>();
  registry.add<ParticleSystem>();
  registry.add<Timeline>();
  registry.add<SceneEnvironment>();
}

void installFx(Engine& engine) {
  // A second call keeps the first module, and with it the entries already registered.
  if (!engine.module<FxSystem>()) engine.addModule(std::make_unique<FxSystem>(engine));
  EnvironmentSettings::of(engine);
}

}  // namespace lh
