#include "app/desktop/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "app/desktop/GlShaders.h"
#include "platform/Log.h"
#include "platform/render/MeshGeometry.h"
#include "platform/render/ModelMesh.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/TextureLibrary.h"

namespace lh::desktop {
namespace {

GLuint compile(GLenum type, const char* src, std::string& error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::array<char, 2048> log{};
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader compile failed: ") + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint link(const char* vs, const char* fs, std::string& error) {
  GLuint v = compile(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(p, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader link failed: ") + log.data();
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

const void* byteOffset(std::size_t n) { return reinterpret_cast<const void*>(n); }

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ebo = 0;
  GLsizei count = 0;
  Vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;
};

GpuMesh uploadMesh(const MeshData& data) {
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, textured)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, color)));
  glBindVertexArray(0);
  m.count = static_cast<GLsizei>(data.indices.size());
  return m;
}

void freeMesh(GpuMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ebo) glDeleteBuffers(1, &m.ebo);
  m = {};
}

struct GpuTexture {
  GLuint id = 0;
  TextureBlend blend = TextureBlend::Decal;
};

struct SpriteVertex {
  Vec3 position;
  Vec2 corner;
  Color color;
  Vec2 size;
};

struct LoadedModel {
  ModelRecipe recipe;
  GpuMesh mesh;
  GpuMesh far;  // no vertex array when the model has no far mesh
  bool ok = false;
};

// The placements of one static model in one square of ground, merged, in the
// object's space: a square out of view costs nothing.
struct BatchTile {
  GpuMesh mesh;
  GpuMesh far;
};

// One static model's placements, merged square by square.
struct Batch {
  std::uint32_t generation = 0;
  std::size_t placements = 0;
  std::vector<BatchTile> tiles;
  std::vector<ModelLamp> lamps;  // in the object's space
};

// Metres a side of a batch's squares: about what a frame's view cone holds
// at the middle distance.
constexpr float kTileSize = 80.0f;

// Bigger than any building: ground, streets, hills and water.
constexpr float kGroundRadius = 150.0f;

std::uint64_t keyOf(const Object& o) { return static_cast<std::uint64_t>(o.id().slot); }

}  // namespace

RenderQuality qualityForLevel(int level) {
  // Screenshots and timings of one tier on any machine.
  if (const char* forced = std::getenv("LH_RENDER_QUALITY")) level = std::atoi(forced);
  RenderQuality q;
  if (level <= 0) {
    q.shadowSize = 0;
    q.shadowDistance = 0.0f;
    q.shadowTaps = 1;
    q.drawDistance = 350.0f;
    q.detailDistance = 30.0f;
    q.particleShare = 0.35f;
    q.lampCount = 4;
  } else if (level <= 2) {
    q.shadowSize = 1024;
    q.shadowDistance = 90.0f;
    q.shadowTaps = 1;
    q.drawDistance = 500.0f;
    q.detailDistance = 50.0f;
    q.particleShare = 0.7f;
    q.lampCount = 8;
  } else {
    q.shadowSize = 2048;
    q.shadowDistance = 150.0f;
    q.shadowTaps = 4;
    q.drawDistance = 1100.0f;
    q.detailDistance = 90.0f;
    q.particleShare = 1.0f;
    q.lampCount = shaders::kMaxLamps;
    q.antiAliasSamples = 4;
  }
  return q;
}

struct GlRenderer::Impl {
  GLuint lit = 0;
  GLuint litCutout = 0;
  GLuint depth = 0;
  GLuint sky = 0;
  GLuint sprite = 0;
  GLuint emptyVao = 0;
  GLuint spriteVao = 0;
  GLuint spriteVbo = 0;
  GLuint shadowFbo = 0;
  GLuint shadowTex = 0;
  int shadowSize = 0;
  bool shadowSmooth = true;
  // The scene drawn multisampled, then resolved into the window.
  GLuint msFbo = 0, msColor = 0, msDepth = 0;
  int msWidth = 0, msHeight = 0, msSamples = 0;
  std::map<MeshShape, GpuMesh> meshes;
  std::map<MeshShape, GpuMesh> farMeshes;  // the round shapes with fewer sides
  std::map<std::string, GpuTexture, std::less<>> textures;
  std::vector<std::string> missingTextures;  // reported once each
  std::string modelFolder = "content/models";
  std::map<std::string, LoadedModel, std::less<>> models;
  std::map<std::uint64_t, Batch> batches;

