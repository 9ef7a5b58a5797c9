/*
 * Stores a transform's local pose and works out its world values from the parent chain when they
 * are read. A setter first settles any pose still owed, writes the local value, then goes through
 * changed(), which raises the version, marks the subtree stale and queues a watched transform on
 * the engine. World getters settle too, recompute a value whose stale bit is set and clear that
 * bit, so repeated reads skip the work.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lh {

void Transform::changed() {
  ++version_;
  invalidateWorld();
  if (watched_ && !queued_) {
    queued_ = true;
    gameObject().engine().transformMoved(*this);
  }
}

void Transform::invalidateWorld() {
  // Already all stale means the whole subtree is: physics sets a truck's
  // pose twice a step and its parts are read in between only once.
  if (stale_ == kStaleAll) return;
  // Working out a child's world value clears at least one bit on its parent, so a parent with all
  // bits set can have no fresh child; the early return above relies on that.
  stale_ = kStaleAll;
  for (const auto& child : gameObject().children()) child->transform().invalidateWorld();
}

void Transform::settleNow() const {
  PendingPose* source = pending_;
  // Cleared before the call: a source that writes through the setters would otherwise be settled
  // again from inside its own write, without end.
  pending_ = nullptr;
  source->settlePose();
}

void Transform::deferPose(PendingPose& source) {
  if (pending_ == &source) return;
  settle();
  pending_ = &source;
  // The pose owed is this frame's: world poses worked out from the last one
  // are stale here and below.
  invalidateWorld();
}

void Transform::watch() {
  // A watched transform's ancestors are all watched, so the climb stops at the first.
  for (Transform* t = this; t && !t->watched_; t = t->parent()) t->watched_ = true;
}

void Transform::setPoseFromPhysics(const Vec3& p, const Quat& q) {
  const bool wasQueued = queued_;
  queued_ = true;  // changed() queues nothing meanwhile
  setPositionAndRotation(p, q);
  // Restored rather than cleared: a transform already in the engine's list keeps its mark and is
  // not added twice.
  queued_ = wasQueued;
}

void Transform::setLocalPosition(const Vec3& p) {
  settle();
  localPosition_ = p;
  changed();
}

void Transform::setLocalRotation(const Quat& q) {
  settle();
  localRotation_ = glm::normalize(q);
  changed();
}

void Transform::setLocalScale(const Vec3& s) {
  settle();
  localScale_ = s;
  changed();
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::child(int index) const {
  GameObject* c = gameObject().child(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
  GameObject* c = gameObject().find(path);
  return c ? &c->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
  settle();
  if (stale_ & kStaleMatrix) {
    const Mat4 local = composeLocal(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    worldMatrix_ = p ? p->localToWorld() * local : local;
    // Only this bit goes: 31 becomes 30, and the other cached values stay stale until they are
    // read.
    stale_ &= static_cast<std::uint8_t>(~kStaleMatrix);
  }
  return worldMatrix_;
}

Mat4 Transform::worldToLocal() const {
  settle();
  if (stale_ & kStaleInverse) {
    worldInverse_ = glm::inverse(localToWorld());
    stale_ &= static_cast<std::uint8_t>(~kStaleInverse);
  }
  return worldInverse_;
}

Vec3 Transform::position() const {
  settle();
  if (stale_ & kStalePosition) {
    const Transform* p = parent();
    // The parent's whole matrix applies, scale included: local (1, 0, 0) under an unrotated parent
    // at (10, 0, 0) with scale 2 gives (12, 0, 0).
    worldPosition_ = p ? p->transformPoint(localPosition_) : localPosition_;
    stale_ &= static_cast<std::uint8_t>(~kStalePosition);
  }
  return worldPosition_;
}

Quat Transform::rotation() const {
  settle();
  if (stale_ & kStaleRotation) {
    const Transform* p = parent();
    worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
    stale_ &= static_cast<std::uint8_t>(~kStaleRotation);
  }
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  settle();
  if (stale_ & kStaleScale) {
    const Transform* p = parent();
    worldScale_ = p ? p->lossyScale() * localScale_ : localScale_;
    stale_ &= static_cast<std::uint8_t>(~kStaleScale);
  }
  return worldScale_;
}

Vec3 Transform::transformPoint(const Vec3& point) const {
  return Vec3(localToWorld() * Vec4(point, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& point) const {
  return Vec3(worldToLocal() * Vec4(point, 1.0f));
}

void Transform::setPosition(const Vec3& p) {
  const Transform* par = parent();
  setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
  const Transform* par = parent();
  setLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

// Both halves go through changed(), so one call raises the version by two; the second finds the
// subtree already stale and does not walk it again.
void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

void Transform::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  settle();
  const Quat r = quatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * r);
  } else {
    setRotation(r * rotation());
  }
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // A target at the transform's own position gives no direction to normalize, so the rotation
  // stays as it was.
  if (glm::length(dir) < 1e-6f) return;
  // quatLookAt looks down -Z; our forward is +Z.
  setRotation(glm::quatLookAt(glm::normalize(-dir), worldUp));
}

}  // namespace lh
