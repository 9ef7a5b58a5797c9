#pragma once
// The fuel transfer of a tanker level: a slider pushes the pipe out to the
// tanker, then the held fill (or empty) button moves the tank's level until
// the variant's target is reached, which clears the level or, in the career's
// automatic variant, hands over to walking on foot.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class Destination;
class GameControllerScript;
class Image;
class Slider;
class SplineTube;
class VehicleSequence;

class FuelScript : public Behaviour {
  LH_COMPONENT(FuelScript)

 public:
  // --- settings
  bool careerMode = false;
  bool oilTankerMode = false;
  // Content names this flag "auto", which C++ keeps for itself.
  bool auto_ = false;
  bool manual = false;
  // Oil-tanker variants, tested in this order.
  bool toFillTanker = false;
  bool toHalfEmptyTanker = false;
  bool toEmptyTanker = false;
  Handle<VehicleSequence> _vehicleSequence;
  // The gauge; its clamped fill amount decides every completion.
  Handle<Image> fillBG;
  Handle<GameObject> _fillBodyCanvas;
  Handle<GameObject> _tankerBody;
  Handle<GameObject> _meshBody;
  Handle<GameObject> fillButton;
  Handle<Slider> connectPipeSlider;
  Handle<SplineTube> _tubeGenerator;
  Handle<GameObject> subTimeline;
  Handle<GameObject> _camOnLevelComplete;
  Handle<AudioSource> _oilFilling;
  Color lowFuel{0.9f, 0.2f, 0.15f, 1.0f};
  Color midFuel{0.95f, 0.75f, 0.1f, 1.0f};
  Color highFuel{0.2f, 0.85f, 0.3f, 1.0f};

  // --- state
  // Not clamped: it may overshoot 0 or 1 by one step, and is saved as it is.
  float value = 0.0f;
  bool fill = false;
  bool empty = false;
  // Completion has started; nothing fills or empties any more.
  bool check = false;
  Handle<Destination> _destinationStop;
  Handle<GameControllerScript> _gameController;
  Handle<Image> _fillBodyImage;

  // A full tank takes ten seconds of holding.
  static constexpr float kRatePerSecond = 0.1f;
  static constexpr float kHalfEmptyTarget = 0.49f;
  static constexpr float kToEmptyStart = 0.65f;
  static constexpr float kLowEdge = 0.3f;
  static constexpr float kHighEdge = 0.7f;
  static constexpr float kMessageDelay = 3.0f;
  static constexpr float kLoadingDelay = 1.0f;
  static constexpr const char* kRefillingMessage = "Gas Station Refilling... ";

  void onEnable() override;
  void fixedUpdate() override;

  void FillPressed();
  void FillUnPressed();
  void EmptyPressed();
  void EmptyUnPressed();
  void FillPipeMesh();
  void SkipToLoading();
  void ManageValues();
  void ManageColor();

  Routine LevelComplete();
  Routine LoadingPanelActive();
  Routine Message(float delay);

  static void reflect(TypeBuilder<FuelScript>& t);

 private:
  void FillStep();
  void EmptyStep();
  void levelStep(float delta);
  // The gauge's clamped fill amount; without a gauge (reported once per
  // enabling) the level clamped the same way.
  float gauge();
  void reportMissingGauge();
  // Whether a held button of that kind moves the level in this variant.
  bool fillMoves() const;
  bool emptyMoves() const;
  // The pump is heard only while a held button actually moves the level.
  void updatePumpSound();
  void clipPipe(float to);
  void switchToOnFoot();
  void latch(bool levelClear);

  bool gaugeReported_ = false;
};

}  // namespace lh