  struct LitUniforms {
    GLint model, viewProj, normalMat, shadowMat, texOffset, texRepeat, color, emissive, texMode, tex, shadowMap,
        shadowTaps, shadowTexel, sunDir, sunColor, skyAmbient, groundAmbient, cameraPos, fogColor, fogDensity, night,
        wet, lampCount, lampPos, lampColor, lampDir;
  };
  // The plain program's and the cut-out program's, of the variant in use.
  std::array<LitUniforms, 2> u{};
  struct Variant {
    GLuint plain = 0;
    GLuint cutout = 0;
    std::array<LitUniforms, 2> u{};
  };
  std::map<int, Variant> variants;  // by feature bits
  static constexpr int kShadows = 1, kLamps = 2, kWet = 4;

  static LitUniforms uniformsOf(GLuint prog) {
    auto loc = [&](const char* n) { return glGetUniformLocation(prog, n); };
    LitUniforms u{};
    u.model = loc("uModel");
    u.viewProj = loc("uViewProj");
    u.normalMat = loc("uNormalMat");
    u.shadowMat = loc("uShadowMat");
    u.texOffset = loc("uTexOffset");
    u.texRepeat = loc("uTexRepeat");
    u.color = loc("uColor");
    u.emissive = loc("uEmissive");
    u.texMode = loc("uTexMode");
    u.tex = loc("uTex");
    u.shadowMap = loc("uShadowMap");
    u.shadowTaps = loc("uShadowTaps");
    u.shadowTexel = loc("uShadowTexel");
    u.sunDir = loc("uSunDir");
    u.sunColor = loc("uSunColor");
    u.skyAmbient = loc("uSkyAmbient");
    u.groundAmbient = loc("uGroundAmbient");
    u.cameraPos = loc("uCameraPos");
    u.fogColor = loc("uFogColor");
    u.fogDensity = loc("uFogDensity");
    u.night = loc("uNight");
    u.wet = loc("uWet");
    u.lampCount = loc("uLampCount");
    u.lampPos = loc("uLampPos");
    u.lampColor = loc("uLampColor");
    u.lampDir = loc("uLampDir");
    return u;
  }

  // Compiled on first use; makes it the one drawn with. False (with the
  // message) if it does not compile.
  bool useVariant(int features, std::string& error) {
    auto it = variants.find(features);
    if (it == variants.end()) {
      std::string defines = "#version 330 core\n";
      if (features & kShadows) defines += "#define SHADOWS 1\n";
      if (features & kLamps) defines += "#define LAMPS 1\n";
      if (features & kWet) defines += "#define WET 1\n";
      const std::string plainSrc = defines + shaders::kLitFragment;
      const std::string cutoutSrc = defines + "#define CUTOUT 1\n" + shaders::kLitFragment;
      Variant v;
      v.plain = link(shaders::kLitVertex, plainSrc.c_str(), error);
      v.cutout = v.plain ? link(shaders::kLitVertex, cutoutSrc.c_str(), error) : 0;
      if (!v.cutout) {
        if (v.plain) glDeleteProgram(v.plain);
        return false;
      }
      v.u = {uniformsOf(v.plain), uniformsOf(v.cutout)};
      it = variants.emplace(features, v).first;
    }
    lit = it->second.plain;
    litCutout = it->second.cutout;
    u = it->second.u;
    return true;
  }
  GLint depthMvp = -1;

  ~Impl() {
    for (auto& [shape, m] : meshes) freeMesh(m);
    for (auto& [shape, m] : farMeshes) freeMesh(m);
    for (auto& [name, m] : models) {
      freeMesh(m.mesh);
      freeMesh(m.far);
    }
    for (auto& [key, b] : batches) freeTiles(b);
    for (auto& [name, t] : textures) glDeleteTextures(1, &t.id);
    releaseShadow();
    releaseMultisample();
    if (spriteVbo) glDeleteBuffers(1, &spriteVbo);
    if (spriteVao) glDeleteVertexArrays(1, &spriteVao);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    for (auto& [features, v] : variants) {
      glDeleteProgram(v.plain);
      glDeleteProgram(v.cutout);
    }
    for (GLuint p : {depth, sky, sprite})
      if (p) glDeleteProgram(p);
  }

