/*
 * Thins the particles to the tier's share, expands each survivor into two triangles and streams
 * them to the GPU in two batches, see-through before glowing. All six vertices of a sprite carry
 * its centre, and the vertex shader adds the corner offset in view space, which keeps it facing
 * the camera. Within a batch the caller's order is kept.
 */
#include "app/desktop/GlSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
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
  light_ = glGetUniformLocation(program_, "uLight");
  additive_ = glGetUniformLocation(program_, "uAdditive");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // Each pointer call records the buffer bound at that moment, so vbo_ has to be bound before
  // these.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, size)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, life)));
  glBindVertexArray(0);
  return true;
}

void GlSprites::draw(const std::vector<Sprite>& sprites, const Mat4& view, const Mat4& proj, float share,
                     const Vec3& light, int& drawCalls) {
  if (sprites.empty()) return;
  covering_.clear();
  glowing_.clear();
  const std::array<Vec2, 6> corners{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f),
                                    Vec2(-0.5f, -0.5f), Vec2(0.5f, 0.5f),  Vec2(-0.5f, 0.5f)};
  // A lower tier draws an even share of each burst, so effects keep their shape.
  share = std::clamp(share, 0.05f, 1.0f);
  // The fourth root makes up for part of the loss: at a share of 0.25 puffs grow 1.41 times,
  // doubling their area while a quarter of them remain.
  const float grow = 1.0f / std::sqrt(std::sqrt(share));
  float acc = 0.0f;
  for (const Sprite& s : sprites) {
    // The share adds up until it reaches a whole sprite: at 0.25 the 4th, 8th and 12th are drawn,
    // at 1 every one.
    acc += share;
    if (acc < 1.0f) continue;
    acc -= 1.0f;
    // Streaks keep their own width and length, as growing them would change how the rain looks.
    Vec2 size = s.length > 0.0f ? Vec2(s.size, s.length) : Vec2(s.size * grow);
    auto& into = s.additive ? glowing_ : covering_;
    for (const Vec2& c : corners) into.push_back({s.position, c, s.color, size, s.life});
  }
  glUseProgram(program_);
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(proj_, 1, GL_FALSE, glm::value_ptr(proj));
  glUniform3fv(light_, 1, glm::value_ptr(glm::clamp(light, Vec3(0.08f), Vec3(1.0f))));
  glBindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array's state, and the uploads in drawGroup
  // go to whatever is bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Sprites that wrote depth would cut holes in those drawn behind them later.
  glDepthMask(GL_FALSE);
  // Smoke and water first; glows after, so they shine through the smoke.
  drawGroup(covering_, false, drawCalls);
  drawGroup(glowing_, true, drawCalls);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlSprites::drawGroup(const std::vector<Vertex>& vertices, bool additive, int& drawCalls) {
  if (vertices.empty()) return;
  // Alpha still scales a glow, but what lies behind is kept whole, so glows add up the same in any
  // order.
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glUniform1f(additive_, additive ? 1.0f : 0.0f);
  // A fresh store for each batch lets the second reuse the buffer without disturbing the first
  // draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++drawCalls;
}

}  // namespace lh::desktop
