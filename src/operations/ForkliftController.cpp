/*
 * Builds four swipe tables from short descriptions and drives one of them. tableOf expands each
 * Operation into four steps when the static tables are initialised. start turns the saved career
 * level into one flag, and SliderButtonPressed follows that flag to the method that passes the
 * matching table to swipe. On a level without a forklift operation, start sets no flag and begins
 * no table.
 */
#include "operations/ForkliftController.h"

#include <array>

#include "game/SaveKeys.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"

namespace lh {

using F = ForkliftController;
using Axis = SwipeOperation::Axis;

// The four operations share one shape: drive in (horizontal to 1), lift
// (vertical to 1), back off (horizontal to 0), lower (vertical to 0), each
// step's end playing the state the next one scrubs and handing over to the
// next camera of the operation's set. They differ only in these names and two switches.
struct ForkliftController::Operation {
  Setting<Handle<Animator>> anim;
  // Entry i is scrubbed by step i + 1 and, from the second entry on, is also the state played as
  // the step before it ends.
  std::array<const char*, 4> params;
  // Four views need three switches: the end of step 1 goes from entry 0 to entry 1, the end of
  // step 3 from entry 2 to entry 3.
  std::array<Setting<Handle<GameObject>>, 4> cams;
  // Shown as steps 1 to 3 end.
  std::array<const char*, 3> messages;
  // Whether step 2's parameter follows its slider at once when step 1 ends.
  bool primesStep2;
  bool shakesAtEnd;
};

// For kLoadWreckedCar, step 1 scrubs DriveForklift to 1, then plays LoadWreckedCar, changes from
// _cam_01_Wrecked to _cam_02_Wrecked and shows the lift message; step 4 scrubs UnloadWreckedCar
// down to 0 and hands over to nothing.
SwipeOperation::Table ForkliftController::tableOf(const Operation& op) {
  constexpr std::array<Axis, 4> sliders{Axis::Horizontal, Axis::Vertical, Axis::Horizontal, Axis::Vertical};
  constexpr std::array<float, 4> ends{1.0f, 1.0f, 0.0f, 0.0f};
  Table table{.opening = "Swipe Left to drive forklift ",
              .closing = "Mission Accomplished... ",
              .shakesAtEnd = op.shakesAtEnd};
  for (std::size_t i = 0; i < 4; ++i) {
    Step step{.slider = sliders[i], .end = ends[i], .scrubs = {{op.anim, op.params[i]}}};
    // The last step has no successor, and reading entry i + 1 for it would run past the end of the
    // arrays.
    if (i < 3) {
      step.plays = op.params[i + 1];
      // Steps 2 and 3 prime their successor in every operation; only step 1 asks the description,
      // and kVegetableBoxes is the one that says no.
      step.primesNext = i > 0 || op.primesStep2;
      step.cameraOff = op.cams[i];
      step.cameraOn = op.cams[i + 1];
      step.message = op.messages[i];
    }
    // Index 2 is the third step, so the icon changes before the final downward swipe.
    if (i == 2) step.atEnd = &F::showForkliftDown;
    table.steps.push_back(std::move(step));
  }
  return table;
}

// The two closing values are primesStep2 and then shakesAtEnd. Both are positional bools, so
// reordering those fields in the struct would swap their meaning without a compile error.
const SwipeOperation::Table F::kVegetableBoxes = tableOf({
    {LH_FIELD(F, _vagAnim)},
    {"UnloadVagetableBoxes", "LoadBox", "DriveToUnload", "DropBox"},
    {{{LH_FIELD(F, _cam_01)}, {LH_FIELD(F, _cam_02)}, {LH_FIELD(F, _cam_03)}, {LH_FIELD(F, _cam_04)}}},
    {"Swipe Up to lift Wooden box ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the forklift "},
    false,
    false});

const SwipeOperation::Table F::kLoadWreckedCar = tableOf({
    {LH_FIELD(F, _wreckedAnim)},
    {"DriveForklift", "LoadWreckedCar", "DriveForkliftToTruck", "UnloadWreckedCar"},
    {{{LH_FIELD(F, _cam_01_Wrecked)}, {LH_FIELD(F, _cam_02_Wrecked)}, {LH_FIELD(F, _cam_03_Wrecked)},
      {LH_FIELD(F, _cam_04_Wrecked)}}},
    {"Swipe Up to lift Wreckage ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the wreckage "},
    true,
    true});

const SwipeOperation::Table F::kUnloadWreckedCar = tableOf({
    {LH_FIELD(F, _unloadWreckedAnim)},
    {"DriveForkliftToUnload", "LiftWreckedCar", "DriveForkliftToParkingLot", "DropWreckedCar"},
    {{{LH_FIELD(F, _cam_01_UnloadWrecked)}, {LH_FIELD(F, _cam_02_UnloadWrecked)},
      {LH_FIELD(F, _cam_03_UnloadWrecked)}, {LH_FIELD(F, _cam_04_UnloadWrecked)}}},
    {"Swipe Up to lift wreckage ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the wreckage "},
    true,
    true});

// Primes step 2 like the two wrecked-car operations, but ends without their shake.
const SwipeOperation::Table F::kWoodenBoxes = tableOf({
    {LH_FIELD(F, _woodenAnim)},
    {"DriveWoodenForklift", "UpliftWoodenBox", "ReverseForklift", "DropWoodenBox"},
    {{{LH_FIELD(F, _cam_01_woodenBoxes)}, {LH_FIELD(F, _cam_02_woodenBoxes)}, {LH_FIELD(F, _cam_03_woodenBoxes)},
      {LH_FIELD(F, _cam_04_woodenBoxes)}}},
    {"Swipe Up to lift box ", "Swipe Right to drive back forklift ", "Swipe Down to drop forklift "},
    true,
    false});

void ForkliftController::start() {
  // Read once here, so a later change of the saved level does not switch the operation under the
  // player.
  const int careerLevel = engine().save().get(keys::CareerLevel);
  _step = 1;
  switch (careerLevel) {
    case 5: _vagLevel = true; break;
    case 7: _wreckedCarLevel = true; break;
    case 8: _UnloadWreckedCarLevel = true; break;
    case 14: _woodenBoxesLevel = true; break;
    default: return;  // not a forklift level: the sliders stay inert
  }
  // tableOf writes one fixed opening into each table. An operation given its own opening would
  // have to begin its own table here; the swipes use the flagged table either way.
  begin(kVegetableBoxes);  // the four share their opening message
}

// If several flags were set, the first in this order would win; with none set, a slider change
// does nothing.
void ForkliftController::SliderButtonPressed() {
  if (_vagLevel) ManageUnloadVagBoxes();
  else if (_wreckedCarLevel) ManageLoadWreckedCar();
  else if (_UnloadWreckedCarLevel) ManageUnloadWreckedCar();
  else if (_woodenBoxesLevel) ManageWoodenBoxes();
}

void ForkliftController::ManageUnloadVagBoxes() { swipe(kVegetableBoxes); }
void ForkliftController::ManageLoadWreckedCar() { swipe(kLoadWreckedCar); }
void ForkliftController::ManageUnloadWreckedCar() { swipe(kUnloadWreckedCar); }
void ForkliftController::ManageWoodenBoxes() { swipe(kWoodenBoxes); }

void ForkliftController::showForkliftDown() {
  if (Image* icon = _verticalIcon.get()) icon->sprite = _forkliftDown;
  else ops::missing(*this, "_verticalIcon");
}

void ForkliftController::reflect(TypeBuilder<ForkliftController>& t) {
  // reflect is static and cannot know which level will be played, so it passes all four tables.
  reflectSwipes(t, {&kVegetableBoxes, &kLoadWreckedCar, &kUnloadWreckedCar, &kWoodenBoxes});
  t.field(LH_FIELD(F, _vagAnim))
      .field(LH_FIELD(F, _wreckedAnim))
      .field(LH_FIELD(F, _unloadWreckedAnim))
      .field(LH_FIELD(F, _woodenAnim))
      .field(LH_FIELD(F, _cam_01))
      .field(LH_FIELD(F, _cam_02))
      .field(LH_FIELD(F, _cam_03))
      .field(LH_FIELD(F, _cam_04))
      .field(LH_FIELD(F, _cam_01_Wrecked))
      .field(LH_FIELD(F, _cam_02_Wrecked))
      .field(LH_FIELD(F, _cam_03_Wrecked))
      .field(LH_FIELD(F, _cam_04_Wrecked))
      .field(LH_FIELD(F, _cam_01_UnloadWrecked))
      .field(LH_FIELD(F, _cam_02_UnloadWrecked))
      .field(LH_FIELD(F, _cam_03_UnloadWrecked))
      .field(LH_FIELD(F, _cam_04_UnloadWrecked))
      .field(LH_FIELD(F, _cam_01_woodenBoxes))
      .field(LH_FIELD(F, _cam_02_woodenBoxes))
      .field(LH_FIELD(F, _cam_03_woodenBoxes))
      .field(LH_FIELD(F, _cam_04_woodenBoxes))
      .field(LH_FIELD(F, _verticalIcon))
      .field(LH_FIELD(F, _forkliftDown))
      .field(LH_FIELD(F, _vagLevel))
      .field(LH_FIELD(F, _wreckedCarLevel))
      .field(LH_FIELD(F, _UnloadWreckedCarLevel))
      .field(LH_FIELD(F, _woodenBoxesLevel))
      .op(LH_OP(F, SliderButtonPressed))
      .op(LH_OP(F, ManageUnloadVagBoxes))
      .op(LH_OP(F, ManageLoadWreckedCar))
      .op(LH_OP(F, ManageUnloadWreckedCar))
      .op(LH_OP(F, ManageWoodenBoxes));
}

}  // namespace lh
