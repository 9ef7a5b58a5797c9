/*
 * Gives scenarios one interface for driving whatever the player has. findScenarioVehicle chooses
 * between a real vehicle controller and a simple point mass, and keyboardDriven can wrap either so
 * that arrow keys are pressed instead. setInput stores the wanted throttle, brake and steering;
 * beforeFrame turns them into movement, held controls or keys. Scene objects are held through
 * handles and looked up on each use, so a destroyed one yields default readings.
 */
#include "app/core/ScenarioVehicle.h"

#include "app/desktop/DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/vehicle/MobileInput.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

namespace {

// Moves the player's object itself: a point mass with a bicycle-model turn,
// enough to carry it through triggers along a road.
class PointMassVehicle final : public ScenarioVehicle {
 public:
  explicit PointMassVehicle(GameObject& go) : go_(go) {}

  bool alive() const override { return !go_.isEmpty() && go_->activeInHierarchy(); }
  std::string describe() const override { return go_ ? "'" + go_->path() + "'" : "(gone)"; }
  Vec3 position() const override { return go_ ? go_->transform().position() : Vec3(0.0f); }
  Vec3 forward() const override { return go_ ? go_->transform().forward() : Vec3(0, 0, 1); }
  // Speed is kept in metres per second; the top speed of 40 reads as 144 km/h.
  float speedKmh() const override { return speed_ * 3.6f; }
  void setInput(const DriveInput& input) override { input_ = input; }

  void beforeFrame(float dt) override {
    GameObject* go = go_.get();
    if (!go) return;
    // Scales the frame to game time, so a paused game moves nothing.
    dt *= go->engine().time().timeScale();
    if (dt <= 0.0f) return;
    // From rest at full throttle a 0.02 s step adds 0.08 m/s. Drag alone would balance the
    // throttle only at 100 m/s, so the clamp sets the top speed; its lower end keeps braking from
    // turning into reverse.
    const float accel = input_.throttle * kAcceleration - input_.brake * kBraking - kDrag * speed_;
    speed_ = std::clamp(speed_ + accel * dt, 0.0f, kTopSpeed);
    Transform& t = go->transform();
    const float steerAngle = glm::radians(kMaxSteerDegrees) * std::clamp(input_.steer, -1.0f, 1.0f);
    // Bicycle model: yaw rate is speed times tan(steer angle) over wheel base. At 10 m/s and full
    // lock that is 10 * 0.577 / 4, about 1.44 rad/s; at standstill steering turns nothing.
    const float yawRate = speed_ * std::tan(steerAngle) / kWheelBase;
    const Quat turn = glm::angleAxis(yawRate * dt, Vec3(0, 1, 0));
    // Multiplying from the left turns about the world's vertical axis even when the object is
    // tilted. Normalizing keeps rounding errors from building up over many frames.
    t.setRotation(glm::normalize(turn * t.rotation()));
    Vec3 fwd = t.forward();
    fwd.y = 0.0f;
    // Movement is horizontal and keeps the height. The flattened direction is normalized so that a
    // pitched object covers the full distance; one pointing straight up or down has no direction
    // to normalize and stays put.
    if (glm::length(fwd) > 1e-4f) t.setPosition(t.position() + glm::normalize(fwd) * speed_ * dt);
  }

 private:
  static constexpr float kAcceleration = 4.0f;  // m/s² at full throttle
  static constexpr float kBraking = 9.0f;
  static constexpr float kDrag = 0.04f;
  static constexpr float kTopSpeed = 40.0f;  // m/s
  static constexpr float kMaxSteerDegrees = 30.0f;
  static constexpr float kWheelBase = 4.0f;  // m

  Handle<GameObject> go_;
  DriveInput input_;
  float speed_ = 0.0f;
};

// A vehicle with a controller, driven the way a player drives it: through
// the on-screen controls when the scene has them (held pedals, the wheel or
// the steering buttons of the current input mode), else through the
// controller's own pedal inputs. Pedal buttons are on or off, so a part
// throttle is played as the share of frames the button is held.
class ControllerVehicle final : public ScenarioVehicle {
 public:
  explicit ControllerVehicle(VehicleController& c) : vc_(c), engine_(&c.engine()) {}

