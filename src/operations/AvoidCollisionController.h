#pragma once
// The obstacle-clearing slider: one swipe pushes the containers, barrages,
// cones or woods that stopped the truck off the road. Re-armed each time its
// panel opens, so one level can clear several obstacles.
#include <string>

#include "gameplay/ControllerHooks.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"

namespace lh {

class AvoidCollisionController : public Behaviour, public ObstacleCamera {
  LH_COMPONENT(AvoidCollisionController)

 public:
  // The single instance, set when created.
  static inline Handle<AvoidCollisionController> instance;

  // --- settings
  Handle<Slider> horizontalSlider;

  // --- state, taken from the level each time the panel opens
  Handle<Animator> currentAnim;
  // Also switched off by the gameplay controller when it hands the truck back.
  Handle<GameObject> currentCam;
  bool container = false;
  bool barrage = false;
  bool cones = false;
  bool wood = false;

  static constexpr float kMsgDelay = 0.5f;

  const Handle<GameObject>& obstacleCamera() const override { return currentCam; }

  void awake() override;
  void onEnable() override;

  // Bound to the slider's value changes.
  void ManageSlider();
  void ContainerAway();
  void BarrageAway();
  void ConesAway();
  void WoodsAway();

  Routine ShowMsg(std::string msg, float delay);

  static void reflect(TypeBuilder<AvoidCollisionController>& t);

 private:
  void setParam(const char* parameter);
  // Rewinding the slider on opening calls ManageSlider; that call belongs to
  // the obstacle cleared last time and must not drag it back onto the road.
  bool rewinding_ = false;
  // The hand-back starts once per opening.
  bool switching_ = false;
};

}  // namespace lh
