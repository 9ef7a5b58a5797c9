#include "operations/FoodVanController.h"

#include "operations/OperationSupport.h"

namespace lh {

using V = FoodVanController;

void FoodVanController::start() {
  _step = 1;
  ops::setSliderShown(*this, horizontalSlider, true, "horizontalSlider");
  ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
  ops::setShown(*this, _cam01, true, "_cam01");
  ops::setShown(*this, _cam02, false, "_cam02");
  startRoutine(ShowMsg("Swipe Left to drive the civilian ", kMsgDelay));
}

Routine FoodVanController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void FoodVanController::DriveCustomer() {
  if (const Slider* h = horizontalSlider.get()) ops::setFloat(*this, _anim, "_anim", "DriveCustomer", h->value());
  else ops::missing(*this, "horizontalSlider");
}

void FoodVanController::Walking() {
  if (const Slider* h = horizontalSlider.get()) ops::setFloat(*this, civilianAnim, "civilianAnim", "Walking", h->value());
  else ops::missing(*this, "horizontalSlider");
}

void FoodVanController::RaiseHandForward() {
  if (const Slider* v = verticalSlider.get()) ops::setFloat(*this, cookAnim, "cookAnim", "RaiseHandForward", v->value());
  else ops::missing(*this, "verticalSlider");
}

void FoodVanController::ManageSlider() {
  const Slider* h = horizontalSlider.get();
  const Slider* v = verticalSlider.get();
  if (!h) return ops::missing(*this, "horizontalSlider");
  if (!v) return ops::missing(*this, "verticalSlider");
  if (finished_) return;

  switch (_step) {
    case 1:
      DriveCustomer();
      Walking();
      if (h->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      _step = 2;
      ops::blendHardOut(*this);
      ops::setShown(*this, _cam01, false, "_cam01");
      ops::setShown(*this, _cam02, true, "_cam02");
      startRoutine(ShowMsg("Swipe Up to give parcel ", kMsgDelay));
      return;
    case 2:
      RaiseHandForward();
      ops::setShown(*this, foodBox, v->value() <= kParcelHandOver, "foodBox");
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      finished_ = true;
      ops::startLevelClear(*this);
      startRoutine(ShowMsg("Mission Accomplished... ", 0.0f));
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