  bool alive() const override { return vc_ && vc_->gameObject().activeInHierarchy(); }
  std::string describe() const override {
    if (!vc_) return "(gone)";
    return "'" + vc_->gameObject().path() + "'" + (vc_->engineRunning ? "" : " (engine off)");
  }
  Vec3 position() const override { return vc_ ? vc_->transform().position() : Vec3(0.0f); }
  Vec3 forward() const override { return vc_ ? vc_->transform().forward() : Vec3(0, 0, 1); }
  float speedKmh() const override { return vc_ ? vc_->speedKmh() : 0.0f; }

  // driving_ still tells about the previous input while idle is tested, so it is updated last.
  void setInput(const DriveInput& input) override {
    input_ = input;
    const bool idle = input.throttle == 0.0f && input.brake == 0.0f && input.steer == 0.0f;
    if (idle && driving_) apply(true);  // let go once, then leave the controls to the scenario's own touches
    driving_ = !idle;
  }

  void beforeFrame(float) override {
    if (driving_) apply(false);
  }

  // Works even after the vehicle is gone: engine_ still leads to the on-screen buttons, which
  // would otherwise stay pressed.
  void letGo() override {
    driving_ = false;
    if (VehicleController* vc = vc_.get()) vc->throttleInput = vc->brakeInput = vc->steerInput = 0.0f;
    const auto* reg = engine_ ? engine_->module<VehicleRegistry>() : nullptr;
    if (MobileInput* m = reg ? reg->mobileInput() : nullptr)
      for (const Handle<TouchButton>* b : {&m->accelerator, &m->brake, &m->left, &m->right}) hold(*b, false);
  }

 private:
  static void hold(const Handle<TouchButton>& b, bool on) {
    if (TouchButton* t = b.get()) t->pressed = on;
  }

  // Looks up the vehicle and the on-screen controls afresh on each call, since either can change
  // between frames. With release set, pedals and steering go to neutral whatever input_ holds.
  void apply(bool release) {
    VehicleController* vc = vc_.get();
    if (!vc) return;
    auto* reg = vc->engine().module<VehicleRegistry>();
    // The on-screen controls count only while this vehicle is the registry's active one; otherwise
    // pressing them would drive another.
    MobileInput* m = reg && reg->activeVehicle() == vc ? reg->mobileInput() : nullptr;
    if (!m) {
      // The on-screen pedals drive whichever vehicle is active now (a mission
      // may have handed over another); those held for this one let go.
      if (MobileInput* other = reg ? reg->mobileInput() : nullptr)
        for (const Handle<TouchButton>* b : {&other->accelerator, &other->brake, &other->left, &other->right}) hold(*b, false);
      vc->throttleInput = release ? 0.0f : input_.throttle;
      vc->brakeInput = release ? 0.0f : input_.brake;
      vc->steerInput = release ? 0.0f : input_.steer;
      return;
    }
    // Each frame adds the wanted share, and a full 1 is spent on one pressed frame. Throttle 0.25
    // presses on every fourth frame, throttle 1 on each; the remainder carries over.
    throttleShare_ += input_.throttle;
    brakeShare_ += input_.brake;
    const bool gas = !release && throttleShare_ >= 1.0f;
    const bool stop = !release && brakeShare_ >= 1.0f;
    if (gas) throttleShare_ -= 1.0f;
    if (stop) brakeShare_ -= 1.0f;
    hold(m->accelerator, gas);
    hold(m->brake, stop);
    const float steer = release ? 0.0f : input_.steer;
    switch (reg->inputType) {
      case InputType::SteeringWheel:
        m->SetSteeringWheel(steer);
        break;
      case InputType::Tilt:
        // Steer 0.5 at sensitivity 2 is passed as 0.25. A sensitivity of zero sends a level tilt
        // instead of dividing by zero.
        m->SetTilt(m->tiltSensitivity > 0.0f ? steer / m->tiltSensitivity : 0.0f);
        break;
      case InputType::TouchButtons: {
        // The size of the steer sets how often a button is held and its sign which one: -0.5 holds
        // left every second frame. A released steer of 0 holds neither.
        steerShare_ += std::fabs(steer);
        const bool turn = steerShare_ >= 1.0f;
        if (turn) steerShare_ -= 1.0f;
        hold(m->left, turn && steer < 0.0f);
        hold(m->right, turn && steer > 0.0f);
        break;
      }
    }
  }

