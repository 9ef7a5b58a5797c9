#include "app/desktop/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/MeshGeometry.h"
#include "platform/render/TextureLibrary.h"

namespace lh::desktop {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aTextured;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec2 uTexOffset;
uniform vec2 uTexRepeat;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out float vTextured;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMat * aNormal;
  vUv = aUv * uTexRepeat + uTexOffset;
  vTextured = aTextured;
  gl_Position = uViewProj * world;
})";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in float vTextured;
uniform vec4 uColor;
uniform int uEmissive;
uniform int uTexMode;  // 0 none, 1 cutout, 2 decal
uniform sampler2D uTex;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec4 base = uColor;
  if (uTexMode != 0 && vTextured > 0.5) {
    vec4 t = texture(uTex, vUv);
    if (uTexMode == 1) {
      if (t.a < 0.5) discard;
      base.rgb *= t.rgb;
    } else {
      base.rgb = mix(base.rgb, t.rgb, t.a);
    }
  }
  vec3 rgb = base.rgb;
  if (uEmissive == 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, -uSunDir), 0.0);
    // A little light from the sky on faces that look up keeps shaded sides readable.
    float sky = 0.65 + 0.35 * n.y;
    rgb = base.rgb * (uAmbient * sky + uSunColor * sun);
  }
  float d = length(vWorld - uCameraPos);
  float fog = 1.0 - exp(-uFogDensity * d);
  fragColor = vec4(mix(rgb, uFogColor, clamp(fog, 0.0, 0.85)), base.a);
})";

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.999, 1.0);
})";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float t = clamp(dir.y * 2.5, 0.0, 1.0);
  vec3 below = uHorizon * 0.8;
  fragColor = vec4(dir.y < 0.0 ? mix(uHorizon, below, clamp(-dir.y * 4.0, 0.0, 1.0)) : mix(uHorizon, uTop, t), 1.0);
})";

const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSize;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec4 v = uView * vec4(aPos, 1.0);
  v.xy += aCorner * aSize;
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uProj * v;
})";

const char* kSpriteFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner) * 2.0;
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r * r));
})";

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
};

struct GpuTexture {
  GLuint id = 0;
  TextureBlend blend = TextureBlend::Decal;
};

struct SpriteVertex {
  Vec3 position;
  Vec2 corner;
  Color color;
  float size;
};

}  // namespace

struct GlRenderer::Impl {
  GLuint lit = 0;
  GLuint sky = 0;
  GLuint sprite = 0;
  GLuint emptyVao = 0;
  GLuint spriteVao = 0;
  GLuint spriteVbo = 0;
  std::map<MeshShape, GpuMesh> meshes;
  std::map<std::string, GpuTexture, std::less<>> textures;
  std::vector<std::string> missingTextures;  // reported once each

  struct LitUniforms {
    GLint model, viewProj, normalMat, texOffset, texRepeat, color, emissive, texMode, tex, sunDir, sunColor, ambient,
        cameraPos, fogColor, fogDensity;
  } u{};

  ~Impl() {
    for (auto& [shape, m] : meshes) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vbo);
      glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [name, t] : textures) glDeleteTextures(1, &t.id);
    if (spriteVbo) glDeleteBuffers(1, &spriteVbo);
    if (spriteVao) glDeleteVertexArrays(1, &spriteVao);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (lit) glDeleteProgram(lit);
    if (sky) glDeleteProgram(sky);
    if (sprite) glDeleteProgram(sprite);
  }

  void upload(MeshShape shape) {
    MeshData data = buildMesh(shape);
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
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
    meshes[shape] = m;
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
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(std::string& error) {
  Impl& m = *impl_;
  m.lit = link(kLitVertex, kLitFragment, error);
  if (!m.lit) return false;
  m.sky = link(kSkyVertex, kSkyFragment, error);
  if (!m.sky) return false;
  m.sprite = link(kSpriteVertex, kSpriteFragment, error);
  if (!m.sprite) return false;
  auto& u = m.u;
  auto loc = [&](const char* n) { return glGetUniformLocation(m.lit, n); };
  u = {loc("uModel"),  loc("uViewProj"), loc("uNormalMat"), loc("uTexOffset"), loc("uTexRepeat"),
       loc("uColor"),  loc("uEmissive"), loc("uTexMode"),   loc("uTex"),       loc("uSunDir"),
       loc("uSunColor"), loc("uAmbient"), loc("uCameraPos"), loc("uFogColor"), loc("uFogDensity")};
  for (MeshShape s : {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Plane,
                      MeshShape::Cone, MeshShape::Road})
    m.upload(s);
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
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(SpriteVertex, size)));
  glBindVertexArray(0);
  GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    error = "GL error " + std::to_string(err) + " while setting up the renderer";
    return false;
  }
  return true;
}

