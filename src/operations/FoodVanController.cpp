#include "operations/FoodVanController.h"

#include "game/Shown.h"
#include "operations/OperationSupport.h"

namespace lh {

using V = FoodVanController;

void FoodVanController::start() {
  _step = 1;
  ops::showSliders(*this, horizontalSlider, true, verticalSlider, false);
  setShown(*this, _cam01, true, "_cam01");
  setShown(*this, _cam02, false, "_cam02");
  startRoutine(ShowMsg("Swipe Left to drive the civilian ", kMsgDelay));
}

Routine FoodVanController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void FoodVanController::DriveCustomer() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _anim, "_anim", "DriveCustomer");
}
void FoodVanController::Walking() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", civilianAnim, "civilianAnim", "Walking");
}
void FoodVanController::RaiseHandForward() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", cookAnim, "cookAnim", "RaiseHandForward");
}

void FoodVanController::ManageSlider() {
  const ops::Sliders s = ops::sliders(*this, horizontalSlider, verticalSlider);
  if (!s || finished_) return;

  switch (_step) {
    case 1:
      DriveCustomer();
      Walking();
      if (s.horizontal->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
      _step = 2;
      ops::blendHardOut(*this);
      ops::switchCamera(*this, _cam01, "_cam01", _cam02, "_cam02");
      startRoutine(ShowMsg("Swipe Up to give parcel ", kMsgDelay));
      return;
    case 2:
      RaiseHandForward();
      setShown(*this, foodBox, s.vertical->value() <= kParcelHandOver, "foodBox");
      if (s.vertical->value() != 1.0f) return;
      finished_ = true;
      ops::finishSwipes(*this, horizontalSlider, verticalSlider, "Mission Accomplished... ");
      return;
    default:
      return;
  }
}

void FoodVanController::reflect(TypeBuilder<FoodVanController>& t) {
  t.field("horizontalSlider", &V::horizontalSlider)
      .field("verticalSlider", &V::verticalSlider)
      .field("_anim", &V::_anim)
      .field("civilianAnim", &V::civilianAnim)
      .field("cookAnim", &V::cookAnim)
      .field("_cam01", &V::_cam01)
      .field("_cam02", &V::_cam02)
      .field("foodBox", &V::foodBox)
      .field("_step", &V::_step)
      .op("ManageSlider", &V::ManageSlider)
      .op("DriveCustomer", &V::DriveCustomer)
      .op("Walking", &V::Walking)
      .op("RaiseHandForward", &V::RaiseHandForward);
}

}  // namespace lh
