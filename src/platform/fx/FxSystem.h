#pragma once
// The effects package: advances timelines and particle systems on game time
// after the updates. Timelines go first so a signal that starts particles
// shows them in the same frame.
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Object.h"

namespace lh {

class Engine;
class ParticleSystem;
class Timeline;
class TypeRegistry;

class FxSystem final : public EngineModule {
 public:
  explicit FxSystem(Engine& engine) : engine_(engine) {}

  void afterUpdate() override;

  void add(ParticleSystem& p);
  void remove(ParticleSystem& p);
  void add(Timeline& t);
  void remove(Timeline& t);
  // The live particle systems, for the renderer.
  std::vector<ParticleSystem*> particleSystems() const;
  // Off where nothing draws (headless runs): particles are not moved, aged or
  // emitted over time, since no behaviour reads them. Timelines still run.
  void setSimulateParticles(bool on) { simulateParticles_ = on; }

 private:
  Engine& engine_;
  bool simulateParticles_ = true;
  std::vector<Handle<ParticleSystem>> particles_;
  std::vector<Handle<Timeline>> timelines_;
};

// Lights, particles, timelines and the scene environment.
void registerFxTypes(TypeRegistry& registry);
// The effects system and the environment settings.
void installFx(Engine& engine);

}  // namespace lh
