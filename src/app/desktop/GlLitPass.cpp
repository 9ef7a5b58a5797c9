/*
 * Shades the frame's meshes with programs built on demand from one shader source and a set of
 * feature bits. begin() picks the variants for the frame, loads the shared light, fog and lamp
 * values into their programs and binds the shadow map; use() then selects a program kind, and
 * draw() sets what differs per mesh. begin() must succeed before either is called, since both go
 * through the current_ pointer it sets. chooseLamps() comes before begin(), as its count decides
 * whether the lamp code is compiled in.
 */
#include "app/desktop/GlLitPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/GlRenderer.h"
#include "app/desktop/GlSky.h"
#include "platform/render/ModelRenderer.h"

namespace lh::desktop {

LampSet chooseLamps(std::vector<Lamp>& lamps, const ViewPose& view, const SceneLighting& light, int most) {
  // Lamps light the road only once it gets dark; the nearest ones count.
  LampSet set;
  // The empty set's count of 0 makes begin() leave the lamp feature out.
  if (light.night <= 0.05f) return set;
  Vec3 focus = view.position + view.rotation * Vec3(0, 0, 20.0f);
  // Sorts the caller's list in place by distance to the edge of each lamp's reach: one 30 away
  // with range 25 (5) goes before one 12 away with range 4 (8).
  std::sort(lamps.begin(), lamps.end(), [&](const Lamp& a, const Lamp& b) {
    return glm::length(a.position - focus) - a.range < glm::length(b.position - focus) - b.range;
  });
  for (const Lamp& l : lamps) {
    // The cap at the array size keeps a larger request from writing past the set's arrays.
    if (set.count >= std::min(most, shaders::kMaxLamps)) break;
    if (glm::length(l.position - focus) - l.range > 90.0f) continue;
    auto i = static_cast<std::size_t>(set.count++);
    set.position[i] = Vec4(l.position, l.range);
    // The spot angle is the full cone, so 60 degrees gives cos 30, about 0.87. No real cosine
    // reaches -2, so it cannot be mistaken for a spot.
    float cosine = l.spotAngle > 0.0f ? std::cos(glm::radians(l.spotAngle * 0.5f)) : -2.0f;
    set.color[i] = Vec4(Vec3(l.color) * light.night, cosine);
    set.direction[i] = glm::normalize(l.direction);
  }
  return set;
}

GlLitPass::~GlLitPass() {
  for (auto& [features, v] : variants_)
    for (GLuint p : v.programs)
      if (p) glDeleteProgram(p);
}

bool GlLitPass::init(std::string& error) {
  // Between them these three sets switch on every feature bit. Other combinations are compiled
  // when a frame first asks for them.
  return variant(kShadows | kSoftShadows | kLamps | kWet, error) != nullptr &&
         variant(kShadows | kLamps | kWet | kVertexFog, error) != nullptr &&
         variant(kShadows | kVertexFog, error) != nullptr;
}

// A name the program does not use gives -1, which glUniform calls ignore, so begin() and draw()
// can set values on every kind without checking.
GlLitPass::Uniforms GlLitPass::uniformsOf(GLuint prog) {
  auto loc = [&](const char* n) { return glGetUniformLocation(prog, n); };
  Uniforms u{};
  u.model = loc("uModel");
  u.viewProj = loc("uViewProj");
  u.normalMat = loc("uNormalMat");
  u.shadowMat = loc("uShadowMat");
  u.texOffset = loc("uTexOffset");
  u.texRepeat = loc("uTexRepeat");
  u.color = loc("uColor");
  u.emissive = loc("uEmissive");
  u.twoSided = loc("uTwoSided");
  u.texMode = loc("uTexMode");
  u.tex = loc("uTex");
  u.shadowMap = loc("uShadowMap");
  u.shadowTexel = loc("uShadowTexel");
  u.sunDir = loc("uSunDir");
  u.sunColor = loc("uSunColor");
  u.skyAmbient = loc("uSkyAmbient");
  u.groundAmbient = loc("uGroundAmbient");
  u.cameraPos = loc("uCameraPos");
  u.fogColor = loc("uFogColor");
  u.fogDensity = loc("uFogDensity");
  u.night = loc("uNight");
  u.wet = loc("uWet");
  u.lampCount = loc("uLampCount");
  u.lampPos = loc("uLampPos");
  u.lampColor = loc("uLampColor");
  u.lampDir = loc("uLampDir");
  return u;
}

// The returned pointer stays good while more variants are added, as map entries do not move; big_
// and small_ rely on that.
const GlLitPass::Variant* GlLitPass::variant(int features, std::string& error) {
  auto it = variants_.find(features);
  if (it != variants_.end()) return &it->second;
  // GLSL wants the version line ahead of everything else, so the defines follow it and the shader
  // body comes last.
  std::string defines = "#version 330 core\n";
  if (features & kShadows) defines += "#define SHADOWS 1\n";
  if (features & kSoftShadows) defines += "#define SOFT_SHADOWS 1\n";
  if (features & kLamps) defines += "#define LAMPS 1\n";
  if (features & kWet) defines += "#define WET 1\n";
  if (features & kVertexFog) defines += "#define VERTEX_FOG 1\n";
  // The order must match LitProgram, whose value indexes the programs. A cut-out is a textured
  // program with one more define.
  const std::array<std::string, 3> kinds{"", "#define TEXTURED 1\n", "#define TEXTURED 1\n#define CUTOUT 1\n"};
  Variant v;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const std::string vertex = defines + kinds[k] + shaders::kLitVertex;
    const std::string fragment = defines + kinds[k] + shaders::kLitFragment;
    v.programs[k] = linkProgram(vertex.c_str(), fragment.c_str(), error);
    // A failed set is not stored, so the kinds already linked are deleted here and a later call
    // compiles it again.
    if (!v.programs[k]) {
      for (GLuint p : v.programs)
        if (p) glDeleteProgram(p);
      return nullptr;
    }
    v.u[k] = uniformsOf(v.programs[k]);
  }
  return &(variants_[features] = v);
}

