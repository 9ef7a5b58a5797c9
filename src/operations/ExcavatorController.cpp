#include "operations/ExcavatorController.h"

#include "operations/OperationSupport.h"

namespace lh {

using E = ExcavatorController;

void ExcavatorController::start() {
  _step = 1;
  startRoutine(ShowMsg("Swipe Left to drive Excavator ", kMsgDelay));
}

Routine ExcavatorController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void ExcavatorController::DriveToTruck() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _logsAnim, "_logsAnim", "DriveToTruck");
}
void ExcavatorController::LiftLogs() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _logsAnim, "_logsAnim", "LiftLogs");
}
void ExcavatorController::DriveBackToDropLogs() {
  ops::sliderToFloat(*this, horizontalSlider, "horizontalSlider", _logsAnim, "_logsAnim", "DriveBackToDropLogs");
}
void ExcavatorController::DropLogs() {
  ops::sliderToFloat(*this, verticalSlider, "verticalSlider", _logsAnim, "_logsAnim", "DropLogs");
}

void ExcavatorController::ManageUnloadLogs() {
  const ops::Sliders s = ops::sliders(*this, horizontalSlider, verticalSlider);
  if (!s || finished_) return;

  switch (_step) {
    case 1:
      DriveToTruck();
      if (s.horizontal->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
      // "LiftLogs" is left alone until the vertical slider first moves.
      ops::play(*this, _logsAnim, "_logsAnim", "LiftLogs");
      _step = 2;
      ops::blendHardOut(*this);
      ops::switchCamera(*this, _cam_01, "_cam_01", _cam_02, "_cam_02");
      startRoutine(ShowMsg("Swipe Up to lift logs ", kMsgDelay));
      return;
    case 2:
      LiftLogs();
      if (s.vertical->value() != 1.0f) return;
      ops::showSliders(*this, horizontalSlider, true, verticalSlider, false);
      ops::switchCamera(*this, _cam_02, "_cam_02", _cam_03, "_cam_03");
      _step = 3;
      ops::play(*this, _logsAnim, "_logsAnim", "DriveBackToDropLogs");
      DriveBackToDropLogs();
      startRoutine(ShowMsg("Swipe Right to drive back Excavator ", kMsgDelay));
      return;
    case 3:
      DriveBackToDropLogs();
      if (s.horizontal->value() != 0.0f) return;
      ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
      _step = 4;
      ops::play(*this, _logsAnim, "_logsAnim", "DropLogs");
      DropLogs();
      ops::switchCamera(*this, _cam_03, "_cam_03", _cam_04, "_cam_04");
      startRoutine(ShowMsg("Swipe Down to drop logs ", kMsgDelay));
      return;
    case 4:
      DropLogs();
      if (s.vertical->value() != 0.0f) return;
      finished_ = true;
      ops::finishSwipes(*this, horizontalSlider, verticalSlider, "Mission Accomplished... ");
      return;
    default:
      return;
  }
}

void ExcavatorController::reflect(TypeBuilder<ExcavatorController>& t) {
  t.field("horizontalSlider", &E::horizontalSlider)
      .field("verticalSlider", &E::verticalSlider)
      .field("_logsAnim", &E::_logsAnim)
      .field("_cam_01", &E::_cam_01)
      .field("_cam_02", &E::_cam_02)
      .field("_cam_03", &E::_cam_03)
      .field("_cam_04", &E::_cam_04)
      .field("_step", &E::_step)
      .op("ManageUnloadLogs", &E::ManageUnloadLogs)
      .op("DriveToTruck", &E::DriveToTruck)
      .op("LiftLogs", &E::LiftLogs)
      .op("DriveBackToDropLogs", &E::DriveBackToDropLogs)
      .op("DropLogs", &E::DropLogs);
}

}  // namespace lh
