#pragma once
// Automatic drive for the career and oil-tanker levels: holds the on-screen
// accelerator, caps the truck's top speed at the chosen cruise speed, dims and
// locks the steering and pedal controls, and hands steering to the truck's
// waypoint auto-steer on the level's path.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh {

class CanvasGroup;
class Image;
class Text;
class TouchButton;

class CruiseController : public Behaviour {
  LH_COMPONENT(CruiseController)

 public:
  // The live controller, published when it is created.
  static inline Handle<CruiseController> instance;

  // --- settings
  // Carries the accelerator's on-screen button.
  Handle<CanvasGroup> accelCanvasGroup;
  Handle<CanvasGroup> rightButtonCanvasGroup;
  Handle<CanvasGroup> leftButtonCanvasGroup;
  Handle<CanvasGroup> steeringCanvasGroup;
  Handle<GameObject> cruiseSubPanel;
  Handle<Image> cruiseButtonIcon;
  Handle<Image> cruiseIgnitionIcon;
  Handle<Text> cruiseSpeedText;
  float minSpeed = 10.0f;
  float maxSpeed = 100.0f;
  // Level n uses element n - 1.
  std::vector<Handle<Transform>> waypointPath_Career;
  std::vector<Handle<Transform>> waypointPath_OilTanker;
  // The path in use; other modes keep the one set in the editor.
  Handle<Transform> currentPath;

  // --- state
  Handle<TouchButton> accelerator;
  float cruiseSpeed = 60.0f;  // km/h
  bool isCruiseBtnPressed = false;
  bool isCruiseControl = false;

  static constexpr float kSpeedStep = 5.0f;
  static constexpr float kResetDelay = 0.1f;
  static constexpr float kDimmedAlpha = 0.75f;
  static inline const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static inline const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

  void awake() override;
  void start() override;

  void CruiseButtonPressed();
  void CruiseIgnition();
  void IgnitionOff();
  void SpeedUp();
  void SpeedDown();
  void GetCurrentPath();
  // For whatever froze the truck and now hands it back (an obstacle scene, a
  // machine): with cruise control on, the accelerator is held again.
  static void HoldAcceleratorAgain();

  static void reflect(TypeBuilder<CruiseController>& t);

 private:
  void SetCruiseSpeed();
  void SetCanvasGroupProperties(const Handle<CanvasGroup>& canvasGroup, bool cruiseOn);
  void setAllCanvasGroups(bool cruiseOn);
  void paintIcons(bool cruiseOn);
  void holdAccelerator(bool held);
  void releaseBrake();
  // Tells the truck's auto-steer to take over (or let go).
  void setAutoSteer(bool on);
  Routine PlayerReset(float delay);
  std::string who() const;
};

}  // namespace lh
