/*
 * Runs one emitter: enabling it registers it with FxSystem, which then calls simulate once a
 * frame. Each step ages and moves the living particles, drops the expired, trims to the maximum
 * and only then emits, so new particles first move in the next step. Bursts, timed emission and
 * direct calls all go through emit, which holds the count to maxParticles.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/fx/FxSystem.h"

namespace lh {

void ParticleSystem::onEnable() {
  if (FxSystem* fx = engine().module<FxSystem>()) fx->add(*this);
  else Log::warning("ParticleSystem on '" + gameObject().path() + "': no effects system is installed");
  // Children are left out because each one's own onEnable follows its own playOnAwake.
  if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  playing_ = false;
  particles_.clear();
  if (FxSystem* fx = engine().module<FxSystem>()) fx->remove(*this);
}

void ParticleSystem::play(bool withChildren) {
  auto start = [](ParticleSystem& p) {
    if (!p.isActiveAndEnabled() || p.playing_) return;
    p.time_ = 0.0f;
    p.emitDebt_ = 0.0f;
    p.playing_ = true;
    if (p.burst > 0) p.emit(p.burst);
  };
  if (!withChildren) {
    start(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) start(*p);
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
  auto halt = [clearParticles](ParticleSystem& p) {
    p.playing_ = false;
    if (clearParticles) p.particles_.clear();
  };
  if (!withChildren) {
    halt(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) halt(*p);
}

void ParticleSystem::clear() { particles_.clear(); }

float ParticleSystem::random01() {
  // Its own small generator, so effects never shift the game's random numbers.
  if (seed_ == 0) seed_ = 0x9e3779b9u ^ (id().slot * 2654435761u) ^ 1u;
  // A zero state would stay zero under these shifts, so zero can stand for "not seeded yet".
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0xffffffu);
}

void ParticleSystem::spawnOne() {
  const float spread = coneAngle * std::numbers::pi_v<float> / 180.0f;
  // The square root spreads directions about evenly over the cone instead of crowding them at its
  // axis: with coneAngle 25, a draw of 0.25 tilts by 12.5 degrees.
  const float tilt = spread * std::sqrt(random01());
  const float turn = 2.0f * std::numbers::pi_v<float> * random01();
  const Vec3 local(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
  Particle p;
  p.position = transform().position();
  p.velocity = transform().rotation() * local * startSpeed;
  p.color = startColor;
  p.size = startSize;
  // Keeps simulate from dividing by zero.
  p.lifetime = std::max(0.001f, lifetime);
  particles_.push_back(p);
}

void ParticleSystem::emit(int count) {
  const int room = std::max(0, maxParticles - particleCount());
  for (int i = 0; i < std::min(count, room); ++i) spawnOne();
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  const Vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.color = glm::mix(startColor, endColor, t);
    if (endSize >= 0.0f) p.size = startSize + (endSize - startSize) * t;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  // A lowered maximum takes effect at once: the oldest go first.
  const int cap = std::max(0, maxParticles);
  // New particles are appended, so the oldest are at the front.
  if (particleCount() > cap) particles_.erase(particles_.begin(), particles_.begin() + (particleCount() - cap));

  if (!playing_) return;
  time_ += dt;
  // Emission ends at duration, but playing_ holds until the last particle is gone, and play does
  // nothing until then.
  if (!looping && time_ >= duration) {
    if (particles_.empty()) playing_ = false;
    return;
  }
  // Fractions carry over: at 10 per second and steps of 0.016 the debt grows by 0.16, so the
  // seventh step reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += std::max(0.0f, emissionRate) * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  emit(due);
}

}  // namespace lh
