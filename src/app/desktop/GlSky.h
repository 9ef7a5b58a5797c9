#pragma once
// The sky of the hour and the weather: the colours the scene's light gives
// at day, evening and night, greyed by rain, and the sky drawn with them
// behind everything.
#include "app/desktop/GlApi.h"
#include "platform/Math.h"
#include "platform/render/RenderQuery.h"

namespace lh::desktop {

struct SkyLook {
  Color top{1.0f};
  Color horizon{1.0f};
  Color fog{1.0f};
  float fogDensity = 0.0f;
  float overcast = 0.0f;  // 0 clear .. 1 rain clouds: the sun's disc fades
  Vec3 sunColor{1.0f};    // the sun's light on the scene, of the hour
};

SkyLook skyOfTheHour(const SceneLighting& light);

class GlSky {
 public:
  GlSky() = default;
  ~GlSky();
  GlSky(const GlSky&) = delete;
  GlSky& operator=(const GlSky&) = delete;

  bool init(std::string& error);
  // At the far plane, after the opaque scene: only the pixels nothing
  // covers run its shader. Leaves depth writes on and face culling off.
  void draw(const Mat4& viewProj, const SkyLook& look, const SceneLighting& light, int& drawCalls);

 private:
  struct Program {
    GLuint id = 0;
    GLint invViewProj = -1, top = -1, horizon = -1, ground = -1, sunDir = -1, sunColor = -1, night = -1;
  };
  static bool build(Program& p, bool stars, std::string& error);

  Program day_, night_;  // the night's with stars
  GLuint vao_ = 0;
};

}  // namespace lh::desktop
