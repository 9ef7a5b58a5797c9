#pragma once
// The weather controller of a gameplay scene: rain with its thunder, darker sun,
// screen drops, wiper button, driver messages and headlights, and the ambient
// light of day, evening and night.
#include <cstdint>
#include <string>

#include "environment/SkyBoxData.h"
#include "gameplay/ControllerHooks.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/fx/Light.h"
#include "platform/ui/Button.h"

namespace lh {

class SkyboxChanger : public Behaviour, public RainMaker {
  LH_COMPONENT(SkyboxChanger)

 public:
  // The one created last.
  static inline Handle<SkyboxChanger> instance;

  // Light-weight devices at or below this much memory never rain.
  static constexpr int kLowMemoryMB = 2048;
  static constexpr float kRainSunIntensity = 0.2f;
  static constexpr float kRainSunSeconds = 10.0f;
  static constexpr float kClearSunIntensity = 1.0f;
  static constexpr float kClearSunSeconds = 15.0f;
  // The roads soak through in this much rain and dry in this much after it.
  static constexpr float kSoakSeconds = 20.0f;
  static constexpr float kDrySeconds = 60.0f;

  // --- settings
  Handle<SkyBoxData> DaySkybox;
  Handle<SkyBoxData> EveningSkybox;
  Handle<SkyBoxData> NightSkybox;
  Handle<Animator> rainAnimator;       // states "StartTheRain" and "StopTheRain"
  Handle<Animator> rainDropsAnimator;  // integer "Value": 1 drops on the screen, 0 none
  Handle<Light> directionalLight;
  Handle<FeedbackPlayer> thunderFeedBack;
  Handle<Button> FrontLightButton;
  Handle<GameObject> WipersOffButton;
  Handle<GameObject> WipersOnButton;

  // --- state
  bool isRaining = false;
  bool needHeadlight = false;
  // How wet the roads were when the rain last started or stopped, and when
  // (game time): the wetness follows from them, with nothing to do per frame.
  float wetnessAtChange = 0.0f;
  float weatherChangedAt = 0.0f;

  void awake() override;
  void update() override;

  void startRain() override;
  void stopRain();
  void setDayMode();
  void setEveningMode();
  void setNightMode();
  void showRandomMode();
  void startRainRandomly();
  void showWiperMsg();
  void frontLightsOn();
  void frontLightsOff();
  void playThunderStorm();
  void startRainDropsOnScreen();
  void stopRainDropsOnScreen();
  // 0 dry .. 1 soaked, at a game time: the renderer's wet roads and rain clouds.
  float roadWetness(double now) const;

  static void reflect(TypeBuilder<SkyboxChanger>& t);

 private:
  bool deviceCanRain() const;
  void tweenSun(float intensity, float seconds);
  void pressFrontLightButton();
  void applyAmbient(const Handle<SkyBoxData>& data, const char* field);
  void driverMsg(const std::string& text);
  void setRainDrops(int value);
  void playRain(const char* state);
  void noteWeatherChange();
  std::string who() const;

  std::uint64_t sunTween_ = 0;  // the sun fade last started, 0 before the first
};

}  // namespace lh
