/*
 * Makes the renderer's GPU meshes and textures and owns them until destruction, so a GL context
 * must be current from init() to the destructor. Basic shapes are uploaded up front; textures,
 * models and batches are made at first request and then served from maps by name or object slot. A
 * batch merges a model's many placements into one mesh per ground square, so that a square can be
 * drawn as a unit.
 */
#include "app/desktop/GlAssets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/render/ModelRenderer.h"

namespace lh::desktop {
namespace {

// Clearing the list matters as well as freeing: batch() takes an empty tile list as a sign that it
// must build.
void freeTiles(Batch& b) {
  for (BatchTile& t : b.tiles) {
    freeMesh(t.mesh);
    freeMesh(t.far);
  }
  b.tiles.clear();
}

// The far version of a mesh, if it has one, with the whole one's bounds.
GpuMesh uploadFar(const MeshData& far, const GpuMesh& whole) {
  // A recipe without a far mesh gives a default GpuMesh, with nothing uploaded.
  if (far.indices.empty()) return {};
  GpuMesh g = uploadMesh(far);
  g.boundsCentre = whole.boundsCentre;
  g.boundsRadius = whole.boundsRadius;
  return g;
}

// One mesh of `part` at every placement, with bounds round all of them.
GpuMesh uploadMerged(const MeshData& part, const std::vector<Mat4>& placements) {
  MeshData merged;
  merged.vertices.reserve(part.vertices.size() * placements.size());
  merged.indices.reserve(part.indices.size() * placements.size());
  // The box starts inside out, so the first vertex sets both corners.
  Vec3 lo(1e30f), hi(-1e30f);
  for (const Mat4& local : placements) {
    // Indices count from the start of their own copy, so each copy's are shifted by the vertices
    // already merged: with a 24-vertex part, the second placement's index 0 becomes 24.
    auto first = static_cast<std::uint32_t>(merged.vertices.size());
    for (const MeshVertex& v : part.vertices) {
      MeshVertex o = v;
      o.position = Vec3(local * Vec4(v.position, 1.0f));
      // The plain 3x3 part is right for normals because batch() passes only rotations and
      // translations; a placement with uneven scale would need the inverse transpose.
      o.normal = glm::mat3(local) * v.normal;
      merged.vertices.push_back(o);
      lo = glm::min(lo, o.position);
      hi = glm::max(hi, o.position);
    }
    for (std::uint32_t i : part.indices) merged.indices.push_back(first + i);
  }
  GpuMesh g = uploadMesh(merged);
  g.boundsCentre = 0.5f * (lo + hi);
  // Half the box's diagonal: a 6 x 2 x 3 box has a diagonal of 7, hence a radius of 3.5.
  g.boundsRadius = 0.5f * glm::length(hi - lo);
  return g;
}

}  // namespace

GlAssets::~GlAssets() {
  for (auto& [shape, m] : shapes_) freeMesh(m);
  for (auto& [shape, m] : farShapes_) freeMesh(m);
  for (auto& [name, m] : models_) {
    freeMesh(m.mesh);
    freeMesh(m.far);
  }
  for (auto& [key, b] : batches_) freeTiles(b);
  for (auto& [name, t] : textures_) glDeleteTextures(1, &t.id);
}

void GlAssets::init() {
  for (MeshShape s : {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Plane,
                      MeshShape::Cone, MeshShape::Road}) {
    GpuMesh g = uploadMesh(buildMesh(s));
    g.boundsRadius = 0.87f;
    shapes_[s] = g;
    if (s == MeshShape::Sphere || s == MeshShape::Capsule || s == MeshShape::Cylinder || s == MeshShape::Cone) {
      GpuMesh far = uploadMesh(buildMesh(s, 10));
      far.boundsRadius = g.boundsRadius;
      farShapes_[s] = far;
    }
  }
}

// Null for boxes, planes and roads, for which init() builds no far version.
const GpuMesh* GlAssets::farShape(MeshShape s) const {
  auto it = farShapes_.find(s);
  return it == farShapes_.end() ? nullptr : &it->second;
}

// Names that generateTexture can't make are remembered too, so a missing texture costs one attempt
// rather than one per request.
const GpuTexture* GlAssets::texture(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = textures_.find(name);
  if (it != textures_.end()) return &it->second;
  if (std::find(missingTextures_.begin(), missingTextures_.end(), name) != missingTextures_.end()) return nullptr;
  auto image = generateTexture(name);
  if (!image) {
    missingTextures_.push_back(name);
    return nullptr;
  }
  GpuTexture t;
  t.blend = image->blend;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->rgba.data());
  // Must follow the upload, since the levels are computed from it; the mipmap filter below needs
  // them for the texture to be complete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return &(textures_[name] = t);
}