  static void freeTiles(Batch& b) {
    for (BatchTile& t : b.tiles) {
      freeMesh(t.mesh);
      freeMesh(t.far);
    }
    b.tiles.clear();
  }

  // A mesh's far version, if it has one, with the whole one's bounds.
  static GpuMesh uploadFar(const MeshData& far, const GpuMesh& whole) {
    if (far.indices.empty()) return {};
    GpuMesh g = uploadMesh(far);
    g.boundsCentre = whole.boundsCentre;
    g.boundsRadius = whole.boundsRadius;
    return g;
  }

  void releaseShadow() {
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTex) glDeleteTextures(1, &shadowTex);
    shadowFbo = shadowTex = 0;
    shadowSize = 0;
  }

  void releaseMultisample() {
    if (msFbo) glDeleteFramebuffers(1, &msFbo);
    if (msColor) glDeleteRenderbuffers(1, &msColor);
    if (msDepth) glDeleteRenderbuffers(1, &msDepth);
    msFbo = msColor = msDepth = 0;
    msWidth = msHeight = msSamples = 0;
  }

  // `smooth`: filtered lookups (four texels blended per tap) rather than
  // one texel each, which a software rasterizer does at a quarter of the cost.
  bool ensureShadow(int size, bool smooth) {
    if (size == shadowSize && smooth != shadowSmooth) {
      shadowSmooth = smooth;
      if (shadowTex) {
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
      }
    }
    if (size == shadowSize) return shadowFbo != 0 || size == 0;
    shadowSmooth = smooth;
    releaseShadow();
    if (size <= 0) return false;
    glGenTextures(1, &shadowTex);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
      Log::warning("Renderer: no shadow map of " + std::to_string(size) + " texels; the scene draws without shadows");
      releaseShadow();
      shadowSize = size;  // do not retry every frame
      return false;
    }
    shadowSize = size;
    return true;
  }

  bool ensureMultisample(int w, int h, int samples) {
    if (samples <= 0) {
      if (msFbo) releaseMultisample();
      return false;
    }
    if (msFbo && w == msWidth && h == msHeight && samples == msSamples) return true;
    releaseMultisample();
    glGenRenderbuffers(1, &msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &msDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    msWidth = w;
    msHeight = h;
    msSamples = samples;
    if (!ok) {
      Log::warning("Renderer: no multisampling here; the scene draws without anti-aliasing");
      glDeleteFramebuffers(1, &msFbo);
      msFbo = 0;
    }
    return msFbo != 0;
  }

  const GpuTexture* texture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = textures.find(name);
    if (it != textures.end()) return &it->second;
    if (std::find(missingTextures.begin(), missingTextures.end(), name) != missingTextures.end()) return nullptr;
    auto image = generateTexture(name);
    if (!image) {
      missingTextures.push_back(name);
      return nullptr;
    }
    GpuTexture t;
    t.blend = image->blend;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return &(textures[name] = t);
  }

  // Read and expanded on first use; a missing or broken recipe is reported
  // once and draws nothing.
  const LoadedModel* model(const std::string& name) {
    auto it = models.find(name);
    if (it != models.end()) return it->second.ok ? &it->second : nullptr;
    LoadedModel& m = models[name];
    std::string path = modelFolder + "/" + name + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      Log::error("Renderer: no model \"" + name + "\" (" + path + ")");
      return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!buildModel(text.str(), m.recipe, error)) {
      Log::error("Renderer: model " + path + ": " + error);
      return nullptr;
    }
    m.mesh = uploadMesh(m.recipe.mesh);
    m.mesh.boundsCentre = m.recipe.boundsCentre;
    m.mesh.boundsRadius = m.recipe.boundsRadius;
    m.far = uploadFar(m.recipe.farMesh, m.mesh);
    m.recipe.mesh = {};  // on the GPU now
    m.recipe.farMesh = {};
    m.ok = true;
    return &m;
  }

  const Batch* batch(const ModelRenderer& r, const std::string& name) {
    Batch& b = batches[keyOf(r)];
    if (!b.tiles.empty() && b.generation == r.id().generation && b.placements == r.instances.size()) return &b;
    freeTiles(b);
    b.lamps.clear();
    // The merged meshes are built from the recipe again: the loaded one lives on the GPU.
    std::ifstream in(modelFolder + "/" + name + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ModelRecipe recipe;
    std::string error;
    if (!buildModel(text.str(), recipe, error)) return nullptr;
    // The placements by the square of ground each stands on.
    std::map<std::pair<int, int>, std::vector<Mat4>> squares;
    for (const Vec4& p : r.instances) {
      Mat4 local = glm::translate(Mat4(1.0f), Vec3(p)) * glm::mat4_cast(quatFromEuler({0.0f, p.w, 0.0f}));
      squares[{static_cast<int>(std::floor(p.x / kTileSize)), static_cast<int>(std::floor(p.z / kTileSize))}]
          .push_back(local);
      for (ModelLamp l : recipe.lamps) {
        l.position = Vec3(local * Vec4(l.position, 1.0f));
        b.lamps.push_back(l);
      }
    }
    for (const auto& [square, placements] : squares) {
      BatchTile tile;
      tile.mesh = uploadMerged(recipe.mesh, placements);
      if (!recipe.farMesh.indices.empty()) tile.far = uploadMerged(recipe.farMesh, placements);
      tile.far.boundsCentre = tile.mesh.boundsCentre;
      tile.far.boundsRadius = tile.mesh.boundsRadius;
      b.tiles.push_back(tile);
    }
    b.generation = r.id().generation;
    b.placements = r.instances.size();
    return &b;
  }

  // One mesh of `part` at every placement, with bounds round all of them.
  static GpuMesh uploadMerged(const MeshData& part, const std::vector<Mat4>& placements) {
    MeshData merged;
    merged.vertices.reserve(part.vertices.size() * placements.size());
    merged.indices.reserve(part.indices.size() * placements.size());
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Mat4& local : placements) {
      auto first = static_cast<std::uint32_t>(merged.vertices.size());
      for (const MeshVertex& v : part.vertices) {
        MeshVertex o = v;
        o.position = Vec3(local * Vec4(v.position, 1.0f));
        o.normal = glm::mat3(local) * v.normal;
        merged.vertices.push_back(o);
        lo = glm::min(lo, o.position);
        hi = glm::max(hi, o.position);
      }
      for (std::uint32_t i : part.indices) merged.indices.push_back(first + i);
    }
    GpuMesh g = uploadMesh(merged);
    g.boundsCentre = 0.5f * (lo + hi);
    g.boundsRadius = 0.5f * glm::length(hi - lo);
    return g;
  }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()), quality_(qualityForLevel(2)) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::setModelFolder(std::string folder) { impl_->modelFolder = std::move(folder); }

