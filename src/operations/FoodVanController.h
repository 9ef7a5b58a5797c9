#pragma once
// The food van scene: walk the civilian up to the van, then the cook hands
// over the parcel.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"

namespace lh {

class FoodVanController : public Behaviour {
  LH_COMPONENT(FoodVanController)

 public:
  // --- settings
  Handle<Slider> horizontalSlider;
  Handle<Slider> verticalSlider;
  Handle<Animator> _anim;
  Handle<Animator> civilianAnim;
  Handle<Animator> cookAnim;
  Handle<GameObject> _cam01;
  Handle<GameObject> _cam02;
  // The parcel in the cook's hand; it leaves the hand half-way up the slider.
  Handle<GameObject> foodBox;

  // --- state
  int _step = 0;

  static constexpr float kMsgDelay = 0.5f;
  static constexpr float kParcelHandOver = 0.5f;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageSlider();
  void DriveCustomer();
  void Walking();
  void RaiseHandForward();

  Routine ShowMsg(std::string msg, float delay);

  static void reflect(TypeBuilder<FoodVanController>& t);

 private:
  bool finished_ = false;
};

}  // namespace lh