void GlRenderer::drawView(const Viewport& vp, const ViewPose& view, const SceneLighting& light,
                          const std::vector<DrawItem>& items, const std::vector<Sprite>& sprites) {
  Impl& m = *impl_;
  glViewport(vp.x, vp.y, vp.width, vp.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glClearColor(light.skyHorizon.r, light.skyHorizon.g, light.skyHorizon.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  Mat4 viewM = viewMatrix(view);
  Mat4 proj = projectionMatrix(view, vp.aspect());
  Mat4 viewProj = proj * viewM;
  bool ortho = view.orthographicSize > 0.0f;

  glDisable(GL_BLEND);
  if (!ortho) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(m.sky);
    Mat4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(glGetUniformLocation(m.sky, "uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(glGetUniformLocation(m.sky, "uTop"), 1, glm::value_ptr(Vec3(light.skyTop)));
    glUniform3fv(glGetUniformLocation(m.sky, "uHorizon"), 1, glm::value_ptr(Vec3(light.skyHorizon)));
    glBindVertexArray(m.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // The view is left-handed, so faces wound counter-clockwise in the scene
  // show clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  glUseProgram(m.lit);
  auto& u = m.u;
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(u.sunDir, 1, glm::value_ptr(glm::normalize(light.sunDirection)));
  glUniform3fv(u.sunColor, 1, glm::value_ptr(Vec3(light.sunColor) * light.sunIntensity));
  glUniform3fv(u.ambient, 1, glm::value_ptr(Vec3(light.ambient)));
  glUniform3fv(u.cameraPos, 1, glm::value_ptr(view.position));
  glUniform3fv(u.fogColor, 1, glm::value_ptr(Vec3(light.fogColor)));
  glUniform1f(u.fogDensity, ortho ? 0.0f : light.fogDensity);
  glUniform1i(u.tex, 0);
  glActiveTexture(GL_TEXTURE0);

  Vec3 camForward = view.rotation * Vec3(0, 0, 1);
  auto visible = [&](const DrawItem& it) {
    if (ortho) return true;
    Vec3 d = it.boundsCentre - view.position;
    float along = glm::dot(d, camForward);
    return along + it.boundsRadius > 0.0f && along - it.boundsRadius < view.farClip;
  };
  auto draw = [&](const DrawItem& it) {
    const Material& mat = it.renderer->material;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(it.world));
    glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(it.world)));
    glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
    glUniform4fv(u.color, 1, glm::value_ptr(mat.color));
    glUniform1i(u.emissive, mat.emissive ? 1 : 0);
    const GpuTexture* tex = m.texture(mat.texture);
    glUniform1i(u.texMode, tex ? (tex->blend == TextureBlend::Cutout ? 1 : 2) : 0);
    if (tex) glBindTexture(GL_TEXTURE_2D, tex->id);
    glUniform2fv(u.texOffset, 1, glm::value_ptr(mat.textureOffset));
    glUniform2fv(u.texRepeat, 1, glm::value_ptr(it.textureRepeat));
    // Planes and cut-out textures are seen from both sides.
    bool twoSided = it.shape == MeshShape::Plane || (tex && tex->blend == TextureBlend::Cutout);
    if (twoSided) glDisable(GL_CULL_FACE);
    const GpuMesh& mesh = m.meshes.at(it.shape);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    if (twoSided) glEnable(GL_CULL_FACE);
    ++drawCalls_;
  };

  std::vector<const DrawItem*> blended;
  for (const DrawItem& it : items) {
    if (!it.renderer || !visible(it)) continue;
    if (it.renderer->material.color.a < 0.999f) {
      blended.push_back(&it);
      continue;
    }
    draw(it);
  }
  if (!blended.empty()) {
    std::sort(blended.begin(), blended.end(), [&](const DrawItem* a, const DrawItem* b) {
      return glm::length(a->boundsCentre - view.position) > glm::length(b->boundsCentre - view.position);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem* it : blended) draw(*it);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  if (!sprites.empty()) {
    std::vector<SpriteVertex> verts;
    verts.reserve(sprites.size() * 6);
    const std::array<Vec2, 6> corners{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f),
                                      Vec2(-0.5f, -0.5f), Vec2(0.5f, 0.5f),  Vec2(-0.5f, 0.5f)};
    for (const Sprite& s : sprites)
      for (const Vec2& c : corners) verts.push_back({s.position, c, s.color, s.size});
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
