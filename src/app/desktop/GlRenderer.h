#pragma once
// Draws the scene's renderers and models, sky and particle sprites with
// OpenGL 3.3 core: the sun casts shadows from a depth map, the sky and the
// ground light what the sun does not, lamps light the road at night and fog
// hides the far city. Needs a current GL context for its whole life. Its
// parts: GlAssets (meshes, textures, models), GlShadowPass, GlLitPass,
// GlSky and GlSprites.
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

// What a quality tier spends. The device's quality level picks the tier:
// 0 low, 1 and 2 medium, 3 and above high. LH_RENDER_QUALITY in the
// environment overrides the level.
struct RenderQuality {
  int shadowSize = 2048;        // texels a side; 0 casts no shadows
  float shadowDistance = 120.0f;  // metres of the view the shadow map covers
  int shadowTaps = 4;           // samples per pixel: 1 hard, 4 soft
  float drawDistance = 900.0f;  // metres; further objects are not drawn
  float detailDistance = 90.0f;  // metres; further models drop their thinnest parts
  float smallestPixels = 1.2f;   // radius on screen under which a thing is not drawn
  float particleShare = 1.0f;   // of each system's particles drawn
  int lampCount = 12;           // lamps lighting a frame at night
  int antiAliasSamples = 0;     // multisampling of the scene, 0 for none
  bool vertexFog = false;       // things (not the ground) fogged per vertex, not per pixel
};

RenderQuality qualityForLevel(int level);

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders and uploads the meshes and textures.
  bool init(std::string& error);

  // Where model recipes are read from (content/models), on first use of each.
  void setModelFolder(std::string folder);
  // Applies from the next frame: the shadow map is remade at its new size.
  void setQuality(const RenderQuality& q) { quality_ = q; }
  const RenderQuality& quality() const { return quality_; }

  // Shadows, then the opaque renderers near to far with the ground after
  // them, the sky (a gradient, or a flat colour in an orthographic view)
  // where nothing covers it, the see-through renderers, then the sprites.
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
  RenderQuality quality_;
  int drawCalls_ = 0;
};

}  // namespace lh::desktop
