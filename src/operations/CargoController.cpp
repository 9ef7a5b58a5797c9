/*
 * Moves a container off a truck in four swipes described by one table, which start begins and
 * ManageUnloadContainer advances on slider changes. LiftContainer stands apart: it passes a slider
 * value to the animator without touching the table's progress.
 */
#include "operations/CargoController.h"

#include "operations/OperationSupport.h"

namespace lh {

using C = CargoController;
using Axis = SwipeOperation::Axis;

namespace {
constexpr SwipeOperation::Setting<Handle<Animator>> lifter{LH_FIELD(C, _cargoAnim)};
}  // namespace

// The horizontal slider ends step one at 1 and is swiped back to 0 in step three, so it needs no
// rewind. Each step plays the state that the next one scrubs, and those names must stay paired.
// Step three switches no camera, so the view from step two stays on to the end.
const SwipeOperation::Table C::kUnloadContainer{
    .opening = "Swipe Left to drive lifter ",
    .steps = {
        {.slider = Axis::Horizontal, .end = 1.0f, .scrubs = {{lifter, "DriveToContainer"}},
         .plays = "AttachContainer", .cameraOn = {LH_FIELD(C, _vitualCam_02)},
         .message = "Swipe down to lift container ", .messageDelay = kAttachMsgDelay},
        // The vertical slider is rewound here, so step 4 runs it 0 to 1 again.
        {.slider = Axis::Vertical, .end = 1.0f, .scrubs = {{lifter, "AttachContainer"}},
         .plays = "DriveAwayContainer", .primesNext = true, .rewinds = true,
         .cameraOn = {LH_FIELD(C, _vitualCam_03)}, .message = "Swipe right to dive back the lifter "},
        {.slider = Axis::Horizontal, .end = 0.0f, .scrubs = {{lifter, "DriveAwayContainer"}},
         .plays = "DropContainer", .message = "Swipe down to drop Container "},
        {.slider = Axis::Vertical, .end = 1.0f, .scrubs = {{lifter, "DropContainer"}}},
    },
    .closing = "Mission Accomplished ",
    .shakesAtEnd = true};

void CargoController::start() { begin(kUnloadContainer); }

void CargoController::ManageUnloadContainer() { swipe(kUnloadContainer); }

void CargoController::LiftContainer() {
  ops::sliderToFloat(*this, LH_NAMED(verticalSlider), LH_NAMED(_cargoAnim), "LiftContainer");
}

void CargoController::reflect(TypeBuilder<CargoController>& t) {
  reflectSwipes(t, {&kUnloadContainer});
  t.field(LH_FIELD(C, _cargoAnim))
      .field(LH_FIELD(C, _vitualCam_01))
      .field(LH_FIELD(C, _vitualCam_02))
      .field(LH_FIELD(C, _vitualCam_03))
      .op(LH_OP(C, ManageUnloadContainer))
      .op(LH_OP(C, LiftContainer));
}

}  // namespace lh
