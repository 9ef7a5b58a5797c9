#pragma once
// The food van scene: walk the civilian up to the van, then the cook hands
// over the parcel.
#include "operations/SwipeOperation.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"

namespace lh {

class FoodVanController : public SwipeOperation {
  LH_COMPONENT(FoodVanController)

 public:
  // --- settings
  Handle<Animator> _anim;
  Handle<Animator> civilianAnim;
  Handle<Animator> cookAnim;
  Handle<GameObject> _cam01;
  Handle<GameObject> _cam02;
  // The parcel in the cook's hand; it leaves the hand half-way up the slider.
  Handle<GameObject> foodBox;

  static constexpr float kParcelHandOver = 0.5f;
  static const Table kHandOverParcel;

  void start() override;

  // Bound to both sliders' value changes.
  void ManageSlider();

  static void reflect(TypeBuilder<FoodVanController>& t);

 private:
  void parcelFollowsHand();
};

}  // namespace lh
