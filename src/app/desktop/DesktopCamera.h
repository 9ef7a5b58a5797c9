#pragma once
// The camera key: chase, near chase, cab and top views of the truck, then
// back to the chase view the scene set up. The views are the scene's own
// driving camera with other distances, so cut-scenes and the game's camera
// blends work on as before; a new driving camera (a new level) starts in the
// chase view again.
#include "platform/Engine.h"
#include "platform/vehicle/ChaseCamera.h"

namespace lh::desktop {

enum class CameraView { Chase, NearChase, Cab, Top, Count };

inline const char* cameraViewName(CameraView v) {
  switch (v) {
    case CameraView::Chase: return "chase";
    case CameraView::NearChase: return "near chase";
    case CameraView::Cab: return "cab";
    case CameraView::Top: return "top";
    case CameraView::Count: break;
  }
  return "?";
}

struct ChaseSettings {
  float distance = 14.0f;
  float height = 5.0f;
  float lookHeight = 1.5f;
  CameraMode mode = CameraMode::ThirdPerson;
};

// The settings of a view, from the scene's own chase settings.
inline ChaseSettings viewSettings(CameraView view, const ChaseSettings& scene) {
  ChaseSettings s = scene;
  switch (view) {
    case CameraView::Chase: break;
    case CameraView::NearChase:
      s.distance = scene.distance * 0.55f;
      s.height = scene.height * 0.6f;
      break;
    case CameraView::Cab: s.mode = CameraMode::Cockpit; break;
    case CameraView::Top:
      // Nearly straight down, a little behind so the road ahead shows more.
      s.distance = 6.0f;
      s.height = std::max(36.0f, scene.height * 6.0f);
      s.lookHeight = 0.0f;
      break;
    case CameraView::Count: break;
  }
  return s;
}

class CameraViews {
 public:
  CameraView view() const { return view_; }

  // The camera key: the next view. Returns the view now used.
  CameraView next(Engine& engine) {
    ChaseCamera* cam = follow(engine);
    if (!cam) return view_;
    view_ = static_cast<CameraView>((static_cast<int>(view_) + 1) % static_cast<int>(CameraView::Count));
    apply(*cam);
    return view_;
  }

  // Each frame: notices a new driving camera, which starts in the chase view.
  void update(Engine& engine) { follow(engine); }

 private:
  ChaseCamera* follow(Engine& engine) {
    ChaseCamera* cam = engine.findObjectOfType<ChaseCamera>();
    if (cam != camera_.get()) {
      camera_ = Handle<ChaseCamera>(cam);
      view_ = CameraView::Chase;
      if (cam) scene_ = {cam->distance, cam->height, cam->lookHeight, cam->cameraMode};
    }
    return cam;
  }
  void apply(ChaseCamera& cam) const {
    const ChaseSettings s = viewSettings(view_, scene_);
    cam.distance = s.distance;
    cam.height = s.height;
    cam.lookHeight = s.lookHeight;
    cam.cameraMode = s.mode;
  }
  Handle<ChaseCamera> camera_;
  ChaseSettings scene_;
  CameraView view_ = CameraView::Chase;
};

}  // namespace lh::desktop
