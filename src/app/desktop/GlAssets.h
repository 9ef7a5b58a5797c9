#pragma once
// What the desktop renderer draws with, made on first use and kept for its
// life: the unit shapes, the generated textures, the art library's models
// (each with its far mesh) and the static models merged square by square.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/desktop/GlMesh.h"
#include "platform/render/ModelMesh.h"
#include "platform/render/TextureLibrary.h"

namespace lh {
class ModelRenderer;
}

namespace lh::desktop {

struct GpuTexture {
  GLuint id = 0;
  TextureBlend blend = TextureBlend::Decal;
};

struct LoadedModel {
  std::vector<ModelLamp> lamps;
  GpuMesh mesh;
  GpuMesh far;  // no vertex array when the model has no far mesh
};

// The placements of one static model standing in one square of ground,
// merged, in the renderer's object space: a square out of view costs nothing.
struct BatchTile {
  GpuMesh mesh;
  GpuMesh far;
};

struct Batch {
  std::uint32_t generation = 0;
  std::size_t placements = 0;
  std::vector<BatchTile> tiles;
  std::vector<ModelLamp> lamps;  // in the object's space
};

class GlAssets {
 public:
  // Metres a side of a batch's squares: about what a view cone holds at
  // the middle distance.
  static constexpr float kTileSize = 80.0f;

  GlAssets() = default;
  ~GlAssets();
  GlAssets(const GlAssets&) = delete;
  GlAssets& operator=(const GlAssets&) = delete;

  // Where model recipes are read from (content/models).
  void setModelFolder(std::string folder) { modelFolder_ = std::move(folder); }
  // Uploads the unit shapes.
  void init();

  const GpuMesh& shape(MeshShape s) const { return shapes_.at(s); }
  // The round shapes with fewer sides; null for the others.
  const GpuMesh* farShape(MeshShape s) const;
  // Null for no name, or (reported once) a name no generator knows.
  const GpuTexture* texture(const std::string& name);
  // Null (reported once) for a missing or broken recipe.
  const LoadedModel* model(const std::string& name);
  // Remade when the renderer is a new object or its placements change.
  const Batch* batch(const ModelRenderer& r);

 private:
  std::string readRecipe(const std::string& name) const;

  std::string modelFolder_ = "content/models";
  std::map<MeshShape, GpuMesh> shapes_;
  std::map<MeshShape, GpuMesh> farShapes_;
  std::map<std::string, GpuTexture, std::less<>> textures_;
  std::vector<std::string> missingTextures_;
  std::map<std::string, LoadedModel, std::less<>> models_;
  std::vector<std::string> brokenModels_;
  std::map<std::uint64_t, Batch> batches_;  // by the renderer's slot
};

}  // namespace lh::desktop
