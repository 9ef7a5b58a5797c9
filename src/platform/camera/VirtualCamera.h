#pragma once
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Transform;

struct CameraView {
  Pose pose;
  float fieldOfView = 60.0f;
};

class VirtualCamera final : public Behaviour {
  LH_COMPONENT(VirtualCamera)

 public:
  int priority = 10;
  // Optional: sits at follow's pose plus followOffset (in follow's frame).
  Handle<Transform> follow;
  Vec3 followOffset{0.0f};
  // Optional: turns to face this.
  Handle<Transform> lookAt;
  float fieldOfView = 60.0f;

  // The view this camera describes now.
  CameraView view() const;
  std::uint64_t activationStamp() const { return stamp_; }

  void onEnable() override;

  static void reflect(TypeBuilder<VirtualCamera>& t);

 private:
  std::uint64_t stamp_ = 0;
};

}  // namespace lh
