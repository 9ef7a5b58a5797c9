/*
 * Blends the scene's light into one palette for the hour and weather, then paints the sky with it
 * as a single screen-covering triangle. The palette step touches no GL state, while drawing takes
 * its result together with the same light's sun direction and night value. Drawing needs a
 * successful init first, and the programs are freed with the object, so the GL context must still
 * be current then.
 */
#include "app/desktop/GlSky.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "app/desktop/GlShaders.h"

namespace lh::desktop {
namespace {

Color mixColor(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

}  // namespace

SkyLook skyOfTheHour(const SceneLighting& light) {
  // Day's colours, warmer in the evening, deep blue at night.
  SkyLook s;
  s.top = mixColor(light.skyTop, {0.30f, 0.32f, 0.55f, 1}, light.evening * 0.6f);
  s.horizon = mixColor(light.skyHorizon, {0.98f, 0.62f, 0.38f, 1}, light.evening * 0.75f);
  s.fog = mixColor(light.fogColor, {0.85f, 0.62f, 0.48f, 1}, light.evening * 0.6f);
  // Night is blended over the evening tint, so at night 1 nothing of that tint remains.
  s.top = mixColor(s.top, {0.01f, 0.02f, 0.06f, 1}, light.night);
  s.horizon = mixColor(s.horizon, {0.06f, 0.08f, 0.16f, 1}, light.night);
  s.fog = mixColor(s.fog, {0.04f, 0.05f, 0.10f, 1}, light.night);
  // Rain greys the sky and thickens the haze.
  Color rainGrey{0.45f, 0.48f, 0.52f, 1};
  // Darkness holds the grey back: at wetness 1 and night 1 this is 0.2, moving the top colour only
  // 17% towards grey.
  s.overcast = light.wetness * (1.0f - light.night * 0.8f);
  s.top = mixColor(s.top, rainGrey * 0.8f, s.overcast * 0.85f);
  s.horizon = mixColor(s.horizon, rainGrey, s.overcast * 0.8f);
  s.fog = mixColor(s.fog, rainGrey, s.overcast * 0.8f);
  s.fogDensity = light.fogDensity * (1.0f + 2.5f * light.wetness);
  s.sunColor = Vec3(light.sunColor) * light.sunIntensity;
  s.sunColor = glm::mix(s.sunColor, s.sunColor * Vec3(1.0f, 0.72f, 0.5f), light.evening);
  s.sunColor *= 1.0f - 0.85f * light.night;
  return s;
}

GlSky::~GlSky() {
  for (const Program* p : {&day_, &night_})
    if (p->id) glDeleteProgram(p->id);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlSky::build(Program& p, bool stars, std::string& error) {
  // GLSL wants the version line before anything else, so the define goes between it and the body.
  const std::string fragment = std::string("#version 330 core\n") + (stars ? "#define STARS 1\n" : "") +
                               shaders::kSkyFragment;
  p.id = linkProgram(shaders::kSkyVertex, fragment.c_str(), error);
  if (!p.id) return false;
  auto loc = [&](const char* n) { return glGetUniformLocation(p.id, n); };
  p.invViewProj = loc("uInvViewProj");
  p.top = loc("uTop");
  p.horizon = loc("uHorizon");
  p.ground = loc("uGround");
  p.sunDir = loc("uSunDir");
  p.sunColor = loc("uSunColor");
  p.night = loc("uNight");
  return true;
}

bool GlSky::init(std::string& error) {
  if (!build(day_, false, error) || !build(night_, true, error)) return false;
  // A core profile draws nothing without a bound vertex array, even though the corners come from
  // gl_VertexID alone.
  glGenVertexArrays(1, &vao_);
  return true;
}

void GlSky::draw(const Mat4& viewProj, const SkyLook& look, const SceneLighting& light, int& drawCalls) {
  // The stars are scaled by night in the shader, so switching programs just above 0 shows no jump.
  const Program& p = light.night > 0.0f ? night_ : day_;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glUseProgram(p.id);
  glUniformMatrix4fv(p.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
  glUniform3fv(p.top, 1, glm::value_ptr(Vec3(look.top)));
  glUniform3fv(p.horizon, 1, glm::value_ptr(Vec3(look.horizon)));
  glUniform3fv(p.ground, 1, glm::value_ptr(Vec3(look.fog) * 0.85f));
  glUniform3fv(p.sunDir, 1, glm::value_ptr(glm::normalize(light.sunDirection)));
  glUniform3fv(p.sunColor, 1, glm::value_ptr(look.sunColor * (1.0f - look.overcast)));
  glUniform1f(p.night, light.night);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls;
  glDepthMask(GL_TRUE);
}

}  // namespace lh::desktop
