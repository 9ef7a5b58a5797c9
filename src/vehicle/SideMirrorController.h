#pragma once
// The left and right side-mirror views, each on its own button. Mirrors cost
// two extra camera renders, so small devices are refused; a mirror the player
// switched on follows onto every newly enabled truck's own mirror camera.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class Image;

class SideMirrorController : public Behaviour {
  LH_COMPONENT(SideMirrorController)

 public:
  // Published when it is created.
  static inline Handle<SideMirrorController> instance;

  // --- settings
  Handle<GameObject> rightMirror;
  Handle<GameObject> leftMirror;
  Handle<Image> rightMirrorIcon;
  Handle<Image> leftMirrorIcon;
  Color pressColor{0.0f, 1.0f, 0.0f, 1.0f};

  // --- state
  bool isRightMirror = false;
  bool isLeftMirror = false;
  int _deviceMemory = 0;  // MB, read when it starts

  static constexpr int kLowDeviceMemoryMB = 3072;
  static constexpr const char* kLowDeviceMsg = "Mirrors are not allowed in low device. ";
  static inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

  void awake() override;
  void start() override;

  // Each mirror button passes its own icon.
  void RightMirrorBtnPressed(Image& icon);
  void LeftMirrorBtnPressed(Image& icon);
  // Re-applies the mirrors that are on to the truck just enabled.
  void CheckMirrorsStatus();

  static void reflect(TypeBuilder<SideMirrorController>& t);

 private:
  enum class Side { Right, Left };
  // A control's binding can name no image, so the buttons' operations use the
  // icon set for their side.
  void RightMirrorBtnPressedOp();
  void LeftMirrorBtnPressedOp();
  void toggle(Side side, Image& icon);
  bool lowDevice() const { return _deviceMemory <= kLowDeviceMemoryMB; }
  // The current truck's mirror camera: the driving school's manager in that mode.
  GameObject* mirrorCam(Side side);
  std::string who() const;
};

}  // namespace lh
