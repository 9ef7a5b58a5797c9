#pragma once
// The forklift unloading scene: four slider steps that drive one of four
// forklift operations, chosen by the career level when the panel first opens.
#include <string>

#include "operations/SwipeOperation.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace lh {

class ForkliftController : public SwipeOperation {
  LH_COMPONENT(ForkliftController)

 public:
  // --- settings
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
  // At most one is set at start; it picks the operation the sliders drive.
  bool _vagLevel = false;
  bool _wreckedCarLevel = false;
  bool _UnloadWreckedCarLevel = false;
  bool _woodenBoxesLevel = false;

  static const Table kVegetableBoxes;
  static const Table kLoadWreckedCar;
  static const Table kUnloadWreckedCar;
  static const Table kWoodenBoxes;

  void start() override;

  // Bound to both sliders' value changes.
  void SliderButtonPressed();
  void ManageUnloadVagBoxes();
  void ManageLoadWreckedCar();
  void ManageUnloadWreckedCar();
  void ManageWoodenBoxes();

  static void reflect(TypeBuilder<ForkliftController>& t);

 private:
  struct Operation;
  static Table tableOf(const Operation& op);
  void showForkliftDown();
};

}  // namespace lh
