#pragma once
// The truck's front hook, raised or lowered while one of two buttons is
// held. Raising it to the top hands the truck back to the player.
#include <string>

#include "objectives/EndingHooks.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace lh {

class LifterController : public Behaviour, public HookLifter {
  LH_COMPONENT(LifterController)

 public:
  // The single instance, set when created.
  static inline Handle<LifterController> instance;

  // --- settings
  Handle<CanvasGroup> _liftUpButton;
  Handle<CanvasGroup> _liftDownButton;
  // Pointing-hand hints beside the two buttons.
  Handle<GameObject> _upPointOut;
  Handle<GameObject> _downPointOut;
  // Highest and lowest local height of the hook.
  float lifterUpLimit = 1.0f;
  float lifterDownLimit = 0.0f;
  float speed = 1.0f;

  // --- state
  Handle<Transform> _lifter;
  bool startOperation = false;
  // 0 raise, 1 lower.
  int buttonPressedValue = 0;

  static constexpr float kDimmedAlpha = 0.65f;
  // Within this of the top the hook counts as raised.
  static constexpr float kRaisedMargin = 0.1f;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  // Pressing the raise (0) or lower (1) button.
  void StartOperation(int value);
  // Releasing either button.
  void StopOperation();
  // "Up" offers the raise button, "Down" the lower one.
  void ButtonActive(std::string name) override;

  static void reflect(TypeBuilder<LifterController>& t);

 private:
  void raised();
  void setButton(const Handle<CanvasGroup>& button, const char* field, bool on);
  // The hand-back runs once per opening of the panel, not on every frame of the hold.
  bool handedBack_ = false;
};

}  // namespace lh
