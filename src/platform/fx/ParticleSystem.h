#pragma once
// A simple particle emitter. Particles live in world space, are simulated on
// game time after the updates, and are drawn by the renderer as sprites.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  Color color{1.0f};
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem : public Behaviour {
  LH_COMPONENT(ParticleSystem)

 public:
  // --- settings
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;  // seconds of emission when not looping
  int maxParticles = 1000;
  float emissionRate = 10.0f;  // particles per second
  int burst = 0;               // particles emitted at once when it starts playing
  float lifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};  // colour at the end of a particle's life
  float endSize = -1.0f;                    // size at the end of its life; below 0 keeps the start size
  // Glows (flames, sparks, fireworks): drawn adding its light to what is
  // behind, rather than covering it.
  bool additive = false;
  float coneAngle = 25.0f;                  // spread around the object's forward axis, degrees
  float gravityModifier = 0.0f;

  static void reflect(TypeBuilder<ParticleSystem>& t) {
    t.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("looping", &ParticleSystem::looping)
        .field("duration", &ParticleSystem::duration)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("burst", &ParticleSystem::burst)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("endSize", &ParticleSystem::endSize)
        .field("additive", &ParticleSystem::additive)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .op("Play", &ParticleSystem::playOp)
        .op("Stop", &ParticleSystem::stopOp)
        .op("Clear", &ParticleSystem::clear)
        .op("Emit", &ParticleSystem::emit);
  }

  // --- operations
  // Also plays or stops the particle systems below this one, as a compound
  // effect (smoke, flames, embers) is one effect to the game.
  void play(bool withChildren = true);
  // Stops emitting; the living particles fade out unless cleared.
  void stop(bool withChildren = true, bool clearParticles = false);
  void clear();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && (looping || time_ < duration); }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the effect on by dt seconds of game time.
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  void playOp() { play(); }
  void stopOp() { stop(); }
  void spawnOne();
  float random01();

  bool playing_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::uint32_t seed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace lh