// A missing file and an empty one both come back as an empty string, which model() logs as "no
// model".
std::string GlAssets::readRecipe(const std::string& name) const {
  std::ifstream in(modelFolder_ + "/" + name + ".json", std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A failure is logged once per name and then remembered, so a recipe corrected on disk is not
// picked up again by this object.
const LoadedModel* GlAssets::model(const std::string& name) {
  auto it = models_.find(name);
  if (it != models_.end()) return &it->second;
  if (std::find(brokenModels_.begin(), brokenModels_.end(), name) != brokenModels_.end()) return nullptr;
  std::string path = modelFolder_ + "/" + name + ".json";
  std::string text = readRecipe(name);
  ModelRecipe recipe;
  std::string error;
  if (text.empty()) {
    Log::error("Renderer: no model \"" + name + "\" (" + path + ")");
  } else if (!buildModel(text, recipe, error)) {
    Log::error("Renderer: model " + path + ": " + error);
  } else {
    LoadedModel m;
    m.lamps = std::move(recipe.lamps);
    m.mesh = uploadMesh(recipe.mesh);
    m.mesh.boundsCentre = recipe.boundsCentre;
    m.mesh.boundsRadius = recipe.boundsRadius;
    m.far = uploadFar(recipe.farMesh, m.mesh);
    return &(models_[name] = m);
  }
  brokenModels_.push_back(name);
  return nullptr;
}

const Batch* GlAssets::batch(const ModelRenderer& r) {
  // Slots get reused, so the generation tells a new object from the old one in the same slot.
  // Instances are compared by count, not by value.
  Batch& b = batches_[static_cast<std::uint64_t>(r.id().slot)];
  if (!b.tiles.empty() && b.generation == r.id().generation && b.placements == r.instances.size()) return &b;
  // The old GPU meshes must go before the rebuild, as the new tiles are appended to the same list.
  freeTiles(b);
  b.lamps.clear();
  // The merged meshes are built from the recipe again: the loaded one lives on the GPU.
  ModelRecipe recipe;
  std::string error;
  // Unlike model(), a failure is neither logged nor remembered here; the tiles stay empty, so the
  // next call tries again.
  if (!buildModel(readRecipe(r.model), recipe, error)) return nullptr;
  // The placements by the square of ground each stands on.
  std::map<std::pair<int, int>, std::vector<Mat4>> squares;
  for (const Vec4& p : r.instances) {
    // An instance holds its position in xyz and its turn about the vertical axis in w.
    Mat4 local = glm::translate(Mat4(1.0f), Vec3(p)) * glm::mat4_cast(quatFromEuler({0.0f, p.w, 0.0f}));
    // floor rather than a plain cast, which rounds towards zero: at -0.5 and 0.5 tiles the squares
    // are -1 and 0, where a cast would put both in 0 and make that square twice as wide.
    squares[{static_cast<int>(std::floor(p.x / kTileSize)), static_cast<int>(std::floor(p.z / kTileSize))}].push_back(
        local);
    // Taken by value, so the recipe's lamp stays in model space for the next placement.
    for (ModelLamp l : recipe.lamps) {
      l.position = Vec3(local * Vec4(l.position, 1.0f));
      b.lamps.push_back(l);
    }
  }
  for (const auto& [square, placements] : squares) {
    BatchTile tile;
    tile.mesh = uploadMerged(recipe.mesh, placements);
    if (!recipe.farMesh.indices.empty()) {
      tile.far = uploadMerged(recipe.farMesh, placements);
      tile.far.boundsCentre = tile.mesh.boundsCentre;
      tile.far.boundsRadius = tile.mesh.boundsRadius;
    }
    b.tiles.push_back(tile);
  }
  b.generation = r.id().generation;
  b.placements = r.instances.size();
  return &b;
}

}  // namespace lh::desktop
