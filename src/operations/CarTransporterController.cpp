#include "operations/CarTransporterController.h"

#include "game/Shown.h"
#include "operations/OperationSupport.h"

namespace lh {

using C = CarTransporterController;

void CarTransporterController::start() {
  _step = 1;
  // The ramp comes first, so this scene opens on the vertical slider.
  ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
  startRoutine(ShowMsg("Swipe Down to lay railings ", kMsgDelay));
}

Routine CarTransporterController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void CarTransporterController::LifterOpen() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _anim, "_anim", "LifterOpen");
}
void CarTransporterController::UnloadCar01() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _anim, "_anim", "UnloadCar01");
}
void CarTransporterController::LifterClose() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _anim, "_anim", "LifterClose");
}
void CarTransporterController::UnloadCar02() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _anim, "_anim", "UnloadCar02");
}

// When a step ends: slider visibility, play, prime, advance, rewind, cameras,
// message. The rewind calls this handler again, which the advanced step shrugs off.
void CarTransporterController::ManageSlider() {
  const ops::Sliders s = ops::sliders(*this, horizontalSlider, verticalSlider);
  if (!s || finished_) return;

  switch (_step) {
    case 1:
      LifterOpen();
      if (s.vertical->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, true, verticalSlider, false);
      ops::play(*this, _anim, "_anim", "UnloadCar01");
      UnloadCar01();
      _step = 2;
      s.vertical->setValue(0.0f);
      ops::blendHardOut(*this);
      setShown(*this, _cam02, true, "_cam02");
      startRoutine(ShowMsg("Swipe Left to unload car ", kMsgDelay));
      return;
    case 2:
      UnloadCar01();
      if (s.horizontal->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
      ops::play(*this, _anim, "_anim", "LifterClose");
      LifterClose();
      _step = 3;
      s.horizontal->setValue(0.0f);
      ops::switchCamera(*this, _cam02, "_cam02", _cam03, "_cam03");
      startRoutine(ShowMsg("Swipe Down lay railings ", kMsgDelay));
      return;
    case 3:
      LifterClose();
      if (s.vertical->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, true, verticalSlider, false);
      ops::play(*this, _anim, "_anim", "UnloadCar02");
      UnloadCar02();
      _step = 4;
      ops::switchCamera(*this, _cam03, "_cam03", _cam04, "_cam04");
      startRoutine(ShowMsg("Swipe Left to unload car ", kMsgDelay));
      return;
    case 4:
      UnloadCar02();
      if (s.horizontal->value() != 1.0f) return;
      finished_ = true;
      ops::finishSwipes(*this, horizontalSlider, verticalSlider, "Mission Accomplished... ");
      return;
    default:
      return;
  }
}

void CarTransporterController::reflect(TypeBuilder<CarTransporterController>& t) {
  t.field("horizontalSlider", &C::horizontalSlider)
      .field("verticalSlider", &C::verticalSlider)
      .field("_anim", &C::_anim)
      .field("_cam01", &C::_cam01)
      .field("_cam02", &C::_cam02)
      .field("_cam03", &C::_cam03)
      .field("_cam04", &C::_cam04)
      .field("_step", &C::_step)
      .op("ManageSlider", &C::ManageSlider)
      .op("LifterOpen", &C::LifterOpen)
      .op("UnloadCar01", &C::UnloadCar01)
      .op("LifterClose", &C::LifterClose)
      .op("UnloadCar02", &C::UnloadCar02);
}

}  // namespace lh
