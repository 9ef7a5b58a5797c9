/*
 * Unloads logs in four swipes, all driving one animator through the shared swipe code. start
 * begins the table and ManageUnloadLogs feeds it the slider changes.
 */
#include "operations/ExcavatorController.h"

namespace lh {

using E = ExcavatorController;
using Axis = SwipeOperation::Axis;

namespace {
constexpr SwipeOperation::Setting<Handle<Animator>> logs{LH_FIELD(E, _logsAnim)};
}  // namespace

// No step rewinds, because each slider goes out and comes back: horizontal ends at 1 in step one
// and at 0 in step three, vertical likewise in steps two and four. The last two states are
// therefore scrubbed from 1 down to 0. The first three steps each switch off the camera that was
// on before turning on the next, and the fourth keeps the last view.
const SwipeOperation::Table E::kUnloadLogs{
    .opening = "Swipe Left to drive Excavator ",
    .steps = {
        // "LiftLogs" is left alone until the vertical slider first moves.
        {.slider = Axis::Horizontal, .end = 1.0f, .scrubs = {{logs, "DriveToTruck"}},
         .plays = "LiftLogs", .cameraOff = {LH_FIELD(E, _cam_01)}, .cameraOn = {LH_FIELD(E, _cam_02)},
         .message = "Swipe Up to lift logs "},
        {.slider = Axis::Vertical, .end = 1.0f, .scrubs = {{logs, "LiftLogs"}},
         .plays = "DriveBackToDropLogs", .primesNext = true, .cameraOff = {LH_FIELD(E, _cam_02)},
         .cameraOn = {LH_FIELD(E, _cam_03)}, .message = "Swipe Right to drive back Excavator "},
        {.slider = Axis::Horizontal, .end = 0.0f, .scrubs = {{logs, "DriveBackToDropLogs"}},
         .plays = "DropLogs", .primesNext = true, .cameraOff = {LH_FIELD(E, _cam_03)},
         .cameraOn = {LH_FIELD(E, _cam_04)}, .message = "Swipe Down to drop logs "},
        {.slider = Axis::Vertical, .end = 0.0f, .scrubs = {{logs, "DropLogs"}}},
    },
    .closing = "Mission Accomplished... "};

void ExcavatorController::start() { begin(kUnloadLogs); }

void ExcavatorController::ManageUnloadLogs() { swipe(kUnloadLogs); }

void ExcavatorController::reflect(TypeBuilder<ExcavatorController>& t) {
  reflectSwipes(t, {&kUnloadLogs});
  t.field(LH_FIELD(E, _logsAnim))
      .field(LH_FIELD(E, _cam_01))
      .field(LH_FIELD(E, _cam_02))
      .field(LH_FIELD(E, _cam_03))
      .field(LH_FIELD(E, _cam_04))
      .op(LH_OP(E, ManageUnloadLogs));
}

}  // namespace lh
