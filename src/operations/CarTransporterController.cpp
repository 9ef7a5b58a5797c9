#include "operations/CarTransporterController.h"

#include "operations/OperationSupport.h"

namespace lh {

using C = CarTransporterController;

void CarTransporterController::start() {
  _step = 1;
  // The ramp comes first, so this scene opens on the vertical slider.
  ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
  ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
  startRoutine(ShowMsg("Swipe Down to lay railings ", kMsgDelay));
}

Routine CarTransporterController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void CarTransporterController::setParam(const char* parameter, const Handle<Slider>& slider,
                                        const char* sliderField) {
  const Slider* s = slider.get();
  if (!s) return ops::missing(*this, sliderField);
  ops::setFloat(*this, _anim, "_anim", parameter, s->value());
}

void CarTransporterController::LifterOpen() { setParam("LifterOpen", verticalSlider, "verticalSlider"); }
void CarTransporterController::UnloadCar01() { setParam("UnloadCar01", horizontalSlider, "horizontalSlider"); }
void CarTransporterController::LifterClose() { setParam("LifterClose", verticalSlider, "verticalSlider"); }
void CarTransporterController::UnloadCar02() { setParam("UnloadCar02", horizontalSlider, "horizontalSlider"); }

// When a step ends: slider visibility, play, prime, advance, rewind, cameras,
// message. The rewind calls this handler again, which the advanced step shrugs off.
void CarTransporterController::ManageSlider() {
  Slider* h = horizontalSlider.get();
  Slider* v = verticalSlider.get();
  if (!h) return ops::missing(*this, "horizontalSlider");
  if (!v) return ops::missing(*this, "verticalSlider");
  if (finished_) return;

  switch (_step) {
    case 1:
      LifterOpen();
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, true, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      ops::play(*this, _anim, "_anim", "UnloadCar01");
      UnloadCar01();
      _step = 2;
      v->setValue(0.0f);
      ops::blendHardOut(*this);
      ops::setShown(*this, _cam02, true, "_cam02");
      startRoutine(ShowMsg("Swipe Left to unload car ", kMsgDelay));
      return;
    case 2:
      UnloadCar01();
      if (h->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      ops::play(*this, _anim, "_anim", "LifterClose");
      LifterClose();
      _step = 3;
      h->setValue(0.0f);
      ops::setShown(*this, _cam02, false, "_cam02");
      ops::setShown(*this, _cam03, true, "_cam03");
      startRoutine(ShowMsg("Swipe Down lay railings ", kMsgDelay));
      return;
    case 3:
      LifterClose();
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, true, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      ops::play(*this, _anim, "_anim", "UnloadCar02");
      UnloadCar02();
      _step = 4;
      ops::setShown(*this, _cam03, false, "_cam03");
      ops::setShown(*this, _cam04, true, "_cam04");
      startRoutine(ShowMsg("Swipe Left to unload car ", kMsgDelay));
      return;
    case 4:
      UnloadCar02();
      if (h->value() != 1.0f) return;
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