bool GlLitPass::begin(const LitFrame& frame, const SceneLighting& light, const SkyLook& sky, const LampSet& lamps,
                      const RenderQuality& q, std::string& error) {
  frame_ = frame;
  bool ortho = frame.ortho;
  // The variants this frame needs: no shadow lookups by night, no lamp loop
  // by day, no wet shine when dry; the fog per vertex on small things where
  // the tier asks.
  int features = (frame.shadows ? kShadows : 0) | (frame.shadows && q.shadowTaps > 1 ? kSoftShadows : 0) |
                 (lamps.count > 0 ? kLamps : 0) | (!ortho && light.wetness > 0.01f ? kWet : 0);
  big_ = variant(features, error);
  // Without vertex fog both pointers are the same variant. With it, features 5 (shadows and lamps)
  // gives small things variant 21.
  small_ = !ortho && q.vertexFog ? variant(features | kVertexFog, error) : big_;
  if (!big_ || !small_) return false;

  Vec3 ambient(light.ambient);
  // Rain clouds dim the day; the sky's blue lights faces that look up, the
  // ground's green-brown bounce those that look down.
  ambient *= 1.0f - 0.25f * light.wetness;
  // Ambient and sun together stay near one on a sunlit face, so pale
  // pavements keep their grey instead of burning white.
  Vec3 skyAmbient = ambient * glm::mix(Vec3(0.72f, 0.76f, 0.84f), Vec3(1.0f), light.night);
  // Both tints fade with the night value: at 1 the sky side takes the ambient unchanged and the
  // ground side 0.6 of it.
  Vec3 groundAmbient = ambient * glm::mix(Vec3(0.42f, 0.40f, 0.35f), Vec3(0.6f), light.night);
  const Variant* both[] = {big_, small_ != big_ ? small_ : nullptr};
  for (const Variant* v : both) {
    if (!v) continue;
    for (std::size_t k = 0; k < v->programs.size(); ++k) {
      const Uniforms& u = v->u[k];
      // Uniforms belong to the bound program, so each kind of each variant is bound and filled in
      // turn.
      glUseProgram(v->programs[k]);
      glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
      glUniformMatrix4fv(u.shadowMat, 1, GL_FALSE, glm::value_ptr(frame.shadowMat));
      glUniform3fv(u.sunDir, 1, glm::value_ptr(glm::normalize(light.sunDirection)));
      glUniform3fv(u.sunColor, 1, glm::value_ptr(ortho ? Vec3(light.sunColor) * light.sunIntensity : sky.sunColor));
      glUniform3fv(u.skyAmbient, 1, glm::value_ptr(ortho ? Vec3(light.ambient) : skyAmbient));
      glUniform3fv(u.groundAmbient, 1, glm::value_ptr(ortho ? Vec3(light.ambient) : groundAmbient));
      glUniform3fv(u.cameraPos, 1, glm::value_ptr(frame.eye));
      glUniform3fv(u.fogColor, 1, glm::value_ptr(Vec3(sky.fog)));
      glUniform1f(u.fogDensity, ortho ? 0.0f : sky.fogDensity);
      glUniform1f(u.night, ortho ? 0.0f : light.night);
      glUniform1f(u.wet, ortho ? 0.0f : light.wetness);
      // A tier without shadows has size 0; the floor of 1 avoids dividing by it.
      glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(std::max(q.shadowSize, 1)));
      glUniform1i(u.tex, 0);
      glUniform1i(u.shadowMap, 1);
      if (lamps.count > 0) {
        glUniform4fv(u.lampPos, lamps.count, glm::value_ptr(lamps.position[0]));
        glUniform4fv(u.lampColor, lamps.count, glm::value_ptr(lamps.color[0]));
        glUniform3fv(u.lampDir, lamps.count, glm::value_ptr(lamps.direction[0]));
      }
      glUniform1i(u.lampCount, lamps.count);
    }
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, frame.shadows ? frame.shadowMap : 0);
  // Unit 0 must be left active, because draw() binds its textures without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
  current_ = small_;
  use(LitProgram::Plain);
  return true;
}

