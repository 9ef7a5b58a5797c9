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

// Everything the physics layer needs to build a shape; compared after a
// setting changed so that only a real change rebuilds the shape.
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
  // Settings, here and in the shapes, read through their accessors: the
  // physics step re-reads a collider only after a setter changed it.
  static void reflect(TypeBuilder<Collider>& t) { t.property("isTrigger", &Collider::isTrigger, &Collider::setTrigger); }
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);

  // The body this collider moves with, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

  virtual physics_detail::ShapeDesc shapeDesc() const = 0;

 protected:
  Collider() = default;
  // Tells physics to compare this collider's settings with its shape at the next step.
  void settingsChanged();
  // For the shapes' setters: stores a new value and tells physics when it differs.
  template <class V>
  void change(V& setting, const V& value) {
    if (setting == value) return;
    setting = value;
    settingsChanged();
  }

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  physics_detail::ColliderRec* rec_ = nullptr;  // owned by the physics world
};

// The reflected trigger flag of a shape class (reflection is by the class's own member pointers).
template <class T>
TypeBuilder<T>& triggerProperty(TypeBuilder<T>& t) {
  return t.property("isTrigger", static_cast<bool (T::*)() const>(&Collider::isTrigger),
                    static_cast<void (T::*)(bool)>(&Collider::setTrigger));
}

class BoxCollider final : public Collider {
  LH_COMPONENT(BoxCollider)

 public:
  static void reflect(TypeBuilder<BoxCollider>& t) {
    triggerProperty(t)
        .property("center", &BoxCollider::center, &BoxCollider::setCenter)
        .property("size", &BoxCollider::size, &BoxCollider::setSize);
  }
  Vec3 center() const { return center_; }
  Vec3 size() const { return size_; }
  void setCenter(Vec3 c) { change(center_, c); }
  void setSize(Vec3 s) { change(size_, s); }
  physics_detail::ShapeDesc shapeDesc() const override;

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

class SphereCollider final : public Collider {
  LH_COMPONENT(SphereCollider)

 public:
  static void reflect(TypeBuilder<SphereCollider>& t) {
    triggerProperty(t)
        .property("center", &SphereCollider::center, &SphereCollider::setCenter)
        .property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
  }
  Vec3 center() const { return center_; }
  float radius() const { return radius_; }
  void setCenter(Vec3 c) { change(center_, c); }
  void setRadius(float r) { change(radius_, r); }
  physics_detail::ShapeDesc shapeDesc() const override;

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
  LH_COMPONENT(CapsuleCollider)

 public:
  static void reflect(TypeBuilder<CapsuleCollider>& t) {
    triggerProperty(t)
        .property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter)
        .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
  }
  Vec3 center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }  // end to end, caps included
  int direction() const { return direction_; }  // 0 = X, 1 = Y, 2 = Z
  void setCenter(Vec3 c) { change(center_, c); }
  void setRadius(float r) { change(radius_, r); }
  void setHeight(float h) { change(height_, h); }
  void setDirection(int d) { change(direction_, d); }
  physics_detail::ShapeDesc shapeDesc() const override;

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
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
  void markChanged() {
    ++revision_;
    settingsChanged();
  }
  physics_detail::ShapeDesc shapeDesc() const override;

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace lh
