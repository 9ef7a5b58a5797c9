#pragma once
// Particles and rain drawn as camera-facing sprites, after the scene.
#include <vector>

#include "app/desktop/GlApi.h"
#include "platform/Math.h"
#include "platform/render/RenderQuery.h"

namespace lh::desktop {

class GlSprites {
 public:
  GlSprites() = default;
  ~GlSprites();
  GlSprites(const GlSprites&) = delete;
  GlSprites& operator=(const GlSprites&) = delete;

  bool init(std::string& error);
  // `share`: of each system's particles drawn (a lower tier's fewer).
  void draw(const std::vector<Sprite>& sprites, const Mat4& view, const Mat4& proj, float share, int& drawCalls);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 corner;
    Color color;
    Vec2 size;
  };

  GLuint program_ = 0;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLint view_ = -1, proj_ = -1;
  std::vector<Vertex> vertices_;  // kept, so a frame allocates nothing
};

}  // namespace lh::desktop
