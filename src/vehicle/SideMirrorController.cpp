/*
 * Switches a mirror view, its camera and its button icon together, with one on/off flag per side.
 * The button operations and the calls that pass an icon both end in toggle(), while
 * CheckMirrorsStatus() reads the same flags and switches the objects on again without changing
 * them. Both ask mirrorCam() for the camera at the moment of use, so no camera is remembered from
 * one truck to the next. start() has to read the memory size before a button can work, because the
 * default of 0 counts as a small device.
 */
#include "vehicle/SideMirrorController.h"

#include "game/LiveLookup.h"
#include "game/PassengerMsgsController.h"
#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "vehicle/MirrorCameras.h"

namespace lh {

std::string SideMirrorController::who() const { return "SideMirrorController on '" + gameObject().path() + "'"; }

void SideMirrorController::awake() { instance = this; }

void SideMirrorController::start() { _deviceMemory = engine().device().systemMemoryMB(); }

void SideMirrorController::RightMirrorBtnPressed(Image& icon) { toggle(Side::Right, icon); }

void SideMirrorController::LeftMirrorBtnPressed(Image& icon) { toggle(Side::Left, icon); }

void SideMirrorController::RightMirrorBtnPressedOp() { RightMirrorBtnPressed(*rightMirrorIcon); }

void SideMirrorController::LeftMirrorBtnPressedOp() { LeftMirrorBtnPressed(*leftMirrorIcon); }

// The memory check comes before the flag is flipped, so a refused press leaves the stored state
// alone. The limit itself is refused: 3072 MB gets the message, 3073 MB gets the mirror.
void SideMirrorController::toggle(Side side, Image& icon) {
  if (lowDevice()) {
    PassengerMsgsController::instance->showDriverMsg(kLowDeviceMsg);
    return;
  }
  bool& on = side == Side::Right ? isRightMirror : isLeftMirror;
  on = !on;
  (side == Side::Right ? rightMirror : leftMirror)->setActive(on);
  // A camera that can't be found skips only this step; the flag, the mirror view and the icon
  // still change.
  if (GameObject* cam = mirrorCam(side)) cam->setActive(on);
  icon.color = on ? pressColor : kWhite;
}

void SideMirrorController::CheckMirrorsStatus() {
  if (lowDevice()) return;
  // The icon turns white although the mirror stays on; kept so the button
  // reads the same as before the truck changed.
  if (isRightMirror) {
    rightMirror->setActive(true);
    if (GameObject* cam = mirrorCam(Side::Right)) cam->setActive(true);
    rightMirrorIcon->color = kWhite;
  }
  if (isLeftMirror) {
    leftMirror->setActive(true);
    if (GameObject* cam = mirrorCam(Side::Left)) cam->setActive(true);
    leftMirrorIcon->color = kWhite;
  }
}

GameObject* SideMirrorController::mirrorCam(Side side) {
  const char* field = side == Side::Right ? "rightMirrorCam" : "leftMirrorCam";
  if (engine().save().get(keys::Mode) == keys::kDrivingSchool)
    return game::liveObject(engine(), "DS_VehicleManager", field, who());
  const MirrorCameras* manager = game::findLive<MirrorCameras>(engine());
  if (!manager) {
    Log::error(who() + ": there is no VehicleManager for the " + field);
    return nullptr;
  }
  GameObject* cam = manager->mirrorCamera(side == Side::Right).get();
  if (!cam) {
    // MirrorCameras knows nothing of scene objects, so the path comes from a cross-cast to
    // Component. The reference form throws when the cast fails, so whatever implements the
    // interface must also be a Component.
    const auto& owner = dynamic_cast<const Component&>(*manager);
    Log::error(who() + ": VehicleManager on '" + owner.gameObject().path() + "' has no " + field);
  }
  return cam;
}

void SideMirrorController::reflect(TypeBuilder<SideMirrorController>& t) {
  t.field(LH_FIELD(SideMirrorController, rightMirror))
      .field(LH_FIELD(SideMirrorController, leftMirror))
      .field(LH_FIELD(SideMirrorController, rightMirrorIcon))
      .field(LH_FIELD(SideMirrorController, leftMirrorIcon))
      .field(LH_FIELD(SideMirrorController, pressColor))
      .field(LH_FIELD(SideMirrorController, isRightMirror))
      .field(LH_FIELD(SideMirrorController, isLeftMirror))
      .field(LH_FIELD(SideMirrorController, _deviceMemory))
      .op("RightMirrorBtnPressed", &SideMirrorController::RightMirrorBtnPressedOp)
      .op("LeftMirrorBtnPressed", &SideMirrorController::LeftMirrorBtnPressedOp)
      .op(LH_OP(SideMirrorController, CheckMirrorsStatus));
}

}  // namespace lh