// Placed models and renderers whose texture cannot be had fall back to Plain.
LitProgram GlLitPass::programFor(const MeshDraw& d, GlAssets& assets) {
  if (!d.item->renderer) return LitProgram::Plain;
  const GpuTexture* tex = assets.texture(d.item->renderer->material.texture);
  if (!tex) return LitProgram::Plain;
  return tex->blend == TextureBlend::Cutout ? LitProgram::Cutout : LitProgram::Textured;
}

// Remembers the kind so that draw() can bind the same one in the other variant.
void GlLitPass::use(LitProgram p) {
  program_ = p;
  glUseProgram(current_->programs[static_cast<std::size_t>(p)]);
}

void GlLitPass::draw(const MeshDraw& d, GlAssets& assets, int& drawCalls) {
  // The switch has to come before any uniform is set, or the values would land in the other
  // variant's program.
  if (const Variant* v = d.radius > kVertexFogRadius ? big_ : small_; v != current_) {
    current_ = v;
    use(program_);
  }
  const Uniforms& u = current_->u[static_cast<std::size_t>(program_)];
  const DrawItem& it = *d.item;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(it.world));
  // The inverse transpose keeps normals square to their faces under uneven scale: a stretch of 2
  // along x becomes 0.5 for the normal.
  glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(it.world)));
  glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
  bool twoSided = false;
  if (it.renderer) {
    const Material& mat = it.renderer->material;
    glUniform4fv(u.color, 1, glm::value_ptr(mat.color));
    glUniform1i(u.emissive, mat.emissive ? 1 : 0);
    const GpuTexture* tex = program_ == LitProgram::Plain ? nullptr : assets.texture(mat.texture);
    if (tex) {
      glUniform1i(u.texMode, tex->blend == TextureBlend::Cutout ? 1 : 2);
      glBindTexture(GL_TEXTURE_2D, tex->id);
      glUniform2fv(u.texOffset, 1, glm::value_ptr(mat.textureOffset));
      glUniform2fv(u.texRepeat, 1, glm::value_ptr(it.textureRepeat));
    }
    // Planes and cut-out textures are seen from both sides.
    twoSided = it.shape == MeshShape::Plane || program_ == LitProgram::Cutout;
  } else {
    glUniform4fv(u.color, 1, glm::value_ptr(it.model->color));
    glUniform1i(u.emissive, 0);
  }
  glUniform1i(u.twoSided, twoSided ? 1 : 0);
  // Culling is expected to be on at entry, and is put back on after the call.
  if (twoSided) glDisable(GL_CULL_FACE);
  // Distance counts from the near side of the bounds: with a detail distance of 90, a mesh of
  // radius 5 is drawn whole at 94 and by its far mesh at 96.
  const GpuMesh& mesh = d.at(frame_.eye, frame_.detailDistance);
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
  if (twoSided) glEnable(GL_CULL_FACE);
  ++drawCalls;
}

}  // namespace lh::desktop
