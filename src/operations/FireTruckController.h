#pragma once
// The fire-truck operation: a slider runs the hose out, then holding the spray
// button puts the fires out in three stages and the fourth clears the level.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class ParticleSystem;
class Slider;
class SplineTube;

class FireTruckController : public Behaviour {
  LH_COMPONENT(FireTruckController)

 public:
  // --- settings
  Handle<Slider> _slider;
  Handle<SplineTube> _tubeGenerator;
  Handle<GameObject> _extinguisherButton;
  Handle<ParticleSystem> _waterParticle;
  // Hose, spraying and finale views.
  Handle<GameObject> _cam01;
  Handle<GameObject> _cam02;
  Handle<GameObject> _cam03;
  // Each fire needs children 0, 1 and 2, child 1 with a particle system.
  std::vector<Handle<ParticleSystem>> _particleObjects;

  // --- state
  // 0..4; 4 means the level clear has started.
  int _counter = 0;
  float _value = 0.0f;
  bool _startOperation = false;

  // Progress per second of spraying: about 15.4 s puts the fires out.
  static constexpr float kRatePerSecond = 0.065f;
  static constexpr double kStage1 = 0.35;
  static constexpr double kStage2 = 0.55;
  static constexpr double kStage3 = 0.85;
  static constexpr float kFinish = 1.0f;
  static constexpr float kMsgDelay = 0.5f;
  static constexpr const char* kExpandMessage = "Swipe Left to Expand Pipe ";
  static constexpr const char* kExtinguishMessage = "Press Button to Extinguish the Fire ";
  static constexpr const char* kDoneMessage = "Mission Accomplished... ";

  void start() override;
  // After all other per-frame work, as the spray's progress must see this frame's button state.
  void lateUpdate() override;

  void FillPipe();
  void FireExtinguisherStarts();
  void FireExtinguisherStops();
  void ControlParticleObjects();
  Routine ShowMsg(std::string msg, float delay);

  static void reflect(TypeBuilder<FireTruckController>& t);
};

}  // namespace lh
