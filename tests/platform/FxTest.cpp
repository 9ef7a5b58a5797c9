/*
 * Steps particle systems through engine frames and checks their counts and states, then covers the
 * shared environment settings and lights. The fixture registers the effect types and installs the
 * effect system, and effect() hands out particle systems that stay idle until play(). Frames last
 * 1/60 s, so expected counts and ages follow from rate, lifetime and number of steps. Environment
 * values are read back through the engine's module.
 */
#include <gtest/gtest.h>

#include "platform/fx/EnvironmentSettings.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/Light.h"
#include "platform/fx/ParticleSystem.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class FxTest : public ::testing::Test {
 protected:
  FxTest() {
    registerFxTypes(f.engine().types());
    installFx(f.engine());
  }
  ParticleSystem& effect(const std::string& name, GameObject* parent = nullptr) {
    GameObject& go = f.object(name, parent);
    // The object is inactive while the component is added, because on an active object the system
    // would start before playOnAwake could be cleared.
    go.setActive(false);
    auto& p = go.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    go.setActive(true);
    return p;
  }
  Fixture f;
};

TEST_F(FxTest, PlayEmitsAtTheRateAndStopLetsParticlesDieOut) {
  ParticleSystem& p = effect("Confetti");
  p.emissionRate = 30.0f;
  p.lifetime = 1.0f;
  f.step(60);
  EXPECT_EQ(p.particleCount(), 0) << "nothing before play";
  p.play();
  EXPECT_TRUE(p.isPlaying());
  f.step(30);  // half a second at 30 a second
  // 0.5 s at 30 a second is 15; the margin of one allows for where emission falls within a frame.
  EXPECT_NEAR(p.particleCount(), 15, 1);
  p.stop();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FALSE(p.isEmitting());
  EXPECT_TRUE(p.isAlive());
  const int left = p.particleCount();
  // At stop() the particles are up to 0.5 s old. After 40 more frames, 0.667 s, those that were
  // older than about 0.333 s have passed their 1 s lifetime and the younger ones remain.
  f.step(40);
  EXPECT_LT(p.particleCount(), left);
  EXPECT_GT(p.particleCount(), 0);
  // 70 frames since stop(), 1.167 s, outlast even the youngest particle.
  f.step(30);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isAlive());
}

TEST_F(FxTest, MaximumCountCapsEmissionAndLoweringItTrimsAtOnce) {
  ParticleSystem& fire = effect("Fire");
  fire.emissionRate = 1000.0f;
  // Far longer than the test runs, so no particle dies of age and the counts show the cap alone.
  fire.lifetime = 10.0f;
  fire.maxParticles = 50;
  fire.play();
  f.step(60);
  EXPECT_EQ(fire.particleCount(), 50);
  fire.maxParticles = 10;
  // The lower cap takes effect on the next step, not on assignment.
  f.step();
  EXPECT_EQ(fire.particleCount(), 10);
  fire.maxParticles = 0;
  f.step();
  EXPECT_EQ(fire.particleCount(), 0);
  EXPECT_TRUE(fire.isPlaying()) << "a system with no room still plays";
}

