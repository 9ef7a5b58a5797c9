#include "app/desktop/GlSprites.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/GlShaders.h"

namespace lh::desktop {

GlSprites::~GlSprites() {
  if (program_) glDeleteProgram(program_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlSprites::init(std::string& error) {
  program_ = linkProgram(shaders::kSpriteVertex, shaders::kSpriteFragment, error);
  if (!program_) return false;
  view_ = glGetUniformLocation(program_, "uView");
  proj_ = glGetUniformLocation(program_, "uProj");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, size)));
  glBindVertexArray(0);
  return true;
}

void GlSprites::draw(const std::vector<Sprite>& sprites, const Mat4& view, const Mat4& proj, float share,
                     int& drawCalls) {
  if (sprites.empty()) return;
  vertices_.clear();
  const std::array<Vec2, 6> corners{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f),
                                    Vec2(-0.5f, -0.5f), Vec2(0.5f, 0.5f),  Vec2(-0.5f, 0.5f)};
  // A lower tier draws an even share of each burst, so effects keep their shape.
  share = std::clamp(share, 0.05f, 1.0f);
  float acc = 0.0f;
  for (const Sprite& s : sprites) {
    acc += share;
    if (acc < 1.0f) continue;
    acc -= 1.0f;
    Vec2 size(s.size, s.length > 0.0f ? s.length : s.size);
    for (const Vec2& c : corners) vertices_.push_back({s.position, c, s.color, size});
  }
  glUseProgram(program_);
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(proj_, 1, GL_FALSE, glm::value_ptr(proj));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  ++drawCalls;
}

}  // namespace lh::desktop