bool GlRenderer::init(std::string& error) {
  Impl& m = *impl_;
  // The variant with every feature, at once, so a broken shader shows at start.
  if (!m.useVariant(Impl::kShadows | Impl::kLamps | Impl::kWet, error)) return false;
  m.depth = link(shaders::kDepthVertex, shaders::kDepthFragment, error);
  if (!m.depth) return false;
  m.sky = link(shaders::kSkyVertex, shaders::kSkyFragment, error);
  if (!m.sky) return false;
  m.sprite = link(shaders::kSpriteVertex, shaders::kSpriteFragment, error);
  if (!m.sprite) return false;
  m.depthMvp = glGetUniformLocation(m.depth, "uLightMvp");
  for (MeshShape s : {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Plane,
                      MeshShape::Cone, MeshShape::Road}) {
    GpuMesh g = uploadMesh(buildMesh(s));
    g.boundsRadius = 0.87f;
    m.meshes[s] = g;
    if (s == MeshShape::Sphere || s == MeshShape::Capsule || s == MeshShape::Cylinder || s == MeshShape::Cone) {
      GpuMesh far = uploadMesh(buildMesh(s, 10));
      far.boundsRadius = g.boundsRadius;
      m.farMeshes[s] = far;
    }
  }
  glGenVertexArrays(1, &m.emptyVao);
  glGenVertexArrays(1, &m.spriteVao);
  glGenBuffers(1, &m.spriteVbo);
  glBindVertexArray(m.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.spriteVbo);
  constexpr auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(SpriteVertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(SpriteVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(SpriteVertex, size)));
  glBindVertexArray(0);
  GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    error = "GL error " + std::to_string(err) + " while setting up the renderer";
    return false;
  }
  return true;
}

