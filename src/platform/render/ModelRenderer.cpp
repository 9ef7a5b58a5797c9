/*
 * Gives the world matrix of a model or of one of its placements, and lists the renderer's settings
 * for the type registry.
 */
#include "platform/render/ModelRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Transform.h"

namespace lh {

Mat4 ModelRenderer::worldMatrix() const { return transform().localToWorld(); }

Mat4 ModelRenderer::instanceMatrix(const Vec4& placement) const {
  // Yaw applies first, about the model's own origin, then the offset, then the object's transform,
  // so a placement turns on its spot instead of swinging round the object.
  Mat4 local = glm::translate(Mat4(1.0f), Vec3(placement));
  // The same yaw as a transform's Euler angles give.
  local = local * glm::mat4_cast(quatFromEuler({0.0f, placement.w, 0.0f}));
  return transform().localToWorld() * local;
}

void ModelRenderer::reflect(TypeBuilder<ModelRenderer>& t) {
  t.field("model", &ModelRenderer::model)
      .field("color", &ModelRenderer::color)
      .field("instances", &ModelRenderer::instances)
      .field("isStatic", &ModelRenderer::isStatic)
      .property("enabled", &ModelRenderer::enabled, &ModelRenderer::setEnabled);
}

}  // namespace lh
