#include "operations/CargoController.h"

#include "operations/OperationSupport.h"

namespace lh {

using C = CargoController;

void CargoController::start() {
  _step = 1;
  startRoutine(ShowMsg("Swipe Left to drive lifter ", kMsgDelay));
}

Routine CargoController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void CargoController::setParam(const char* parameter, const Handle<Slider>& slider, const char* sliderField) {
  const Slider* s = slider.get();
  if (!s) return ops::missing(*this, sliderField);
  ops::setFloat(*this, _cargoAnim, "_cargoAnim", parameter, s->value());
}

void CargoController::DriveToContainer() { setParam("DriveToContainer", horizontalSlider, "horizontalSlider"); }
void CargoController::AttachContainer() { setParam("AttachContainer", verticalSlider, "verticalSlider"); }
void CargoController::DriveAwayContainer() { setParam("DriveAwayContainer", horizontalSlider, "horizontalSlider"); }
void CargoController::DropContainer() { setParam("DropContainer", verticalSlider, "verticalSlider"); }
void CargoController::LiftContainer() { setParam("LiftContainer", verticalSlider, "verticalSlider"); }

void CargoController::ManageUnloadContainer() {
  Slider* h = horizontalSlider.get();
  Slider* v = verticalSlider.get();
  if (!h) return ops::missing(*this, "horizontalSlider");
  if (!v) return ops::missing(*this, "verticalSlider");
  if (finished_) return;

  switch (_step) {
    case 1:
      DriveToContainer();
      if (h->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      ops::play(*this, _cargoAnim, "_cargoAnim", "AttachContainer");
      _step = 2;
      ops::blendHardOut(*this);
      ops::setShown(*this, _vitualCam_02, true, "_vitualCam_02");
      startRoutine(ShowMsg("Swipe down to lift container ", kAttachMsgDelay));
      return;
    case 2:
      AttachContainer();
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, true, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      // The step moves on before the vertical slider is rewound: the rewind
      // calls this handler again, and it must not drag "AttachContainer" back to 0.
      _step = 3;
      v->setValue(0.0f);
      ops::setShown(*this, _vitualCam_03, true, "_vitualCam_03");
      ops::play(*this, _cargoAnim, "_cargoAnim", "DriveAwayContainer");
      DriveAwayContainer();
      startRoutine(ShowMsg("Swipe right to dive back the lifter ", kMsgDelay));
      return;
    case 3:
      DriveAwayContainer();
      if (h->value() != 0.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      ops::play(*this, _cargoAnim, "_cargoAnim", "DropContainer");
      _step = 4;
      startRoutine(ShowMsg("Swipe down to drop Container ", kMsgDelay));
      return;
    case 4:
      // Rewound after step 2, the vertical slider runs 0 to 1 again here.
      DropContainer();
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      finished_ = true;
      ops::screenShake(*this);
      ops::startLevelClear(*this);
      startRoutine(ShowMsg("Mission Accomplished ", 0.0f));
      return;
    default:
      return;
  }
}

void CargoController::reflect(TypeBuilder<CargoController>& t) {
  t.field("horizontalSlider", &C::horizontalSlider)
      .field("verticalSlider", &C::verticalSlider)
      .field("_cargoAnim", &C::_cargoAnim)
      .field("_vitualCam_01", &C::_vitualCam_01)
      .field("_vitualCam_02", &C::_vitualCam_02)
      .field("_vitualCam_03", &C::_vitualCam_03)
      .field("_step", &C::_step)
      .op("ManageUnloadContainer", &C::ManageUnloadContainer)
      .op("DriveToContainer", &C::DriveToContainer)
      .op("AttachContainer", &C::AttachContainer)
      .op("DriveAwayContainer", &C::DriveAwayContainer)
      .op("DropContainer", &C::DropContainer)
      .op("LiftContainer", &C::LiftContainer);
}

}  // namespace lh
