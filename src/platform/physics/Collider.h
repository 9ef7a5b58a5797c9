#pragma once
// Collision shapes. A collider belongs to the first rigid body found on its own
// object or up the parent chain; without one it is static. Colliders take part
// in physics only while enabled and active in the hierarchy.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Rigidbody;
class PhysicsWorld;

namespace physics_detail {
struct ColliderRec;

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Wheel };

// Everything the physics layer needs to build a shape; compared every step so
// that a setting changed at run time rebuilds the shape.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0.0f};
  Vec3 size{1.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  std::uint64_t meshRevision = 0;
  Vec4 tuning{0.0f};  // wheels: damping, roll influence, axle
  bool operator==(const ShapeDesc&) const = default;
};
}  // namespace physics_detail

class Collider : public Behaviour {
  LH_COMPONENT(Collider)

 public:
  bool isTrigger = false;

  static void reflect(TypeBuilder<Collider>& t) { t.field("isTrigger", &Collider::isTrigger); }

  // The body this collider moves with, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

  virtual physics_detail::ShapeDesc shapeDesc() const = 0;

 protected:
  Collider() = default;

 private:
  friend class PhysicsWorld;
  physics_detail::ColliderRec* rec_ = nullptr;  // owned by the physics world
};

class BoxCollider final : public Collider {
  LH_COMPONENT(BoxCollider)

 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  static void reflect(TypeBuilder<BoxCollider>& t) {
    t.field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger)).field("center", &BoxCollider::center).field("size", &BoxCollider::size);
  }
  physics_detail::ShapeDesc shapeDesc() const override;
};

class SphereCollider final : public Collider {
  LH_COMPONENT(SphereCollider)

 public:
  Vec3 center{0.0f};
  float radius = 0.5f;

  static void reflect(TypeBuilder<SphereCollider>& t) {
    t.field("isTrigger", static_cast<bool SphereCollider::*>(&Collider::isTrigger))
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
  }
  physics_detail::ShapeDesc shapeDesc() const override;
};

class CapsuleCollider final : public Collider {
  LH_COMPONENT(CapsuleCollider)

 public:
  Vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // 0 = X, 1 = Y, 2 = Z

  static void reflect(TypeBuilder<CapsuleCollider>& t) {
    t.field("isTrigger", static_cast<bool CapsuleCollider::*>(&Collider::isTrigger))
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
  }
  physics_detail::ShapeDesc shapeDesc() const override;
};

// Static ground and road geometry as a triangle list in the object's local
// space. Bodies cannot carry one (they need convex shapes).
class MeshCollider final : public Collider {
  LH_COMPONENT(MeshCollider)

 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle

  static void reflect(TypeBuilder<MeshCollider>& t) {
    t.field("vertices", &MeshCollider::vertices).field("triangles", &MeshCollider::triangles);
  }
  // Replaces the mesh with a flat rectangle of the given size centred on the object.
  void setFlatGround(float sizeX, float sizeZ);
  // Call after changing vertices or triangles at run time.
  void markChanged() { ++revision_; }
  physics_detail::ShapeDesc shapeDesc() const override;

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace lh
