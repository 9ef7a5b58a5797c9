#pragma once
// Draws a simple shape at its object's transform. The shape spans `size`
// (metres, before the transform's scale) around `center`.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

// Stored as ints in content: keep the values stable.
enum class MeshShape {
  Box = 0,
  Sphere = 1,
  Capsule = 2,
  Cylinder = 3,
  Plane = 4,  // a flat square facing up, one sided
  Cone = 5,
  Road = 6,  // a thin slab whose top carries lane marks along its length (+z)
};

// Names of the textures every host generates; an empty name draws plain colour.
namespace textures {
inline constexpr const char* kArrow = "arrow";
// The same arrow pointing along +u, for scrollers that move the texture along u.
inline constexpr const char* kArrowAcross = "arrowAcross";
inline constexpr const char* kLaneMarks = "laneMarks";
inline constexpr const char* kChecker = "checker";
inline constexpr const char* kStripes = "stripes";
}  // namespace textures

struct Material {
  Color color{1.0f};
  // Lit by nothing: drawn at full colour (lamps, markers, glowing arrows).
  bool emissive = false;
  std::string texture;
  // Scrolling a texture moves this; the game animates arrows with it.
  Vec2 textureOffset{0.0f};
  Vec2 textureScale{1.0f};
};

class MeshRenderer final : public Component {
  LH_COMPONENT(MeshRenderer)

 public:
  // --- settings
  MeshShape shape = MeshShape::Box;
  Vec3 size{1.0f};
  Vec3 center{0.0f};
  Material material;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // Object space of the shape's unit mesh to world space.
  Mat4 worldMatrix() const;

  // The material's settings by flat names, as content writes them.
  Color color() const { return material.color; }
  void setColor(Color c) { material.color = c; }
  bool emissive() const { return material.emissive; }
  void setEmissive(bool e) { material.emissive = e; }
  std::string texture() const { return material.texture; }
  void setTexture(std::string s) { material.texture = std::move(s); }
  Vec2 textureOffset() const { return material.textureOffset; }
  void setTextureOffset(Vec2 v) { material.textureOffset = v; }
  Vec2 textureScale() const { return material.textureScale; }
  void setTextureScale(Vec2 v) { material.textureScale = v; }

  static void reflect(TypeBuilder<MeshRenderer>& t);

 private:
  bool enabled_ = true;
};

void registerRenderTypes(TypeRegistry& registry);

}  // namespace lh
