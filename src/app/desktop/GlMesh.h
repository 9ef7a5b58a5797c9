#pragma once
// Meshes on the GPU, and one thing a frame draws with the meshes it may use.
#include "app/desktop/GlApi.h"
#include "platform/Math.h"
#include "platform/render/MeshGeometry.h"
#include "platform/render/RenderQuery.h"

namespace lh::desktop {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ebo = 0;
  GLsizei count = 0;  // indices
  // A sphere round the mesh, in its own space, for culling.
  Vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;
};

GpuMesh uploadMesh(const MeshData& data);
void freeMesh(GpuMesh& m);

// One renderer, model or square of a static batch in this frame: the whole
// mesh near the camera, the far one (when there is one) past the detail
// distance. The bounds are in world space.
struct MeshDraw {
  const DrawItem* item = nullptr;
  const GpuMesh* mesh = nullptr;
  const GpuMesh* far = nullptr;
  Vec3 centre{0.0f};
  float radius = 0.0f;
  // The radius of the smallest whole thing in it: the draw's own, or one
  // placement's in a square of a static batch.
  float partRadius = 0.0f;
  bool blended = false;

  const GpuMesh& at(const Vec3& eye, float detailDistance) const {
    return far && glm::length(centre - eye) - radius > detailDistance ? *far : *mesh;
  }
};

// Bigger than any building: the ground, the streets, the hills and the water.
inline constexpr float kGroundRadius = 150.0f;

}  // namespace lh::desktop