namespace {

// One thing to draw this frame, with its mesh resolved: the whole one near
// the camera, the far one (when there is one) past the detail distance.
struct Resolved {
  const DrawItem* item;
  const GpuMesh* mesh;
  const GpuMesh* far;
  Vec3 centre;
  float radius;
  bool blended;
};

Color mixColor(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

}  // namespace

void GlRenderer::drawView(const Viewport& vp, const ViewPose& view, const SceneLighting& light,
                          const std::vector<DrawItem>& items, const std::vector<Sprite>& sprites) {
  Impl& m = *impl_;
  const RenderQuality& q = quality_;
  bool ortho = view.orthographicSize > 0.0f;

  // The sky of the hour: day's colours, warmer in the evening, deep blue at night.
  Color skyTop = light.skyTop, skyHorizon = light.skyHorizon, fogColor = light.fogColor;
  skyTop = mixColor(skyTop, {0.30f, 0.32f, 0.55f, 1}, light.evening * 0.6f);
  skyHorizon = mixColor(skyHorizon, {0.98f, 0.62f, 0.38f, 1}, light.evening * 0.75f);
  fogColor = mixColor(fogColor, {0.85f, 0.62f, 0.48f, 1}, light.evening * 0.6f);
  skyTop = mixColor(skyTop, {0.01f, 0.02f, 0.06f, 1}, light.night);
  skyHorizon = mixColor(skyHorizon, {0.06f, 0.08f, 0.16f, 1}, light.night);
  fogColor = mixColor(fogColor, {0.04f, 0.05f, 0.10f, 1}, light.night);
  // Rain greys the sky and thickens the haze.
  Color rainGrey{0.45f, 0.48f, 0.52f, 1};
  float overcast = light.wetness * (1.0f - light.night * 0.8f);
  skyTop = mixColor(skyTop, rainGrey * 0.8f, overcast * 0.85f);
  skyHorizon = mixColor(skyHorizon, rainGrey, overcast * 0.8f);
  fogColor = mixColor(fogColor, rainGrey, overcast * 0.8f);
  float fogDensity = light.fogDensity * (1.0f + 2.5f * light.wetness);

  Mat4 viewM = viewMatrix(view);
  Mat4 proj = projectionMatrix(view, vp.aspect());
  Mat4 viewProj = proj * viewM;
  Vec3 camForward = view.rotation * Vec3(0, 0, 1);
  float drawDistance = ortho ? view.farClip : std::min(view.farClip, q.drawDistance);

  // Resolve meshes and cull to the view's depth range.
  std::vector<Resolved> list;
  list.reserve(items.size());
  std::vector<Lamp> lamps = light.lamps;
  auto scaleOf = [](const Mat4& world) {
    return std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
  };
  auto place = [&](const DrawItem& it, const GpuMesh& mesh, const GpuMesh& far, bool blended) {
    list.push_back({&it, &mesh, far.vao ? &far : nullptr, Vec3(it.world * Vec4(mesh.boundsCentre, 1.0f)),
                    mesh.boundsRadius * scaleOf(it.world), blended});
  };
  for (const DrawItem& it : items) {
    if (it.renderer) {
      auto far = m.farMeshes.find(it.shape);
      list.push_back({&it, &m.meshes.at(it.shape), far == m.farMeshes.end() ? nullptr : &far->second, it.boundsCentre, it.boundsRadius,
                      it.renderer->material.color.a < 0.999f});
      continue;
    }
    if (!it.model) continue;
    const LoadedModel* lm = m.model(it.model->model);
    if (!lm) continue;
    bool blended = it.model->color.a < 0.999f;
    const std::vector<ModelLamp>* modelLamps = &lm->recipe.lamps;
    if (it.batched) {
      const Batch* b = m.batch(*it.model, it.model->model);
      if (!b) continue;
      for (const BatchTile& t : b->tiles) place(it, t.mesh, t.far, blended);
      modelLamps = &b->lamps;
    } else {
      place(it, lm->mesh, lm->far, blended);
    }
    for (const ModelLamp& l : *modelLamps)
      lamps.push_back({Vec3(it.world * Vec4(l.position, 1.0f)), {0, -1, 0}, l.color, l.range, 0.0f});
  }
  auto inView = [&](const Resolved& r) {
    if (ortho) return true;
    Vec3 d = r.centre - view.position;
    float along = glm::dot(d, camForward);
    if (along + r.radius < 0.0f || along - r.radius > drawDistance) return false;
    // Outside the cone of the picture (a generous one: the widest side's half angle).
    float dist = glm::length(d);
    float halfAngle = glm::radians(view.fieldOfView) * 0.5f * std::max(1.0f, vp.aspect()) + 0.1f;
    return dist < r.radius || std::acos(std::clamp(along / dist, -1.0f, 1.0f)) - std::asin(std::min(r.radius / dist, 1.0f)) < halfAngle;
  };

  // Sun shadows: an orthographic depth map around the part of the view near the camera.
  bool shadows = !ortho && q.shadowSize > 0 && light.sunIntensity > 0.05f && light.night < 0.95f;
  Mat4 shadowMat(0.0f);
  if (shadows && m.ensureShadow(q.shadowSize, q.shadowTaps > 1)) {
    Vec3 dir = glm::normalize(light.sunDirection);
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
    shadowMat = bias * lightViewProj;

    glBindFramebuffer(GL_FRAMEBUFFER, m.shadowFbo);
    glViewport(0, 0, q.shadowSize, q.shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(m.depth);
    for (const Resolved& r : list) {
      if (r.blended) continue;
      if (r.item->renderer) {
        const Material& mat = r.item->renderer->material;
        // Flat markings, glowing markers and roads throw no shadow worth its cost.
        if (mat.emissive || r.item->shape == MeshShape::Plane || r.item->shape == MeshShape::Road) continue;
      }
      // Only what stands in the map's square, seen from the sun, casts into it.
      Vec4 seen = lightView * Vec4(r.centre, 1.0f);
      if (std::abs(seen.x) - r.radius > half || std::abs(seen.y) - r.radius > half) continue;
      // The ground and the lots only receive: drawing them into the map would
      // fill every texel of it for nothing.
      if (r.radius > kGroundRadius) continue;
      if (r.item->renderer && glm::length(Vec3(r.item->world[1])) < 0.25f) continue;
      Mat4 mvp = lightViewProj * r.item->world;
      glUniformMatrix4fv(m.depthMvp, 1, GL_FALSE, glm::value_ptr(mvp));
      // A shadow map's texel is wider than the parts only the whole mesh has.
      const GpuMesh* mesh = r.far ? r.far : r.mesh;
      glBindVertexArray(mesh->vao);
      glDrawElements(GL_TRIANGLES, mesh->count, GL_UNSIGNED_INT, nullptr);
      ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    shadows = false;
  }

  bool multisampled = !ortho && m.ensureMultisample(vp.width, vp.height, q.antiAliasSamples);
  if (multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, m.msFbo);
    glViewport(0, 0, vp.width, vp.height);
    glDisable(GL_SCISSOR_TEST);
  } else {
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
  }
  Color clear = ortho ? light.skyHorizon : skyHorizon;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  Vec3 sunColor = Vec3(light.sunColor) * light.sunIntensity;
  sunColor = glm::mix(sunColor, sunColor * Vec3(1.0f, 0.72f, 0.5f), light.evening);
  sunColor *= 1.0f - 0.85f * light.night;

  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // The view is left-handed, so faces wound counter-clockwise in the scene
  // show clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  Vec3 ambient(light.ambient);
  // Rain clouds dim the day; the sky's blue lights faces that look up, the
  // ground's green-brown bounce those that look down.
  ambient *= 1.0f - 0.25f * light.wetness;
  // Ambient and sun together stay near one on a sunlit face, so pale
  // pavements keep their grey instead of burning white.
  Vec3 skyAmbient = ambient * glm::mix(Vec3(0.72f, 0.76f, 0.84f), Vec3(1.0f), light.night);
  Vec3 groundAmbient = ambient * glm::mix(Vec3(0.42f, 0.40f, 0.35f), Vec3(0.6f), light.night);
  // Lamps light the road only once it gets dark; the nearest ones count.
  int lampCount = 0;
  std::array<Vec4, shaders::kMaxLamps> pos{};
  std::array<Vec4, shaders::kMaxLamps> col{};
  std::array<Vec3, shaders::kMaxLamps> dir{};
  if (!ortho && light.night > 0.05f) {
    Vec3 focus = view.position + camForward * 20.0f;
    std::sort(lamps.begin(), lamps.end(), [&](const Lamp& a, const Lamp& b) {
      return glm::length(a.position - focus) - a.range < glm::length(b.position - focus) - b.range;
    });
    for (const Lamp& l : lamps) {
      if (lampCount >= std::min(q.lampCount, shaders::kMaxLamps)) break;
      if (glm::length(l.position - focus) - l.range > 90.0f) continue;
      auto i = static_cast<std::size_t>(lampCount++);
      pos[i] = Vec4(l.position, l.range);
      float cosine = l.spotAngle > 0.0f ? std::cos(glm::radians(l.spotAngle * 0.5f)) : -2.0f;
      col[i] = Vec4(Vec3(l.color) * light.night, cosine);
      dir[i] = glm::normalize(l.direction);
    }
  }
  // The shader variant this frame needs: no shadow lookups by night, no lamp
  // loop by day, no wet shine when dry.
  int features = (shadows ? Impl::kShadows : 0) | (lampCount > 0 ? Impl::kLamps : 0) |
                 (!ortho && light.wetness > 0.01f ? Impl::kWet : 0);
  std::string variantError;
  if (!m.useVariant(features, variantError)) {
    Log::error("Renderer: " + variantError);
    return;
  }

  for (int k = 1; k >= 0; --k) {
  const auto& u = m.u[static_cast<std::size_t>(k)];
  glUseProgram(k == 0 ? m.lit : m.litCutout);
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniformMatrix4fv(u.shadowMat, 1, GL_FALSE, glm::value_ptr(shadowMat));
  glUniform3fv(u.sunDir, 1, glm::value_ptr(glm::normalize(light.sunDirection)));
  glUniform3fv(u.sunColor, 1, glm::value_ptr(ortho ? Vec3(light.sunColor) * light.sunIntensity : sunColor));
  glUniform3fv(u.skyAmbient, 1, glm::value_ptr(ortho ? Vec3(light.ambient) : skyAmbient));
  glUniform3fv(u.groundAmbient, 1, glm::value_ptr(ortho ? Vec3(light.ambient) : groundAmbient));
  glUniform3fv(u.cameraPos, 1, glm::value_ptr(view.position));
  glUniform3fv(u.fogColor, 1, glm::value_ptr(Vec3(fogColor)));
  glUniform1f(u.fogDensity, ortho ? 0.0f : fogDensity);
  glUniform1f(u.night, ortho ? 0.0f : light.night);
  glUniform1f(u.wet, ortho ? 0.0f : light.wetness);
  glUniform1i(u.shadowTaps, shadows ? q.shadowTaps : 0);
  glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(std::max(q.shadowSize, 1)));
  glUniform1i(u.tex, 0);
  glUniform1i(u.shadowMap, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows ? m.shadowTex : 0);
  glActiveTexture(GL_TEXTURE0);

  if (lampCount > 0) {
    glUniform4fv(u.lampPos, lampCount, glm::value_ptr(pos[0]));
    glUniform4fv(u.lampColor, lampCount, glm::value_ptr(col[0]));
    glUniform3fv(u.lampDir, lampCount, glm::value_ptr(dir[0]));
  }
  glUniform1i(u.lampCount, lampCount);
  }
  int program = 0;
  auto draw = [&](const Resolved& r) {
    const auto& u = m.u[static_cast<std::size_t>(program)];
    const DrawItem& it = *r.item;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(it.world));
    glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(it.world)));
    glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
    bool twoSided = false;
    if (it.renderer) {
      const Material& mat = it.renderer->material;
      glUniform4fv(u.color, 1, glm::value_ptr(mat.color));
      glUniform1i(u.emissive, mat.emissive ? 1 : 0);
      const GpuTexture* tex = m.texture(mat.texture);
      glUniform1i(u.texMode, tex ? (tex->blend == TextureBlend::Cutout ? 1 : 2) : 0);
      if (tex) glBindTexture(GL_TEXTURE_2D, tex->id);
      glUniform2fv(u.texOffset, 1, glm::value_ptr(mat.textureOffset));
      glUniform2fv(u.texRepeat, 1, glm::value_ptr(it.textureRepeat));
      // Planes and cut-out textures are seen from both sides.
      twoSided = it.shape == MeshShape::Plane || (tex && tex->blend == TextureBlend::Cutout);
    } else {
      glUniform4fv(u.color, 1, glm::value_ptr(it.model->color));
      glUniform1i(u.emissive, 0);
      glUniform1i(u.texMode, 0);
    }
    if (twoSided) glDisable(GL_CULL_FACE);
    const GpuMesh* mesh = r.mesh;
    if (r.far && glm::length(r.centre - view.position) - r.radius > q.detailDistance) mesh = r.far;
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->count, GL_UNSIGNED_INT, nullptr);
    if (twoSided) glEnable(GL_CULL_FACE);
    ++drawCalls_;
  };

  // Near things first, so the depth test spares the shading of what they hide.
  std::vector<const Resolved*> opaque, cutouts, blended;
  for (const Resolved& r : list) {
    if (!inView(r)) continue;
    if (r.blended) {
      blended.push_back(&r);
    } else if (r.item->renderer && !r.item->renderer->material.texture.empty() &&
               m.texture(r.item->renderer->material.texture) &&
               m.texture(r.item->renderer->material.texture)->blend == TextureBlend::Cutout) {
      cutouts.push_back(&r);
    } else {
      opaque.push_back(&r);
    }
  }
  // The ground, the streets and the hills lie under everything else: drawn
  // last, they shade only what nothing stands on.
  auto ground = [](const Resolved* r) { return r->radius > kGroundRadius; };
  auto nearer = [&](const Resolved* a, const Resolved* b) {
    if (ground(a) != ground(b)) return ground(b);
    return glm::length(a->centre - view.position) - a->radius < glm::length(b->centre - view.position) - b->radius;
  };
  std::sort(opaque.begin(), opaque.end(), nearer);
  glUseProgram(m.lit);
  for (const Resolved* r : opaque) draw(*r);
  if (!ortho) {
    // The sky after the opaque scene, at the far plane: only the pixels
    // nothing covers run its shader.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(m.sky);
    glUniformMatrix4fv(glGetUniformLocation(m.sky, "uInvViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
    glUniform3fv(glGetUniformLocation(m.sky, "uTop"), 1, glm::value_ptr(Vec3(skyTop)));
    glUniform3fv(glGetUniformLocation(m.sky, "uHorizon"), 1, glm::value_ptr(Vec3(skyHorizon)));
    glUniform3fv(glGetUniformLocation(m.sky, "uGround"), 1, glm::value_ptr(Vec3(fogColor) * 0.85f));
    glUniform3fv(glGetUniformLocation(m.sky, "uSunDir"), 1, glm::value_ptr(glm::normalize(light.sunDirection)));
    glUniform3fv(glGetUniformLocation(m.sky, "uSunColor"), 1, glm::value_ptr(sunColor * (1.0f - overcast)));
    glUniform1f(glGetUniformLocation(m.sky, "uNight"), light.night);
    glBindVertexArray(m.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }
  if (!cutouts.empty()) {
    program = 1;
    glUseProgram(m.litCutout);
    for (const Resolved* r : cutouts) draw(*r);
  }
  if (!blended.empty()) {
    std::sort(blended.begin(), blended.end(), [&](const Resolved* a, const Resolved* b) {
      return glm::length(a->centre - view.position) > glm::length(b->centre - view.position);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    program = 0;
    glUseProgram(m.lit);
    for (const Resolved* r : blended) draw(*r);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  if (!sprites.empty()) {
    std::vector<SpriteVertex> verts;
    verts.reserve(sprites.size() * 6);
    const std::array<Vec2, 6> corners{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f),
                                      Vec2(-0.5f, -0.5f), Vec2(0.5f, 0.5f),  Vec2(-0.5f, 0.5f)};
    // A lower tier draws an even share of each burst, so effects keep their shape.
    float share = std::clamp(q.particleShare, 0.05f, 1.0f);
    float acc = 0.0f;
    for (const Sprite& s : sprites) {
      acc += share;
      if (acc < 1.0f) continue;
      acc -= 1.0f;
      Vec2 size(s.size, s.length > 0.0f ? s.length : s.size);
      for (const Vec2& c : corners) verts.push_back({s.position, c, s.color, size});
    }
    glUseProgram(m.sprite);
    glUniformMatrix4fv(glGetUniformLocation(m.sprite, "uView"), 1, GL_FALSE, glm::value_ptr(viewM));
    glUniformMatrix4fv(glGetUniformLocation(m.sprite, "uProj"), 1, GL_FALSE, glm::value_ptr(proj));
    glBindVertexArray(m.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(SpriteVertex)), verts.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  if (multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, vp.width, vp.height, vp.x, vp.y, vp.x + vp.width, vp.y + vp.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::readPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
  auto row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  // GL's rows run bottom to top; images run top to bottom.
  for (int y = 0; y < height; ++y) {
    std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row),
                row, rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
}

}  // namespace lh::desktop
