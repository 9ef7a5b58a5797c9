#pragma once
#include <cstdint>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace lh {

class Camera;
class CameraBlender;
class Engine;
class FeedbackPlayer;
class VirtualCamera;

// Updates the blenders after late updates, with the shake of every playing
// feedback player; hands out activation order to virtual cameras.
class CameraSystem final : public EngineModule {
 public:
  explicit CameraSystem(Engine& engine) : engine_(engine) {}

  std::uint64_t nextStamp() { return ++stamp_; }

  void add(Camera& c);
  void add(VirtualCamera& c);
  void add(CameraBlender& b);
  void add(FeedbackPlayer& p);

  // Live virtual cameras and players (enabled and active).
  std::vector<VirtualCamera*> virtualCameras() const;
  std::vector<FeedbackPlayer*> feedbackPlayers() const;
  // Enabled, active cameras in draw order (increasing depth).
  std::vector<Camera*> cameras() const;
  // Sum of the shakes playing now.
  Vec3 shakeOffset() const;
  // The strongest flash showing now.
  Color flashOverlay() const;

  void afterLateUpdate() override;

 private:
  Engine& engine_;
  std::uint64_t stamp_ = 0;
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<VirtualCamera>> virtualCameras_;
  std::vector<Handle<CameraBlender>> blenders_;
  std::vector<Handle<FeedbackPlayer>> players_;
};

CameraSystem& installCameras(Engine& engine);

}  // namespace lh
