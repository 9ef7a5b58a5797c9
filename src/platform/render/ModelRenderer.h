#pragma once
// Draws a model from the art library at its object's transform, once or at
// each of a list of placements. The model is a name: the headless game never
// reads its geometry, only the host's renderer expands it (see ModelMesh.h).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class ModelRenderer final : public Component {
  LH_COMPONENT(ModelRenderer)

 public:
  // --- settings
  std::string model;
  // Multiplies the parts the model marks as paint (a truck's cab, a car's body).
  Color color{1.0f};
  // Each placement is (x, y, z, yaw in degrees) in the object's space; none
  // draws the model once at the object itself. Trees, lamps and fences of a
  // whole city are one renderer this way.
  std::vector<Vec4> instances;
  // Never moves once loaded: the renderer may merge its placements into one mesh.
  bool isStatic = false;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // Object space of the model (or of one placement) to world space.
  Mat4 worldMatrix() const;
  Mat4 instanceMatrix(const Vec4& placement) const;

  static void reflect(TypeBuilder<ModelRenderer>& t);

 private:
  bool enabled_ = true;
};

}  // namespace lh
