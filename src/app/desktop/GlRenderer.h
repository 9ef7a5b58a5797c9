#pragma once
// Draws the scene's renderers, sky and particle sprites with OpenGL 3.3 core.
// Needs a current GL context for its whole life.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/RenderQuery.h"

namespace lh::desktop {

struct Viewport {
  int x = 0;  // from the left
  int y = 0;  // from the bottom, as GL counts
  int width = 1;
  int height = 1;
  float aspect() const { return static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1); }
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders and uploads the meshes and textures.
  bool init(std::string& error);

  // Sky (a gradient, or a flat colour in an orthographic view), then the
  // opaque and the see-through renderers, then the sprites.
  void drawView(const Viewport& vp, const ViewPose& view, const SceneLighting& light,
                const std::vector<DrawItem>& items, const std::vector<Sprite>& sprites);

  // The window's pixels, rows top to bottom, RGBA.
  void readPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;

  // Draw calls since the last reset, for the frame statistics.
  int drawCalls() const { return drawCalls_; }
  void resetDrawCalls() { drawCalls_ = 0; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int drawCalls_ = 0;
};

}  // namespace lh::desktop