TEST_F(FxTest, ParticlesMoveAlongTheObjectsForwardAxisAndFade) {
  ParticleSystem& jet = effect("Water");
  // With no spread, one burst particle and no steady emission, the single path can be worked out
  // exactly.
  jet.coneAngle = 0.0f;
  jet.startSpeed = 10.0f;
  jet.lifetime = 2.0f;
  jet.burst = 1;
  jet.emissionRate = 0.0f;
  jet.startColor = Color(1, 1, 1, 1);
  jet.endColor = Color(1, 1, 1, 0);
  jet.transform().setPosition(Vec3(5, 0, 0));
  jet.transform().setEulerAngles(Vec3(0, 90, 0));  // forward is +x
  jet.play();
  // The burst comes out inside play(), before any frame has run.
  ASSERT_EQ(jet.particleCount(), 1);
  f.step(60);
  ASSERT_EQ(jet.particleCount(), 1);
  const Particle& p = jet.particles()[0];
  // One second at speed 10 from x = 5 gives 15, and half of the 2 s lifetime gives half the fade.
  EXPECT_NEAR(p.position.x, 15.0f, 0.05f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
}

TEST_F(FxTest, PlayAndStopReachChildSystemsAndGameSpeedZeroFreezesThem) {
  ParticleSystem& root = effect("Celebration");
  ParticleSystem& child = effect("Sparks", &root.gameObject());
  root.play();
  EXPECT_TRUE(child.isPlaying());
  root.stop();
  EXPECT_FALSE(child.isPlaying());
  child.play(false);
  // Playing reaches down to children but not up to the parent.
  EXPECT_FALSE(root.isPlaying());
  f.step(10);
  const int n = child.particleCount();
  f.engine().time().setTimeScale(0.0f);
  f.step(30);
  EXPECT_EQ(child.particleCount(), n);
}

TEST_F(FxTest, NonLoopingSystemStopsAfterItsDurationOnceParticlesAreGone) {
  ParticleSystem& p = effect("Puff");
  p.looping = false;
  p.duration = 0.5f;
  p.lifetime = 0.25f;
  p.emissionRate = 20.0f;
  p.play();
  // 36 frames are 0.6 s: emission ended at 0.5 s, but particles made just before that live until
  // about 0.75 s, so the system still counts as playing.
  f.step(36);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(p.isEmitting());
  f.step(30);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(FxTest, PlayOnAwakeStartsOnActivationAndDeactivationClears) {
  GameObject& go = f.object("Rain");
  go.setActive(false);
  auto& p = go.addComponent<ParticleSystem>();
  EXPECT_FALSE(p.isPlaying());
  go.setActive(true);
  EXPECT_TRUE(p.isPlaying());
  f.step(30);
  EXPECT_GT(p.particleCount(), 0);
  go.setActive(false);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isPlaying());
  // A deactivated system also leaves the effect system's list.
  EXPECT_EQ(f.engine().module<FxSystem>()->particleSystems().size(), 0u);
}

TEST_F(FxTest, EnvironmentIsSharedThroughTheModuleAndSceneContentSetsIt) {
  EnvironmentSettings& env = EnvironmentSettings::of(f.engine());
  EXPECT_EQ(&env, f.engine().module<EnvironmentSettings>());
  env.ambientColor = Color(0.1f, 0.1f, 0.2f, 1.0f);
  EXPECT_EQ(EnvironmentSettings::of(f.engine()).ambientColor, Color(0.1f, 0.1f, 0.2f, 1.0f));

  GameObject& sunObj = f.object("Sun");
  Light& sun = sunObj.addComponent<Light>();
  GameObject& holder = f.object("Environment");
  // Kept inactive while it is filled in, since activation is what passes the values to the shared
  // settings; no step is needed after it.
  holder.setActive(false);
  auto& scene = holder.addComponent<SceneEnvironment>();
  scene.ambientColor = Color(0.9f, 0.8f, 0.7f, 1.0f);
  scene.skyMaterial = "NightSky";
  scene.fogEnabled = true;
  scene.sun = sun;
  holder.setActive(true);
  // env still refers to the one shared object, so the scene's colour has replaced the one set
  // above.
  EXPECT_EQ(env.ambientColor, Color(0.9f, 0.8f, 0.7f, 1.0f));
  EXPECT_EQ(env.skybox.material, "NightSky");
  EXPECT_TRUE(env.fog.enabled);
  EXPECT_EQ(env.sun.get(), &sun);
}

TEST_F(FxTest, LightSettingsAreRegisteredAndIntensityNeverGoesNegative) {
  const TypeInfo* ti = f.engine().types().find("Light");
  ASSERT_NE(ti, nullptr);
  // Looked up by registered name, so a renamed entry fails here even though the C++ member still
  // compiles.
  for (const char* field : {"type", "color", "intensity", "range", "spotAngle"})
    EXPECT_NE(ti->field(field), nullptr) << field;
  GameObject& go = f.object("Lamp");
  Light& l = go.addComponent<Light>();
  l.setIntensity(-2.0f);
  EXPECT_EQ(l.getIntensity(), 0.0f);
  l.setEnabled(false);
  EXPECT_FALSE(l.isActiveAndEnabled());
}

}  // namespace
}  // namespace lh::test
