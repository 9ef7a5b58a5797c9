#pragma once
// A three-lamp traffic light cycling Green, Yellow, Red, mirrored on the
// driving-school screen and holding the AI traffic at its stop line while red.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/traffic/TrafficLane.h"

namespace lh {

class TrafficLight : public Behaviour {
  LH_COMPONENT(TrafficLight)

 public:
  enum class LightColor : int { Red = 0, Yellow = 1, Green = 2 };

  // Set when created; the driving-school rules read the light through it.
  static inline Handle<TrafficLight> instance;

  // --- settings
  Handle<MeshRenderer> redLight;
  Handle<MeshRenderer> yellowLight;
  Handle<MeshRenderer> greenLight;
  float redLightDuration = 5.0f;
  float yellowLightDuration = 2.0f;
  float greenLightDuration = 5.0f;
  // The stop line where the light stands on a traffic lane; without one, a
  // stop on the light's own object is used when there is one.
  Handle<TrafficStop> trafficStop;

  // --- settings and state
  LightColor currentColor = LightColor::Red;

  // --- state
  Handle<GameObject> redLightOncanvas;
  Handle<GameObject> yellowLightOncanvas;
  Handle<GameObject> greenLightOncanvas;
  float timer = 0.0f;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  void SetLights();

  static void reflect(TypeBuilder<TrafficLight>& t);

 private:
  TrafficStop* stop();
};

}  // namespace lh
