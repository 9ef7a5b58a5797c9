/*
 * Turns a list of scene items into one finished viewport. drawView() has resolve() pair the items
 * with meshes, world bounds and lamps, then sort() cull them and split them into ordered lists.
 * The shadow map is rendered next, followed by solid things, ground, sky, cut-outs, see-through
 * things and sprites, and a multisampled picture is copied to the window at the end. The sorted
 * lists point into the draws array, which points back at the caller's items, so neither may change
 * until the last draw. init() must succeed before the first view.
 */
#include "app/desktop/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/desktop/GlAssets.h"
#include "app/desktop/GlLitPass.h"
#include "app/desktop/GlShadowPass.h"
#include "app/desktop/GlSky.h"
#include "app/desktop/GlSprites.h"
#include "platform/Log.h"
#include "platform/render/ModelRenderer.h"

namespace lh::desktop {

// Levels up to 0, 1 to 2, and 3 upwards give the three tiers. The environment variable overrides
// the argument, and text that is not a number reads as 0, the lowest tier.
RenderQuality qualityForLevel(int level) {
  // Screenshots and timings of one tier on any machine.
  if (const char* forced = std::getenv("LH_RENDER_QUALITY")) level = std::atoi(forced);
  // Fields a tier does not set, such as the top tier's smallestPixels, keep the struct's defaults.
  RenderQuality q;
  if (level <= 0) {
    q.shadowSize = 0;
    q.shadowDistance = 0.0f;
    q.shadowTaps = 1;
    q.drawDistance = 350.0f;
    q.detailDistance = 30.0f;
    q.smallestPixels = 3.0f;
    q.vertexFog = true;
    q.particleShare = 0.35f;
    q.lampCount = 4;
  } else if (level <= 2) {
    q.shadowSize = 1024;
    q.shadowDistance = 90.0f;
    q.shadowTaps = 1;
    q.drawDistance = 500.0f;
    q.detailDistance = 40.0f;
    q.smallestPixels = 2.5f;
    q.vertexFog = true;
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

namespace {

// The scene drawn multisampled, then resolved into the window.
class Multisample {
 public:
  ~Multisample() { release(); }

  // The framebuffer to draw into; false (drawing straight to the window)
  // without samples or where multisampling cannot be had.
  bool ensure(int w, int h, int samples) {
    // Dropping to a tier without samples frees the buffers on the next call.
    if (samples <= 0) {
      if (fbo_) release();
      return false;
    }
    // Size and sample count are fixed when the storage is made, so a change in any of them means
    // building it again.
    if (fbo_ && w == width_ && h == height_ && samples == samples_) return true;
    release();
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth takes the same sample count as colour; a framebuffer with mixed counts is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = w;
    height_ = h;
    samples_ = samples;
    if (!ok) {
      Log::warning("Renderer: no multisampling here; the scene draws without anti-aliasing");
      glDeleteFramebuffers(1, &fbo_);
      // A zero handle tells drawView() to draw to the window; the two renderbuffers stay until the
      // next release().
      fbo_ = 0;
    }
    return fbo_ != 0;
  }
  GLuint fbo() const { return fbo_; }

 private:
  void release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
  }

  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
};

// The first three columns' lengths are the axis scales. Using the largest keeps a bounding sphere
// big enough: scales 1, 3 and 2 turn radius 2 into 6.
float largestScale(const Mat4& world) {
  return std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
}

}  // namespace

struct GlRenderer::Impl {
  GlAssets assets;
  GlShadowPass shadows;
  GlLitPass lit;
  GlSky sky;
  GlSprites sprites;
  Multisample multisample;
  // Kept from frame to frame, so a frame allocates nothing once warm.
  std::vector<MeshDraw> draws;
  // The scene's lamps followed by those of the models, in world space; chooseLamps() reorders
  // them.
  std::vector<Lamp> lamps;
  std::array<std::vector<const MeshDraw*>, 3> opaque;  // by LitProgram
  std::vector<const MeshDraw*> ground, blended;

  // Each renderer, model and static square with its meshes and world
  // bounds, and the lamps of the models among them.
  void resolve(const std::vector<DrawItem>& items, const SceneLighting& light) {
    // Clearing keeps the storage but ends the life of every pointer the sorted lists held from the
    // frame before.
    draws.clear();
    lamps = light.lamps;
    // Moves a model mesh's bounds into world space. A far mesh without a vertex array becomes
    // null, which is the test MeshDraw::at() makes.
    auto place = [&](const DrawItem& it, const GpuMesh& mesh, const GpuMesh& far, float part, bool blend) {
      float scale = largestScale(it.world);
      draws.push_back({&it, &mesh, far.vao ? &far : nullptr, Vec3(it.world * Vec4(mesh.boundsCentre, 1.0f)),
                       mesh.boundsRadius * scale, part * scale, blend});
    };
    for (const DrawItem& it : items) {
      if (it.renderer) {
        // A renderer's item already carries world bounds, so no matrix is applied to them here.
        draws.push_back({&it, &assets.shape(it.shape), assets.farShape(it.shape), it.boundsCentre, it.boundsRadius,
                         it.boundsRadius, it.renderer->material.color.a < 0.999f});
        continue;
      }
      if (!it.model) continue;
      const LoadedModel* lm = assets.model(it.model->model);
      if (!lm) continue;
      bool blend = it.model->color.a < 0.999f;
      const std::vector<ModelLamp>* modelLamps = &lm->lamps;
      if (it.batched) {
        const Batch* b = assets.batch(*it.model);
        if (!b) continue;
        // The part radius is that of one model, not of the square, so a square full of bins is
        // dropped for size as a single bin would be.
        for (const BatchTile& t : b->tiles) place(it, t.mesh, t.far, lm->mesh.boundsRadius, blend);
        modelLamps = &b->lamps;
      } else {
        place(it, lm->mesh, lm->far, lm->mesh.boundsRadius, blend);
      }
      // Spot angle 0 makes chooseLamps() treat these as shining all round; the direction still has
      // to be non-zero, as it is normalised there.
      for (const ModelLamp& l : *modelLamps)
        lamps.push_back({Vec3(it.world * Vec4(l.position, 1.0f)), {0, -1, 0}, l.color, l.range, 0.0f});
    }
  }

  // What the view shows, by how it is drawn: near things first, so the
  // depth test spares the shading of what they hide; the ground, streets
  // and hills last, as they lie under everything else; see-through things
  // far to near.
  void sort(const Viewport& vp, const ViewPose& view, float drawDistance, float smallestPixels) {
    for (auto& list : opaque) list.clear();
    ground.clear();
    blended.clear();
    bool ortho = view.orthographicSize > 0.0f;
    Vec3 forward = view.rotation * Vec3(0, 0, 1);
    // Outside the cone of the picture (a generous one: the widest side's half angle).
    float halfAngle = glm::radians(view.fieldOfView) * 0.5f * std::max(1.0f, vp.aspect()) + 0.1f;
    // Pixels a metre spans one metre away; a thing smaller than a few pixels
    // on screen (a bin down the road) is not drawn, nor a square of a static
    // batch whose nearest placement would be that small.
    float focal = static_cast<float>(vp.height) / (2.0f * std::tan(glm::radians(view.fieldOfView) * 0.5f));
    // Tests depth range, then size, then cone, all against the bounding sphere. With a height of
    // 1080 and a 60 degree field of view, focal is about 935 pixels.
    auto inView = [&](const MeshDraw& r) {
      if (ortho) return true;
      Vec3 d = r.centre - view.position;
      float along = glm::dot(d, forward);
      if (along + r.radius < 0.0f || along - r.radius > drawDistance) return false;
      float dist = glm::length(d);
      // Multiplying instead of dividing keeps this right when the eye is inside the sphere: the
      // right side turns negative and the thing stays. With focal 935 and a limit of 2.5, a part
      // of radius 0.3 is dropped once the near side is about 112 away.
      if (r.partRadius * focal < smallestPixels * (dist - r.radius)) return false;
      // An eye inside the sphere always sees it. Otherwise the angle to the centre, less the angle
      // the sphere covers, must be under the half angle: 60 degrees off axis at distance 50 with
      // radius 10 gives about 48.5, inside the 59 of a 60 degree view at 16:9.
      return dist < r.radius || std::acos(std::clamp(along / dist, -1.0f, 1.0f)) -
                                        std::asin(std::min(r.radius / dist, 1.0f)) <
                                    halfAngle;
    };
    for (const MeshDraw& r : draws) {
      if (!inView(r)) continue;
      if (r.blended) {
        blended.push_back(&r);
      } else if (r.radius > kGroundRadius && GlLitPass::programFor(r, assets) != LitProgram::Cutout) {
        // A huge cut-out goes to the cut-out list instead, which is drawn after the sky.
        ground.push_back(&r);
      } else {
        opaque[static_cast<std::size_t>(GlLitPass::programFor(r, assets))].push_back(&r);
      }
    }
    // Compares near sides, so a large thing whose edge is close comes before a small one with a
    // nearer centre.
    auto nearer = [&](const MeshDraw* a, const MeshDraw* b) {
      return glm::length(a->centre - view.position) - a->radius < glm::length(b->centre - view.position) - b->radius;
    };
    for (auto& list : opaque) std::sort(list.begin(), list.end(), nearer);
    std::sort(ground.begin(), ground.end(), nearer);
    // Blending mixes with what is already drawn, so the farthest centre has to come first.
    std::sort(blended.begin(), blended.end(), [&](const MeshDraw* a, const MeshDraw* b) {
      return glm::length(a->centre - view.position) > glm::length(b->centre - view.position);
    });
  }

  // For lists that mix program kinds in distance order. The first item always selects its program,
  // since whatever ran before may have left another one bound.
  void drawEach(const std::vector<const MeshDraw*>& list, int& drawCalls) {
    LitProgram current = LitProgram::Plain;
    bool first = true;
    for (const MeshDraw* d : list) {
      LitProgram p = GlLitPass::programFor(*d, assets);
      if (first || p != current) lit.use(p);
      current = p;
      first = false;
      lit.draw(*d, assets, drawCalls);
    }
  }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()), quality_(qualityForLevel(2)) {}
// Defined here because unique_ptr can only destroy Impl where its full definition is known.
GlRenderer::~GlRenderer() = default;

void GlRenderer::setModelFolder(std::string folder) { impl_->assets.setModelFolder(std::move(folder)); }

bool GlRenderer::init(std::string& error) {
  Impl& m = *impl_;
  if (!m.lit.init(error) || !m.shadows.init(error) || !m.sky.init(error) || !m.sprites.init(error)) return false;
  m.assets.init();
  // Uploads report nothing themselves; an error they raised is picked up here.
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
  const RenderQuality& q = quality_;
  bool ortho = view.orthographicSize > 0.0f;
  SkyLook sky = skyOfTheHour(light);
  Mat4 viewM = viewMatrix(view);
  Mat4 proj = projectionMatrix(view, vp.aspect());

  // The order is fixed: resolve() refills the array that sort() takes pointers into.
  m.resolve(items, light);
  m.sort(vp, view, ortho ? view.farClip : std::min(view.farClip, q.drawDistance), q.smallestPixels);

  // Sun shadows: a depth map of the ground ahead of the camera, by day.
  LitFrame frame;
  frame.viewProj = proj * viewM;
  frame.eye = view.position;
  frame.ortho = ortho;
  frame.detailDistance = q.detailDistance;
  // Runs before the target framebuffer and viewport are set, as it renders to its own map. It gets
  // all the draws, not the culled lists, so things outside the picture can still cast shadows into
  // it.
  frame.shadows = !ortho && light.sunIntensity > 0.05f && light.night < 0.95f &&
                  m.shadows.render(m.draws, view, light.sunDirection, q, drawCalls_);
  frame.shadowMat = m.shadows.matrix();
  frame.shadowMap = m.shadows.texture();

  bool multisampled = !ortho && m.multisample.ensure(vp.width, vp.height, q.antiAliasSamples);
  if (multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, m.multisample.fbo());
    glViewport(0, 0, vp.width, vp.height);
    // Clearing obeys the scissor but not the viewport. The off-screen buffer is exactly the view's
    // size and is cleared whole; in the window the scissor limits the clear to this view.
    glDisable(GL_SCISSOR_TEST);
  } else {
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
  }
  Color clear = ortho ? light.skyHorizon : sky.horizon;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a surface exactly at the cleared far depth still pass.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // The view is left-handed, so faces wound counter-clockwise in the scene
  // show clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  // An orthographic view gets an empty set, and so programs without lamp code.
  LampSet lamps = ortho ? LampSet{} : chooseLamps(m.lamps, view, light, q.lampCount);
  std::string error;
  if (!m.lit.begin(frame, light, sky, lamps, q, error)) {
    Log::error("Renderer: " + error);
    return;
  }
  // Cut-outs are left for after the sky. Each list holds one kind, so one use() serves it whole.
  for (LitProgram p : {LitProgram::Plain, LitProgram::Textured}) {
    const auto& list = m.opaque[static_cast<std::size_t>(p)];
    if (list.empty()) continue;
    m.lit.use(p);
    for (const MeshDraw* d : list) m.lit.draw(*d, m.assets, drawCalls_);
  }
  m.drawEach(m.ground, drawCalls_);
  if (!ortho) {
    m.sky.draw(frame.viewProj, sky, light, drawCalls_);
    // The lit draws that follow count on culling being on, so it is set again after the sky.
    glEnable(GL_CULL_FACE);
  }
  if (const auto& cutouts = m.opaque[static_cast<std::size_t>(LitProgram::Cutout)]; !cutouts.empty()) {
    m.lit.use(LitProgram::Cutout);
    for (const MeshDraw* d : cutouts) m.lit.draw(*d, m.assets, drawCalls_);
  }
  if (!m.blended.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through things are still hidden by solid ones but write no depth, so they do not hide
    // one another or the sprites drawn later.
    glDepthMask(GL_FALSE);
    m.drawEach(m.blended, drawCalls_);
    // Clearing depth obeys this mask too, so it must be on again before the next view.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // A puff's light: the sky's and half the sun's, as it faces every way.
  Vec3 puffLight = ortho ? Vec3(1.0f) : Vec3(light.ambient) + sky.sunColor * 0.5f;
  m.sprites.draw(sprites, viewM, proj, q.particleShare, puffLight, drawCalls_);

  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  if (multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.multisample.fbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Averages the samples into the view's place in the window. A multisampled source needs both
    // rectangles the same size; depth is not copied.
    glBlitFramebuffer(0, 0, vp.width, vp.height, vp.x, vp.y, vp.x + vp.width, vp.y + vp.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Reading is pointed back at the window as well, where readPixels() expects the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Reads from the lower left corner of the bound framebuffer and resizes the output to width *
// height * 4 bytes.
void GlRenderer::readPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
  auto row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  // GL's rows run bottom to top; images run top to bottom.
  for (int y = 0; y < height; ++y) {
    // With a height of 3, image row 0 comes from GL row 2 and row 2 from GL row 0.
    std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row),
                row, rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  }
}

}  // namespace lh::desktop
