#pragma once
// The player's truck's turn indicators, hazard lights and headlights, and its
// small sounds (indicator ticking, headlight switch, horn, wiper, radio
// chatter, park, reverse, brake). Every sound comes from a source made at run
// time as a child of this object. The gameplay controller's buttons reach it
// through `instance`, and it colours that controller's button icons.
#include <string>
#include <vector>

#include "game/TruckLights.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class AudioSource;
class GameplayController;
class Image;

class LightController : public Behaviour, public TruckLights {
  LH_COMPONENT(LightController)

 public:
  enum class IndState : int { LeftInd = 0, RightInd = 1, DoubleInd = 2, None = 3 };

  // The live controller, published when it starts.
  static inline Handle<LightController> instance;
  // The turn switches, independent of each other and of the hazard lights:
  // both may be on at once, and the driving school's turn rules read them.
  static inline bool isLeft = false;
  static inline bool isRight = false;
  // Carries over to the next truck: it is not reset when a truck starts.
  static inline bool isLightOn = false;

  // --- settings
  // Lamp objects: active means lit.
  Handle<GameObject> leftInd;
  Handle<GameObject> rightInd;
  Handle<GameObject> frontLights;
  // Clip names.
  std::string indicatorClip;
  std::string lightsOnClip;
  std::string hornClip;
  std::string windShieldClip;
  std::string parkClip;
  std::string reverseClip;
  std::string brakeClip;
  // Radio messages, played in turn.
  std::vector<std::string> radioChatterClips;

  // --- state
  IndState indicatorState = IndState::None;
  int radioChatterCounter = 0;
  // A destroyed source reads as none.
  Handle<AudioSource> indicatorSource;
  Handle<AudioSource> lightsOnSource;
  Handle<AudioSource> hornSource;
  Handle<AudioSource> windShieldSource;
  Handle<AudioSource> radioChatter;
  Handle<AudioSource> parkSource;
  Handle<AudioSource> reverseSource;
  Handle<AudioSource> brakeSource;

  static constexpr float kFirstBlink = 1.0f;
  static constexpr float kBlinkInterval = 0.5f;
  static constexpr float kSoundMinDistance = 5.0f;
  static inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const Color kAmber{1.0f, 0.64f, 0.0f, 1.0f};

  void start() override;
  void onEnable() override;

  // --- indicators and lights
  void leftIndOn() override;
  void rightIndOn() override;
  void doubleIndicators() override;
  void IndicatorFunction();
  void frontLightsToggle() override;
  void changeLeftInd(GameObject& leftIndicator);
  void changeRightInd(GameObject& rightIndicator);

  // --- sounds
  void playIndicatorSound();
  void lightsOnSound();
  void playHornSound() override;
  void playWiperSound() override;
  void playRadioChatter() override;
  void playParkSound();
  void playReverseSound() override;
  void playBrakeSound() override;
  void handbrakeSound();
  AudioSource& CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                 const std::string& audioClip, bool loop, bool playNow,
                                 bool destroyAfterFinished);

  static void reflect(TypeBuilder<LightController>& t);

 protected:
  // The statics and the controller this light controller works with; a twin
  // of another mode keeps its own switches and colours its own controller's icons.
  virtual void publishOnStart() { instance = this; }
  virtual bool& leftSwitch() { return isLeft; }
  virtual bool& rightSwitch() { return isRight; }
  virtual bool& lightSwitch() { return isLightOn; }
  virtual GameplayController* controller() const;

 private:
  enum class Icon { Left, Right, Double, Headlight };
  void paint(Icon icon, const Color& colour);
  Color pressedColour();
  void setLamp(const Handle<GameObject>& lamp, bool lit);
  bool lampLit(const Handle<GameObject>& lamp) const;
  // One turn switch's press (left or right).
  void toggleTurn(bool left);
  // Destroys the source's object now-ish and forgets it, so a new one can be
  // made within the same frame.
  void dropSource(Handle<AudioSource>& source);
  // A one-shot source kept in `slot`, only when none is sounding.
  void playOnce(Handle<AudioSource>& slot, const char* name, const std::string& clip);

  bool warnedNoController_ = false;
};

}  // namespace lh
