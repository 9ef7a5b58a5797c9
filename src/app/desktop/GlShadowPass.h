#pragma once
// The sun's shadow map: an orthographic depth picture, seen from the sun, of
// the square of ground ahead of the camera. The lit pass reads it.
#include <vector>

#include "app/desktop/GlMesh.h"

namespace lh::desktop {

struct RenderQuality;

class GlShadowPass {
 public:
  GlShadowPass() = default;
  ~GlShadowPass();
  GlShadowPass(const GlShadowPass&) = delete;
  GlShadowPass& operator=(const GlShadowPass&) = delete;

  bool init(std::string& error);

  // Draws the casters among `draws` into the map; false (and nothing drawn)
  // when the tier casts no shadows or the map cannot be made here.
  bool render(const std::vector<MeshDraw>& draws, const ViewPose& view, const Vec3& sunDirection,
              const RenderQuality& q, int& drawCalls);

  // World space to the map's texture space and depth, of the last render.
  const Mat4& matrix() const { return shadowMat_; }
  GLuint texture() const { return texture_; }

 private:
  // `smooth`: filtered lookups (four texels blended per tap) rather than one
  // texel each, which a software rasterizer does at a quarter of the cost.
  bool ensure(int size, bool smooth);
  void release();

  GLuint program_ = 0;
  GLint mvp_ = -1;
  GLuint fbo_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
  bool smooth_ = true;
  Mat4 shadowMat_{0.0f};
};

}  // namespace lh::desktop
