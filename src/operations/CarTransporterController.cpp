/*
 * Runs the unloading of two cars as a table of four swipes, alternating between the vertical and
 * the horizontal slider. start shows the first slider and begins the table, and each later slider
 * change is handed to the shared swipe code along with that same table.
 */
#include "operations/CarTransporterController.h"

#include "operations/OperationSupport.h"

namespace lh {

using C = CarTransporterController;
using Axis = SwipeOperation::Axis;

namespace {
// Names a field, not an animator object, so the one static table can serve whichever controller
// runs it.
constexpr SwipeOperation::Setting<Handle<Animator>> transporter{LH_FIELD(C, _anim)};
}  // namespace

// Each step plays the state that the next one scrubs, so a renamed state must change in both
// places. The first two steps rewind their sliders because steps three and four use them again
// from 0; after those no step follows that would need it.
const SwipeOperation::Table C::kUnloadCars{
    .opening = "Swipe Down to lay railings ",
    .steps = {
        {.slider = Axis::Vertical, .end = 1.0f, .scrubs = {{transporter, "LifterOpen"}}, .plays = "UnloadCar01",
         .primesNext = true, .rewinds = true, .cameraOn = {LH_FIELD(C, _cam02)},
         .message = "Swipe Left to unload car "},
        {.slider = Axis::Horizontal, .end = 1.0f, .scrubs = {{transporter, "UnloadCar01"}}, .plays = "LifterClose",
         .primesNext = true, .rewinds = true, .cameraOff = {LH_FIELD(C, _cam02)}, .cameraOn = {LH_FIELD(C, _cam03)},
         .message = "Swipe Down lay railings "},
        {.slider = Axis::Vertical, .end = 1.0f, .scrubs = {{transporter, "LifterClose"}}, .plays = "UnloadCar02",
         .primesNext = true, .cameraOff = {LH_FIELD(C, _cam03)}, .cameraOn = {LH_FIELD(C, _cam04)},
         .message = "Swipe Left to unload car "},
        {.slider = Axis::Horizontal, .end = 1.0f, .scrubs = {{transporter, "UnloadCar02"}}},
    },
    .closing = "Mission Accomplished... "};

void CarTransporterController::start() {
  // The ramp comes first, so this scene opens on the vertical slider.
  ops::showSliders(*this, horizontalSlider, false, verticalSlider, true);
  begin(kUnloadCars);
}

void CarTransporterController::ManageSlider() { swipe(kUnloadCars); }

void CarTransporterController::reflect(TypeBuilder<CarTransporterController>& t) {
  reflectSwipes(t, {&kUnloadCars});
  t.field(LH_FIELD(C, _anim))
      .field(LH_FIELD(C, _cam01))
      .field(LH_FIELD(C, _cam02))
      .field(LH_FIELD(C, _cam03))
      .field(LH_FIELD(C, _cam04))
      .op(LH_OP(C, ManageSlider));
}

}  // namespace lh
