#pragma once
// Unit meshes of every renderer shape, in the shape's object space: each fits
// the box -0.5..0.5 on every axis (the plane lies at y = 0).
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

namespace lh {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  // 1 where the material's texture applies, 0 where the face shows plain
  // colour (a road's sides).
  float textured = 1.0f;
  // A model's part colour; alpha says how it is lit (ModelMesh.h). Shapes
  // drawn alone keep white paint, so the material colour shows.
  Color color{1.0f};
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

// `segments` around round shapes.
MeshData buildMesh(MeshShape shape, int segments = 24);

// Texture repeats a shape gets from its world size, so lane marks keep their
// length however long the road is.
Vec2 autoTextureRepeat(MeshShape shape, const Vec3& worldSize);

}  // namespace lh
