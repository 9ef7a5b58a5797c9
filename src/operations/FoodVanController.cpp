/*
 * Plays a two-step swipe scene described by a table: a horizontal swipe drives two animations
 * together, then a vertical one raises the cook's hand. start sets up the sliders and camera and
 * begins the table, after which ManageSlider passes each call to swipe with the same table.
 */
#include "operations/FoodVanController.h"

#include "game/Shown.h"
#include "operations/OperationSupport.h"

namespace lh {

using V = FoodVanController;
using Axis = SwipeOperation::Axis;

const SwipeOperation::Table V::kHandOverParcel{
    .opening = "Swipe Left to drive the civilian ",
    .steps = {
        {.slider = Axis::Horizontal, .end = 1.0f,
         .scrubs = {{LH_FIELD(V, _anim), "DriveCustomer"}, {LH_FIELD(V, civilianAnim), "Walking"}},
         .cameraOff = {LH_FIELD(V, _cam01)}, .cameraOn = {LH_FIELD(V, _cam02)},
         .message = "Swipe Up to give parcel "},
        {.slider = Axis::Vertical, .end = 1.0f, .scrubs = {{LH_FIELD(V, cookAnim), "RaiseHandForward"}},
         .whileScrubbing = &V::parcelFollowsHand},
    },
    .closing = "Mission Accomplished... "};

void FoodVanController::start() {
  ops::showSliders(*this, horizontalSlider, true, verticalSlider, false);
  ops::switchCamera(*this, LH_NAMED(_cam02), LH_NAMED(_cam01));
  begin(kHandOverParcel);
}

void FoodVanController::ManageSlider() { swipe(kHandOverParcel); }

void FoodVanController::parcelFollowsHand() {
  // The test uses the slider's present value, so the box is shown up to and including 0.5, hidden
  // at 0.51, and shown again if the slider goes back.
  if (const Slider* s = verticalSlider.get()) setShown(*this, foodBox, s->value() <= kParcelHandOver, "foodBox");
}

void FoodVanController::reflect(TypeBuilder<FoodVanController>& t) {
  reflectSwipes(t, {&kHandOverParcel});
  t.field(LH_FIELD(V, _anim))
      .field(LH_FIELD(V, civilianAnim))
      .field(LH_FIELD(V, cookAnim))
      .field(LH_FIELD(V, _cam01))
      .field(LH_FIELD(V, _cam02))
      .field(LH_FIELD(V, foodBox))
      .op(LH_OP(V, ManageSlider));
}

}  // namespace lh
