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
  // `share`: of each system's particles drawn (a lower tier's fewer, each a
  // little bigger so an effect keeps its body); `light`: the scene's light
  // on a see-through puff (smoke greys at night, sparks still glow).
  void draw(const std::vector<Sprite>& sprites, const Mat4& view, const Mat4& proj, float share, const Vec3& light,
            int& drawCalls);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 corner;
    Color color;
    Vec2 size;
    float life;
  };
  void drawGroup(const std::vector<Vertex>& vertices, bool additive, int& drawCalls);

  GLuint program_ = 0;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLint view_ = -1, proj_ = -1, light_ = -1, additive_ = -1;
  // See-through and glowing, kept so a frame allocates nothing.
  std::vector<Vertex> covering_, glowing_;
};

}  // namespace lh::desktop
