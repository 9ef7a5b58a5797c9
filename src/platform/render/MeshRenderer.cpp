/*
 * Places a unit shape in the world from its size, centre and object transform, and registers the
 * renderer types with their settings.
 */
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"
#include "platform/render/ModelRenderer.h"

namespace lh {

Mat4 MeshRenderer::worldMatrix() const {
  // Size acts first, so it does not stretch the centre: with size 2 and centre 3 on x, the unit
  // edge at 0.5 goes to 1, then to 4, before the object's transform applies.
  Mat4 local = glm::translate(Mat4(1.0f), center) * glm::scale(Mat4(1.0f), size);
  return transform().localToWorld() * local;
}

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
  t.field("shape", &MeshRenderer::shape)
      .field("size", &MeshRenderer::size)
      .field("center", &MeshRenderer::center)
      .property("enabled", &MeshRenderer::enabled, &MeshRenderer::setEnabled)
      .property("color", &MeshRenderer::color, &MeshRenderer::setColor)
      .property("emissive", &MeshRenderer::emissive, &MeshRenderer::setEmissive)
      .property("texture", &MeshRenderer::texture, &MeshRenderer::setTexture)
      .property("textureOffset", &MeshRenderer::textureOffset, &MeshRenderer::setTextureOffset)
      .property("textureScale", &MeshRenderer::textureScale, &MeshRenderer::setTextureScale);
}

void registerRenderTypes(TypeRegistry& registry) {
  registry.add<MeshRenderer>();
  registry.add<ModelRenderer>();
}

}  // namespace lh
