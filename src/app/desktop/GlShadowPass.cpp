#include "app/desktop/GlShadowPass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/GlRenderer.h"
#include "app/desktop/GlShaders.h"
#include "platform/Log.h"

namespace lh::desktop {

GlShadowPass::~GlShadowPass() {
  release();
  if (program_) glDeleteProgram(program_);
}

bool GlShadowPass::init(std::string& error) {
  program_ = linkProgram(shaders::kDepthVertex, shaders::kDepthFragment, error);
  mvp_ = program_ ? glGetUniformLocation(program_, "uLightMvp") : -1;
  return program_ != 0;
}

void GlShadowPass::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = texture_ = 0;
  size_ = 0;
}

bool GlShadowPass::ensure(int size, bool smooth) {
  if (size == size_ && smooth != smooth_) {
    smooth_ = smooth;
    if (texture_) {
      glBindTexture(GL_TEXTURE_2D, texture_);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    }
  }
  if (size == size_) return fbo_ != 0 || size == 0;
  release();
  smooth_ = smooth;
  if (size <= 0) return false;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  // Past the map's edge the border's depth of 1 leaves everything lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    Log::warning("Renderer: no shadow map of " + std::to_string(size) + " texels; the scene draws without shadows");
    release();
    size_ = size;  // do not retry every frame
    return false;
  }
  size_ = size;
  return true;
}

bool GlShadowPass::render(const std::vector<MeshDraw>& draws, const ViewPose& view, const Vec3& sunDirection,
                          const RenderQuality& q, int& drawCalls) {
  if (q.shadowSize <= 0 || !ensure(q.shadowSize, q.shadowTaps > 1)) return false;
  Vec3 camForward = view.rotation * Vec3(0, 0, 1);
  Vec3 dir = glm::normalize(sunDirection);
  Vec3 flatForward = glm::normalize(Vec3(camForward.x, 0.0f, camForward.z) + Vec3(0, 0, 1e-4f));
  float half = q.shadowDistance * 0.5f;
  Vec3 centre = view.position + flatForward * half * 0.8f;
  centre.y = 0.0f;
  Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 lightView = glm::lookAtLH(centre - dir * 300.0f, centre, up);
  // Snap the centre to whole texels so the shadows' edges hold still as the camera moves.
  float texel = q.shadowDistance / static_cast<float>(q.shadowSize);
  Vec4 o = lightView * Vec4(0, 0, 0, 1);
  Vec2 snap(std::fmod(o.x, texel), std::fmod(o.y, texel));
  lightView = glm::translate(Mat4(1.0f), Vec3(-snap, 0.0f)) * lightView;
  Mat4 lightProj = glm::orthoLH_NO(-half, half, -half, half, 1.0f, 700.0f);
  Mat4 lightViewProj = lightProj * lightView;
  Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
  shadowMat_ = bias * lightViewProj;

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, q.shadowSize, q.shadowSize);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The parts are closed shapes, so the faces towards the sun hold the
  // nearest depth alone: the ones away from it would double the work for nothing.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(program_);
  for (const MeshDraw& r : draws) {
    if (r.blended) continue;
    if (r.item->renderer) {
      const Material& mat = r.item->renderer->material;
      // Flat markings, glowing markers and roads throw no shadow worth its cost.
      if (mat.emissive || r.item->shape == MeshShape::Plane || r.item->shape == MeshShape::Road) continue;
      if (glm::length(Vec3(r.item->world[1])) < 0.25f) continue;
    }
    // Only what stands in the map's square, seen from the sun, casts into it.
    Vec4 seen = lightView * Vec4(r.centre, 1.0f);
    if (std::abs(seen.x) - r.radius > half || std::abs(seen.y) - r.radius > half) continue;
    // The ground and the lots only receive: drawing them into the map would
    // fill every texel of it for nothing.
    if (r.radius > kGroundRadius) continue;
    Mat4 mvp = lightViewProj * r.item->world;
    glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
    // A shadow map's texel is wider than the parts only the whole mesh has.
    const GpuMesh* mesh = r.far ? r.far : r.mesh;
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

}  // namespace lh::desktop
