#pragma once
// The forklift unloading scene: four slider steps that drive one of four
// forklift operations, chosen by the career level when the panel first opens.
#include <array>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace lh {

class ForkliftController : public Behaviour {
  LH_COMPONENT(ForkliftController)

 public:
  // --- settings
  Handle<Slider> horizontalSlider;
  Handle<Slider> verticalSlider;
  Handle<Animator> _vagAnim;
  Handle<Animator> _wreckedAnim;
  Handle<Animator> _unloadWreckedAnim;
  Handle<Animator> _woodenAnim;
  Handle<GameObject> _cam_01, _cam_02, _cam_03, _cam_04;
  Handle<GameObject> _cam_01_Wrecked, _cam_02_Wrecked, _cam_03_Wrecked, _cam_04_Wrecked;
  Handle<GameObject> _cam_01_UnloadWrecked, _cam_02_UnloadWrecked, _cam_03_UnloadWrecked, _cam_04_UnloadWrecked;
  Handle<GameObject> _cam_01_woodenBoxes, _cam_02_woodenBoxes, _cam_03_woodenBoxes, _cam_04_woodenBoxes;
  // The image on the vertical slider and the sprite it shows for the final lowering.
  Handle<Image> _verticalIcon;
  std::string _forkliftDown;

  // --- state
  int _step = 0;
  // At most one is set at start; it picks the operation the sliders drive.
  bool _vagLevel = false;
  bool _wreckedCarLevel = false;
  bool _UnloadWreckedCarLevel = false;
  bool _woodenBoxesLevel = false;

  static constexpr float kMsgDelay = 0.5f;

  void start() override;

  // Bound to both sliders' value changes.
  void SliderButtonPressed();
  void ManageUnloadVagBoxes();
  void ManageLoadWreckedCar();
  void ManageUnloadWreckedCar();
  void ManageWoodenBoxes();

  // One setter per animation parameter, each from the slider of its step.
  void UnloadVagetableBoxes();
  void LoadBox();
  void DriveToUnload();
  void DropBox();
  void DriveForklift();
  void LoadWreckedCar();
  void DriveForkliftToTruck();
  void UnloadWreckedCar();
  void DriveForkliftToUnload();
  void LiftWreckedCar();
  void DriveForkliftToParkingLot();
  void DropWreckedCar();
  void DriveWoodenForklift();
  void UpliftWoodenBox();
  void ReverseForklift();
  void DropWoodenBox();

  Routine ShowMsg(std::string msg, float delay);

  // The four operations differ only in these names and two switches.
  struct Operation {
    Handle<Animator> ForkliftController::*anim;
    const char* animField;
    // The parameter each step scrubs; steps 1 and 3 on the horizontal slider, 2 and 4 on the vertical.
    std::array<const char*, 4> params;
    // The state played as steps 1 to 3 end.
    std::array<const char*, 3> plays;
    // Whether step 2's parameter follows its slider at once when step 1 ends.
    bool primeStep2;
    std::array<Handle<GameObject> ForkliftController::*, 4> cams;
    std::array<const char*, 4> camFields;
    // Shown as steps 1 to 3 end.
    std::array<const char*, 3> messages;
    bool shakeAtEnd;
  };
  static const Operation kVegetableBoxes;
  static const Operation kLoadWreckedCar;
  static const Operation kUnloadWreckedCar;
  static const Operation kWoodenBoxes;

  static void reflect(TypeBuilder<ForkliftController>& t);

 private:
  void runStep(const Operation& op);
  void setParam(const Operation& op, int index);
  void setCam(const Operation& op, int index, bool on);
  // The level clear starts once, even if a hidden slider is moved by code afterwards.
  bool finished_ = false;
};

}  // namespace lh
