#include "operations/CargoController.h"

#include "game/Shown.h"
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

void CargoController::DriveToContainer() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _cargoAnim, "_cargoAnim", "DriveToContainer");
}
void CargoController::AttachContainer() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _cargoAnim, "_cargoAnim", "AttachContainer");
}
void CargoController::DriveAwayContainer() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _cargoAnim, "_cargoAnim", "DriveAwayContainer");
}
void CargoController::DropContainer() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _cargoAnim, "_cargoAnim", "DropContainer");
}
void CargoController::LiftContainer() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _cargoAnim, "_cargoAnim", "LiftContainer");
}

void CargoController::ManageUnloadContainer() {
  const ops::Sliders s = ops::sliders(*this, horizontalSlider, verticalSlider);
  if (!s || finished_) return;

  switch (_step) {
    case 1:
      DriveToContainer();
      if (s.horizontal->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
      ops::play(*this, _cargoAnim, "_cargoAnim", "AttachContainer");
      _step = 2;
      ops::blendHardOut(*this);
      setShown(*this, _vitualCam_02, true, "_vitualCam_02");
      startRoutine(ShowMsg("Swipe down to lift container ", kAttachMsgDelay));
      return;
    case 2:
      AttachContainer();
      if (s.vertical->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, true, verticalSlider, false);
      // The step moves on before the vertical slider is rewound: the rewind
      // calls this handler again, and it must not drag "AttachContainer" back to 0.
      _step = 3;
      s.vertical->setValue(0.0f);
      setShown(*this, _vitualCam_03, true, "_vitualCam_03");
      ops::play(*this, _cargoAnim, "_cargoAnim", "DriveAwayContainer");
      DriveAwayContainer();
      startRoutine(ShowMsg("Swipe right to dive back the lifter ", kMsgDelay));
      return;
    case 3:
      DriveAwayContainer();
      if (s.horizontal->value() != 0.0f) return;
      ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
      ops::play(*this, _cargoAnim, "_cargoAnim", "DropContainer");
      _step = 4;
      startRoutine(ShowMsg("Swipe down to drop Container ", kMsgDelay));
      return;
    case 4:
      // Rewound after step 2, the vertical slider runs 0 to 1 again here.
      DropContainer();
      if (s.vertical->value() != 1.0f) return;
      finished_ = true;
      ops::finishSwipes(*this, horizontalSlider, verticalSlider, "Mission Accomplished ", true);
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
