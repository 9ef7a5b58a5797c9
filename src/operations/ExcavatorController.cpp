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

void ExcavatorController::setParam(const char* parameter, const Handle<Slider>& slider, const char* sliderField) {
  const Slider* s = slider.get();
  if (!s) return ops::missing(*this, sliderField);
  ops::setFloat(*this, _logsAnim, "_logsAnim", parameter, s->value());
}

void ExcavatorController::DriveToTruck() { setParam("DriveToTruck", horizontalSlider, "horizontalSlider"); }
void ExcavatorController::LiftLogs() { setParam("LiftLogs", verticalSlider, "verticalSlider"); }
void ExcavatorController::DriveBackToDropLogs() {
  setParam("DriveBackToDropLogs", horizontalSlider, "horizontalSlider");
}
void ExcavatorController::DropLogs() { setParam("DropLogs", verticalSlider, "verticalSlider"); }

void ExcavatorController::ManageUnloadLogs() {
  const Slider* h = horizontalSlider.get();
  const Slider* v = verticalSlider.get();
  if (!h) return ops::missing(*this, "horizontalSlider");
  if (!v) return ops::missing(*this, "verticalSlider");
  if (finished_) return;

  switch (_step) {
    case 1:
      DriveToTruck();
      if (h->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      // "LiftLogs" is left alone until the vertical slider first moves.
      ops::play(*this, _logsAnim, "_logsAnim", "LiftLogs");
      _step = 2;
      ops::blendHardOut(*this);
      ops::setShown(*this, _cam_01, false, "_cam_01");
      ops::setShown(*this, _cam_02, true, "_cam_02");
      startRoutine(ShowMsg("Swipe Up to lift logs ", kMsgDelay));
      return;
    case 2:
      LiftLogs();
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, true, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      ops::setShown(*this, _cam_02, false, "_cam_02");
      ops::setShown(*this, _cam_03, true, "_cam_03");
      _step = 3;
      ops::play(*this, _logsAnim, "_logsAnim", "DriveBackToDropLogs");
      DriveBackToDropLogs();
      startRoutine(ShowMsg("Swipe Right to drive back Excavator ", kMsgDelay));
      return;
    case 3:
      DriveBackToDropLogs();
      if (h->value() != 0.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      _step = 4;
      ops::play(*this, _logsAnim, "_logsAnim", "DropLogs");
      DropLogs();
      ops::setShown(*this, _cam_03, false, "_cam_03");
      ops::setShown(*this, _cam_04, true, "_cam_04");
      startRoutine(ShowMsg("Swipe Down to drop logs ", kMsgDelay));
      return;
    case 4:
      DropLogs();
      if (v->value() != 0.0f) return;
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
