#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lh {

enum class Space { Self, World };

// Something that has worked out a transform's next local pose and writes it
// only when the transform is read or set: an animated part nothing looks at
// between two frames (a walker's arm when no one draws it) then costs nothing.
class PendingPose {
 public:
  virtual void settlePose() = 0;

 protected:
  ~PendingPose() = default;
};

class Transform final : public Component {
  LH_COMPONENT(Transform)

 public:
  Vec3 localPosition() const {
    settle();
    return localPosition_;
  }
  Quat localRotation() const {
    settle();
    return localRotation_;
  }
  Vec3 localScale() const {
    settle();
    return localScale_;
  }
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation()); }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
  void setPositionAndRotation(const Vec3& p, const Quat& q);
  Pose pose() const { return {position(), rotation()}; }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  void translate(const Vec3& delta, Space space = Space::Self);
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

  Transform* parent() const;
  int childCount() const;
  Transform* child(int index) const;  // nullptr (with an error logged) when out of range
  Transform* find(std::string_view path) const;

  // Bumped whenever this transform is set; lets physics tell teleports apart.
  std::uint64_t version() const {
    settle();
    return version_;
  }

  // The source writes this transform's pose before anything reads or sets it
  // (a source already owed is settled first). Only for transforms physics
  // does not watch: physics learns of moves as they are written.
  void deferPose(PendingPose& source);
  // The source has settled, or is going away, and owes nothing any more.
  void dropPendingPose(const PendingPose& source) {
    if (pending_ == &source) pending_ = nullptr;
  }
  bool owedBy(const PendingPose& source) const { return pending_ == &source; }
  // The version counting only what has been written: for the source owed,
  // which must not settle itself to look.
  std::uint64_t writtenVersion() const { return version_; }

  // Physics watches the transforms its colliders and bodies hang from (their
  // own and every ancestor's): setting a watched transform queues it on the
  // engine for the next physics step, so that colliders nothing moved cost
  // nothing there. Never cleared: a stale watch costs one queue entry.
  void watch();
  bool watched() const { return watched_; }
  // For physics writing back the pose of a body it moved itself: the same as
  // setPositionAndRotation but not queued, as physics knows already.
  void setPoseFromPhysics(const Vec3& p, const Quat& q);

 private:
  friend class Engine;
  friend class GameObject;
  void changed();
  void settle() const {
    if (pending_) settleNow();
  }
  void settleNow() const;
  // The world values below no longer hold for this transform and everything under it.
  void invalidateWorld();

  Vec3 localPosition_{0.0f};
  Quat localRotation_ = kIdentity;
  Vec3 localScale_{1.0f};
  std::uint64_t version_ = 0;
  bool watched_ = false;
  bool queued_ = false;  // in the engine's list of moved transforms
  mutable PendingPose* pending_ = nullptr;  // owes this transform its pose

  // World values, worked out on first use after a change here or above:
  // behaviours read them many times a frame. Each is computed from the
  // parent's in the same order as without the cache, so the floats are the
  // same. A stale bit on a transform is stale on all its descendants too.
  enum : std::uint8_t {
    kStaleMatrix = 1,
    kStaleInverse = 2,
    kStalePosition = 4,
    kStaleRotation = 8,
    kStaleScale = 16,
    kStaleAll = 31
  };
  mutable std::uint8_t stale_ = kStaleAll;
  mutable Mat4 worldMatrix_{1.0f};
  mutable Mat4 worldInverse_{1.0f};
  mutable Vec3 worldPosition_{0.0f};
  mutable Quat worldRotation_ = kIdentity;
  mutable Vec3 worldScale_{1.0f};
};

}  // namespace lh