  Handle<VehicleController> vc_;
  Engine* engine_;  // outlives the runner's vehicles; the vehicle itself may be gone
  DriveInput input_;
  bool driving_ = false;
  float throttleShare_ = 0.0f;
  float brakeShare_ = 0.0f;
  float steerShare_ = 0.0f;
};

// Takes position, speed and liveness from the wrapped vehicle but passes no input to it: setInput,
// beforeFrame and letGo act on the arrow keys alone. The wrapped vehicle is owned, while the key
// sample is only referenced and must outlive this object.
class KeyboardVehicle final : public ScenarioVehicle {
 public:
  KeyboardVehicle(std::unique_ptr<ScenarioVehicle> v, desktop::InputSample& keys) : v_(std::move(v)), keys_(keys) {}

  bool alive() const override { return v_->alive(); }
  std::string describe() const override { return v_->describe() + " (by keyboard)"; }
  Vec3 position() const override { return v_->position(); }
  Vec3 forward() const override { return v_->forward(); }
  float speedKmh() const override { return v_->speedKmh(); }
  void setInput(const DriveInput& input) override { input_ = input; }

  void beforeFrame(float) override {
    using desktop::Key;
    // Runs with idle input too, so all four arrow keys are rewritten on each call and a key
    // pressed by other means is released.
    throttleShare_ += input_.throttle;
    brakeShare_ += input_.brake;
    steerShare_ += std::fabs(input_.steer);
    const bool gas = throttleShare_ >= 1.0f, stop = brakeShare_ >= 1.0f, turn = steerShare_ >= 1.0f;
    if (gas) throttleShare_ -= 1.0f;
    if (stop) brakeShare_ -= 1.0f;
    if (turn) steerShare_ -= 1.0f;
    keys_.setKey(Key::Up, gas);
    keys_.setKey(Key::Down, stop);
    keys_.setKey(Key::Left, turn && input_.steer < 0.0f);
    keys_.setKey(Key::Right, turn && input_.steer > 0.0f);
  }

  void letGo() override {
    // Without clearing the input, the next beforeFrame would start pressing keys again.
    input_ = {};
    for (desktop::Key k : {desktop::Key::Up, desktop::Key::Down, desktop::Key::Left, desktop::Key::Right}) keys_.setKey(k, false);
  }

 private:
  std::unique_ptr<ScenarioVehicle> v_;
  desktop::InputSample& keys_;
  DriveInput input_;
  float throttleShare_ = 0.0f;
  float brakeShare_ = 0.0f;
  float steerShare_ = 0.0f;
};

}  // namespace

// Takes ownership of the vehicle. Null passes through, so the result of findScenarioVehicle can be
// handed over unchecked.
std::unique_ptr<ScenarioVehicle> keyboardDriven(std::unique_ptr<ScenarioVehicle> vehicle, desktop::InputSample& keys) {
  if (!vehicle) return nullptr;
  return std::make_unique<KeyboardVehicle>(std::move(vehicle), keys);
}

// Prefers the registry's active vehicle, then a controller on or below the object tagged Player,
// then that object as a point mass. Null means there is no such object. Each call builds a new
// driver, so a point mass starts again from speed 0.
std::unique_ptr<ScenarioVehicle> findScenarioVehicle(Engine& engine) {
  if (auto* reg = engine.module<VehicleRegistry>())
    if (VehicleController* vc = reg->activeVehicle(); vc && vc->gameObject().activeInHierarchy())
      return std::make_unique<ControllerVehicle>(*vc);
  GameObject* player = engine.findWithTag("Player");
  if (!player) return nullptr;
  if (auto* vc = player->getComponentInChildren<VehicleController>()) return std::make_unique<ControllerVehicle>(*vc);
  return std::make_unique<PointMassVehicle>(*player);
}

}  // namespace lh
