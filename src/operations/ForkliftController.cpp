#include "operations/ForkliftController.h"

#include "game/SaveKeys.h"
#include "game/Shown.h"
#include "operations/OperationSupport.h"
#include "platform/Engine.h"

namespace lh {

using F = ForkliftController;

const F::Operation F::kVegetableBoxes{
    &F::_vagAnim,
    "_vagAnim",
    {"UnloadVagetableBoxes", "LoadBox", "DriveToUnload", "DropBox"},
    {"LoadBox", "DriveToUnload", "DropBox"},
    false,
    {&F::_cam_01, &F::_cam_02, &F::_cam_03, &F::_cam_04},
    {"_cam_01", "_cam_02", "_cam_03", "_cam_04"},
    {"Swipe Up to lift Wooden box ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the forklift "},
    false};

const F::Operation F::kLoadWreckedCar{
    &F::_wreckedAnim,
    "_wreckedAnim",
    {"DriveForklift", "LoadWreckedCar", "DriveForkliftToTruck", "UnloadWreckedCar"},
    {"LoadWreckedCar", "DriveForkliftToTruck", "UnloadWreckedCar"},
    true,
    {&F::_cam_01_Wrecked, &F::_cam_02_Wrecked, &F::_cam_03_Wrecked, &F::_cam_04_Wrecked},
    {"_cam_01_Wrecked", "_cam_02_Wrecked", "_cam_03_Wrecked", "_cam_04_Wrecked"},
    {"Swipe Up to lift Wreckage ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the wreckage "},
    true};

const F::Operation F::kUnloadWreckedCar{
    &F::_unloadWreckedAnim,
    "_unloadWreckedAnim",
    {"DriveForkliftToUnload", "LiftWreckedCar", "DriveForkliftToParkingLot", "DropWreckedCar"},
    {"LiftWreckedCar", "DriveForkliftToParkingLot", "DropWreckedCar"},
    true,
    {&F::_cam_01_UnloadWrecked, &F::_cam_02_UnloadWrecked, &F::_cam_03_UnloadWrecked, &F::_cam_04_UnloadWrecked},
    {"_cam_01_UnloadWrecked", "_cam_02_UnloadWrecked", "_cam_03_UnloadWrecked", "_cam_04_UnloadWrecked"},
    {"Swipe Up to lift wreckage ", "Swipe Right to drive back the forklift ", "Swipe Down to drop the wreckage "},
    true};

const F::Operation F::kWoodenBoxes{
    &F::_woodenAnim,
    "_woodenAnim",
    {"DriveWoodenForklift", "UpliftWoodenBox", "ReverseForklift", "DropWoodenBox"},
    {"UpliftWoodenBox", "ReverseForklift", "DropWoodenBox"},
    true,
    {&F::_cam_01_woodenBoxes, &F::_cam_02_woodenBoxes, &F::_cam_03_woodenBoxes, &F::_cam_04_woodenBoxes},
    {"_cam_01_woodenBoxes", "_cam_02_woodenBoxes", "_cam_03_woodenBoxes", "_cam_04_woodenBoxes"},
    {"Swipe Up to lift box ", "Swipe Right to drive back forklift ", "Swipe Down to drop forklift "},
    false};

void ForkliftController::start() {
  const int careerLevel = engine().save().get(keys::CareerLevel);
  _step = 1;
  switch (careerLevel) {
    case 5: _vagLevel = true; break;
    case 7: _wreckedCarLevel = true; break;
    case 8: _UnloadWreckedCarLevel = true; break;
    case 14: _woodenBoxesLevel = true; break;
    default: return;  // not a forklift level: the sliders stay inert
  }
  startRoutine(ShowMsg("Swipe Left to drive forklift ", kMsgDelay));
}

Routine ForkliftController::ShowMsg(std::string msg, float delay) {
  return ops::showMsgAfter(ops::who(*this), std::move(msg), delay);
}

void ForkliftController::SliderButtonPressed() {
  if (_vagLevel) ManageUnloadVagBoxes();
  else if (_wreckedCarLevel) ManageLoadWreckedCar();
  else if (_UnloadWreckedCarLevel) ManageUnloadWreckedCar();
  else if (_woodenBoxesLevel) ManageWoodenBoxes();
}

void ForkliftController::ManageUnloadVagBoxes() { runStep(kVegetableBoxes); }
void ForkliftController::ManageLoadWreckedCar() { runStep(kLoadWreckedCar); }
void ForkliftController::ManageUnloadWreckedCar() { runStep(kUnloadWreckedCar); }
void ForkliftController::ManageWoodenBoxes() { runStep(kWoodenBoxes); }

void ForkliftController::UnloadVagetableBoxes() { setParam(kVegetableBoxes, 0); }
void ForkliftController::LoadBox() { setParam(kVegetableBoxes, 1); }
void ForkliftController::DriveToUnload() { setParam(kVegetableBoxes, 2); }
void ForkliftController::DropBox() { setParam(kVegetableBoxes, 3); }
void ForkliftController::DriveForklift() { setParam(kLoadWreckedCar, 0); }
void ForkliftController::LoadWreckedCar() { setParam(kLoadWreckedCar, 1); }
void ForkliftController::DriveForkliftToTruck() { setParam(kLoadWreckedCar, 2); }
void ForkliftController::UnloadWreckedCar() { setParam(kLoadWreckedCar, 3); }
void ForkliftController::DriveForkliftToUnload() { setParam(kUnloadWreckedCar, 0); }
void ForkliftController::LiftWreckedCar() { setParam(kUnloadWreckedCar, 1); }
void ForkliftController::DriveForkliftToParkingLot() { setParam(kUnloadWreckedCar, 2); }
void ForkliftController::DropWreckedCar() { setParam(kUnloadWreckedCar, 3); }
void ForkliftController::DriveWoodenForklift() { setParam(kWoodenBoxes, 0); }
void ForkliftController::UpliftWoodenBox() { setParam(kWoodenBoxes, 1); }
void ForkliftController::ReverseForklift() { setParam(kWoodenBoxes, 2); }
void ForkliftController::DropWoodenBox() { setParam(kWoodenBoxes, 3); }

void ForkliftController::setParam(const Operation& op, int index) {
  const bool horizontal = index % 2 == 0;
  const Handle<Slider>& slider = horizontal ? horizontalSlider : verticalSlider;
  const Slider* s = slider.get();
  if (!s) return ops::missing(*this, horizontal ? "horizontalSlider" : "verticalSlider");
  ops::setFloat(*this, this->*op.anim, op.animField, op.params[static_cast<std::size_t>(index)], s->value());
}

void ForkliftController::setCam(const Operation& op, int index, bool on) {
  const auto i = static_cast<std::size_t>(index);
  setShown(*this, this->*op.cams[i], on, op.camFields[i]);
}

void ForkliftController::runStep(const Operation& op) {
  const Slider* h = horizontalSlider.get();
  const Slider* v = verticalSlider.get();
  if (!h) return ops::missing(*this, "horizontalSlider");
  if (!v) return ops::missing(*this, "verticalSlider");
  if (finished_) return;
  const Handle<Animator>& anim = this->*op.anim;

  switch (_step) {
    case 1:
      setParam(op, 0);
      if (h->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      ops::play(*this, anim, op.animField, op.plays[0]);
      if (op.primeStep2) setParam(op, 1);
      _step = 2;
      ops::blendHardOut(*this);
      setCam(op, 0, false);
      setCam(op, 1, true);
      startRoutine(ShowMsg(op.messages[0], kMsgDelay));
      return;
    case 2:
      setParam(op, 1);
      if (v->value() != 1.0f) return;
      ops::setSliderShown(*this, horizontalSlider, true, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      setCam(op, 1, false);
      setCam(op, 2, true);
      _step = 3;
      ops::play(*this, anim, op.animField, op.plays[1]);
      setParam(op, 2);
      startRoutine(ShowMsg(op.messages[1], kMsgDelay));
      return;
    case 3:
      setParam(op, 2);
      if (h->value() != 0.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, true, "verticalSlider");
      _step = 4;
      ops::play(*this, anim, op.animField, op.plays[2]);
      setParam(op, 3);
      if (Image* icon = _verticalIcon.get()) icon->sprite = _forkliftDown;
      else ops::missing(*this, "_verticalIcon");
      setCam(op, 2, false);
      setCam(op, 3, true);
      startRoutine(ShowMsg(op.messages[2], kMsgDelay));
      return;
    case 4:
      setParam(op, 3);
      if (v->value() != 0.0f) return;
      ops::setSliderShown(*this, horizontalSlider, false, "horizontalSlider");
      ops::setSliderShown(*this, verticalSlider, false, "verticalSlider");
      finished_ = true;
      if (op.shakeAtEnd) ops::screenShake(*this);
      ops::startLevelClear(*this);
      startRoutine(ShowMsg("Mission Accomplished... ", 0.0f));
      return;
    default:
      return;
  }
}

void ForkliftController::reflect(TypeBuilder<ForkliftController>& t) {
  t.field("horizontalSlider", &F::horizontalSlider)
      .field("verticalSlider", &F::verticalSlider)
      .field("_vagAnim", &F::_vagAnim)
      .field("_wreckedAnim", &F::_wreckedAnim)
      .field("_unloadWreckedAnim", &F::_unloadWreckedAnim)
      .field("_woodenAnim", &F::_woodenAnim);
  for (const Operation* op : {&kVegetableBoxes, &kLoadWreckedCar, &kUnloadWreckedCar, &kWoodenBoxes})
    for (std::size_t i = 0; i < op->cams.size(); ++i) t.field(op->camFields[i], op->cams[i]);
  t.field("_verticalIcon", &F::_verticalIcon)
      .field("_forkliftDown", &F::_forkliftDown)
      .field("_step", &F::_step)
      .field("_vagLevel", &F::_vagLevel)
      .field("_wreckedCarLevel", &F::_wreckedCarLevel)
      .field("_UnloadWreckedCarLevel", &F::_UnloadWreckedCarLevel)
      .field("_woodenBoxesLevel", &F::_woodenBoxesLevel)
      .op("SliderButtonPressed", &F::SliderButtonPressed)
      .op("ManageUnloadVagBoxes", &F::ManageUnloadVagBoxes)
      .op("ManageLoadWreckedCar", &F::ManageLoadWreckedCar)
      .op("ManageUnloadWreckedCar", &F::ManageUnloadWreckedCar)
      .op("ManageWoodenBoxes", &F::ManageWoodenBoxes)
      .op("UnloadVagetableBoxes", &F::UnloadVagetableBoxes)
      .op("LoadBox", &F::LoadBox)
      .op("DriveToUnload", &F::DriveToUnload)
      .op("DropBox", &F::DropBox)
      .op("DriveForklift", &F::DriveForklift)
      .op("LoadWreckedCar", &F::LoadWreckedCar)
      .op("DriveForkliftToTruck", &F::DriveForkliftToTruck)
      .op("UnloadWreckedCar", &F::UnloadWreckedCar)
      .op("DriveForkliftToUnload", &F::DriveForkliftToUnload)
      .op("LiftWreckedCar", &F::LiftWreckedCar)
      .op("DriveForkliftToParkingLot", &F::DriveForkliftToParkingLot)
      .op("DropWreckedCar", &F::DropWreckedCar)
      .op("DriveWoodenForklift", &F::DriveWoodenForklift)
      .op("UpliftWoodenBox", &F::UpliftWoodenBox)
      .op("ReverseForklift", &F::ReverseForklift)
      .op("DropWoodenBox", &F::DropWoodenBox);
}

}  // namespace lh
