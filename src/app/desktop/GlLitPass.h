#pragma once
// The lit pass: draws renderers and models with the sun (through its shadow
// map), sky and ground ambient, lamps at night, fog and wet roads. Its
// programs are compiled per set of features a frame needs, each three ways.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/desktop/GlAssets.h"
#include "app/desktop/GlShaders.h"

namespace lh::desktop {

struct RenderQuality;
struct SkyLook;

enum class LitProgram { Plain, Textured, Cutout };

// The lamps that light a frame: the nearest few of the scene's, by night.
struct LampSet {
  int count = 0;
  std::array<Vec4, shaders::kMaxLamps> position{};  // xyz, range
  std::array<Vec4, shaders::kMaxLamps> color{};     // rgb, spot cosine (-2 for all round)
  std::array<Vec3, shaders::kMaxLamps> direction{};
};

LampSet chooseLamps(std::vector<Lamp>& lamps, const ViewPose& view, const SceneLighting& light, int most);

// What every draw of a frame shares.
struct LitFrame {
  Mat4 viewProj{1.0f};
  Vec3 eye{0.0f};
  bool ortho = false;
  bool shadows = false;  // the shadow pass rendered: use its map
  Mat4 shadowMat{0.0f};
  GLuint shadowMap = 0;
  float detailDistance = 90.0f;
};

class GlLitPass {
 public:
  GlLitPass() = default;
  ~GlLitPass();
  GlLitPass(const GlLitPass&) = delete;
  GlLitPass& operator=(const GlLitPass&) = delete;

  // Compiles the programs with every feature, so a broken shader shows at start.
  bool init(std::string& error);

  // Readies the frame's programs (compiled on first use) with its light;
  // false (with the message) if they do not compile.
  bool begin(const LitFrame& frame, const SceneLighting& light, const SkyLook& sky, const LampSet& lamps,
             const RenderQuality& q, std::string& error);
  // The program a draw needs.
  static LitProgram programFor(const MeshDraw& d, GlAssets& assets);
  void use(LitProgram p);
  void draw(const MeshDraw& d, GlAssets& assets, int& drawCalls);

 private:
  struct Uniforms {
    GLint model, viewProj, normalMat, shadowMat, texOffset, texRepeat, color, emissive, twoSided, texMode, tex,
        shadowMap,
        shadowTexel, sunDir, sunColor, skyAmbient, groundAmbient, cameraPos, fogColor, fogDensity, night, wet,
        lampCount, lampPos, lampColor, lampDir;
  };
  struct Variant {
    std::array<GLuint, 3> programs{};  // by LitProgram
    std::array<Uniforms, 3> u{};
  };
  static constexpr int kShadows = 1, kSoftShadows = 2, kLamps = 4, kWet = 8, kVertexFog = 16;
  static Uniforms uniformsOf(GLuint prog);
  const Variant* variant(int features, std::string& error);

  std::map<int, Variant> variants_;  // by feature bits
  // Where a tier fogs per vertex, the small things are fogged so; big ones
  // (the ground, a lot, a long street) keep it per pixel, as the nearest
  // point of a big face may lie far nearer than any of its corners.
  static constexpr float kVertexFogRadius = 25.0f;
  const Variant* small_ = nullptr;
  const Variant* big_ = nullptr;
  const Variant* current_ = nullptr;
  LitProgram program_ = LitProgram::Plain;
  LitFrame frame_;
};

}  // namespace lh::desktop
