/*
 * Runs a timed light cycle and shows the result on the lamps in the scene, on matching lamps on
 * the screen and at a traffic stop. The update method adds up frame time and, when the current
 * colour has lasted its duration, moves to the next colour and calls SetLights. That method
 * derives everything from currentColor, so code that changes the colour elsewhere must call it
 * afterwards. The screen lamps are looked up in onEnable.
 */
#include "road/TrafficLight.h"

#include <string>

#include "game/LiveLookup.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

namespace {

// Gives an empty handle when the field does not hold an object handle or the object is not a
// GameObject, and show then skips that lamp.
Handle<GameObject> screenLamp(const Engine& engine, const char* field) {
  const Value v = game::readLive(engine, "DS_GameController", field);
  const AnyHandle* h = v.as<AnyHandle>();
  return Handle<GameObject>(h ? dynamic_cast<GameObject*>(h->get()) : nullptr);
}

void show(MeshRenderer* lamp, bool on) {
  // Switches the lamp's whole object, so anything else on it or below it goes dark too.
  if (lamp) lamp->gameObject().setActive(on);
}

void show(GameObject* lamp, bool on) {
  if (lamp) lamp->setActive(on);
}

}  // namespace

// With several lights in a scene, the one that wakes last is the one found through instance.
void TrafficLight::awake() { instance = this; }

void TrafficLight::onEnable() {
  if (!game::liveBehaviour(engine(), "DS_GameController")) {
    Log::warning("TrafficLight on '" + gameObject().name() + "': no DS_GameController, the screen lamps stay off");
    return;
  }
  // These lookups do not paint the lamps; they take on the current colour at the next SetLights
  // call, such as the one in start.
  redLightOncanvas = screenLamp(engine(), "redLight");
  yellowLightOncanvas = screenLamp(engine(), "yellowLight");
  greenLightOncanvas = screenLamp(engine(), "greenLight");
}

void TrafficLight::start() { SetLights(); }

void TrafficLight::update() {
  timer += engine().time().deltaTime();
  LightColor next = currentColor;
  switch (currentColor) {
    case LightColor::Green:
      if (timer >= greenLightDuration) next = LightColor::Yellow;
      break;
    case LightColor::Yellow:
      if (timer >= yellowLightDuration) next = LightColor::Red;
      break;
    case LightColor::Red:
      if (timer >= redLightDuration) next = LightColor::Green;
      break;
  }
  if (next == currentColor) return;
  currentColor = next;
  // Time beyond the limit is dropped: a 5 second green that ends at 5.02 starts yellow at 0, not
  // 0.02.
  timer = 0.0f;
  SetLights();
}

TrafficStop* TrafficLight::stop() {
  if (TrafficStop* s = trafficStop.get()) return s;
  return gameObject().getComponent<TrafficStop>();
}

void TrafficLight::SetLights() {
  const bool red = currentColor == LightColor::Red;
  const bool yellow = currentColor == LightColor::Yellow;
  const bool green = currentColor == LightColor::Green;
  show(redLight.get(), red);
  show(yellowLight.get(), yellow);
  show(greenLight.get(), green);
  show(redLightOncanvas.get(), red);
  show(yellowLightOncanvas.get(), yellow);
  show(greenLightOncanvas.get(), green);
  // Cars already past the line on yellow clear the junction; only red holds them.
  if (TrafficStop* s = stop()) s->SetRedState(red);
}

void TrafficLight::reflect(TypeBuilder<TrafficLight>& t) {
  t.field(LH_FIELD(TrafficLight, currentColor))
      .field(LH_FIELD(TrafficLight, redLight))
      .field(LH_FIELD(TrafficLight, yellowLight))
      .field(LH_FIELD(TrafficLight, greenLight))
      .field(LH_FIELD(TrafficLight, redLightOncanvas))
      .field(LH_FIELD(TrafficLight, yellowLightOncanvas))
      .field(LH_FIELD(TrafficLight, greenLightOncanvas))
      .field(LH_FIELD(TrafficLight, redLightDuration))
      .field(LH_FIELD(TrafficLight, yellowLightDuration))
      .field(LH_FIELD(TrafficLight, greenLightDuration))
      .field(LH_FIELD(TrafficLight, timer))
      .field(LH_FIELD(TrafficLight, trafficStop))
      .op(LH_OP(TrafficLight, SetLights));
}

}  // namespace lh
