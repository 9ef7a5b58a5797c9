/*
 * Builds a drivable scene out of primitive meshes and makes it the engine's whole build list.
 * installDemoScene registers the component types first, then stores a builder that creates the
 * ground, roads, truck, cars, goals and on-screen buttons when it is called. The buttons reach the
 * truck's DemoDriver by operation name, so the names given in controls have to match those in
 * DemoDriver::reflect. On update the driver merges the held buttons with the command set from
 * outside, works out a speed from them and moves the truck.
 */
#include "app/desktop/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Ui.h"

namespace lh::desktop {
namespace {

constexpr Color kTruckRed{0.86f, 0.12f, 0.10f, 1.0f};

// The position is local to the parent, so the pieces follow when the parent moves. The renderer is
// returned so that a caller can still turn the piece or change its material.
MeshRenderer& part(Engine& e, GameObject& parent, const char* name, MeshShape shape, Vec3 size, Vec3 at, Color c) {
  GameObject& go = e.createObject(name, &parent);
  go.transform().setLocalPosition(at);
  auto& r = go.addComponent<MeshRenderer>();
  r.shape = shape;
  r.size = size;
  r.material.color = c;
  return r;
}

void wheel(Engine& e, GameObject& parent, Vec3 at) {
  MeshRenderer& r = part(e, parent, "Wheel", MeshShape::Cylinder, {1.0f, 0.45f, 1.0f}, at, {0.08f, 0.08f, 0.08f, 1});
  // Turning the cylinder about z lays its axis along the axle. Its 1.0 diameter then stands
  // upright, and a centre at height 0.5 puts the tread at height 0.
  r.transform().setLocalEulerAngles({0, 0, 90});
}

GameObject& truck(Engine& e, Scene& s) {
  GameObject& t = e.createObjectIn(s, "PlayerTruck");
  // findScenarioVehicle looks the player's vehicle up by this tag.
  t.setTag("Player");
  t.transform().setPosition({0, 0, 0});
  part(e, t, "Cab", MeshShape::Box, {2.5f, 2.6f, 2.4f}, {0, 1.9f, 4.0f}, kTruckRed);
  part(e, t, "Windscreen", MeshShape::Box, {2.3f, 1.0f, 0.1f}, {0, 2.5f, 5.22f}, {0.15f, 0.25f, 0.35f, 1});
  part(e, t, "Chassis", MeshShape::Box, {2.4f, 0.5f, 10.5f}, {0, 0.75f, 0.0f}, {0.2f, 0.2f, 0.22f, 1});
  // The underside is at 2.45 - 1.45 = 1.0, exactly the top of the chassis (0.75 + 0.25).
  part(e, t, "Trailer", MeshShape::Box, {2.5f, 2.9f, 7.5f}, {0, 2.45f, -1.6f}, kTruckRed);
  // Slightly wider and longer than the trailer, so it stands 0.025 proud on each side instead of
  // sharing a face with it.
  part(e, t, "Stripe", MeshShape::Box, {2.55f, 0.35f, 7.55f}, {0, 2.0f, -1.6f}, {0.95f, 0.95f, 0.92f, 1});
  for (float z : {4.0f, -0.5f, -3.6f})
    for (float x : {-1.15f, 1.15f}) wheel(e, t, {x, 0.5f, z});
  auto& lamps = part(e, t, "Headlights", MeshShape::Box, {2.0f, 0.25f, 0.1f}, {0, 1.0f, 5.25f}, {1, 0.95f, 0.7f, 1});
  lamps.material.emissive = true;
  t.addComponent<DemoDriver>();
  return t;
}

void car(Engine& e, Scene& s, int i, Vec3 at, float yaw) {
  static constexpr Color kCarColours[] = {{0.15f, 0.35f, 0.8f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.2f, 0.6f, 0.25f, 1},
                                          {0.85f, 0.85f, 0.88f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.5f, 0.2f, 0.6f, 1}};
  GameObject& c = e.createObjectIn(s, "TrafficCar" + std::to_string(i));
  c.setTag("TrafficCar");
  c.transform().setPosition(at);
  c.transform().setEulerAngles({0, yaw, 0});
  // The colours repeat after six cars, so car 7 gets the colour at index 1. The index must not be
  // negative, because the cast would turn it into a huge number.
  Color col = kCarColours[static_cast<std::size_t>(i) % std::size(kCarColours)];
  part(e, c, "Body", MeshShape::Box, {1.8f, 0.7f, 4.2f}, {0, 0.75f, 0}, col);
  // Darkens the body colour for the roof. Scaling takes the alpha of 1 down to 0.85 as well, and
  // the added 0.15 brings it back to 1.
  part(e, c, "Roof", MeshShape::Box, {1.6f, 0.6f, 2.2f}, {0, 1.4f, -0.2f}, col * 0.85f + Color(0, 0, 0, 0.15f));
  // Wider than the roof but shorter, so the glass shows only along the sides.
  part(e, c, "Glass", MeshShape::Box, {1.62f, 0.45f, 2.0f}, {0, 1.42f, -0.2f}, {0.2f, 0.3f, 0.4f, 1});
  for (float z : {1.3f, -1.3f})
    for (float x : {-0.85f, 0.85f}) {
      MeshRenderer& w = part(e, c, "Wheel", MeshShape::Cylinder, {0.65f, 0.3f, 0.65f}, {x, 0.33f, z}, {0.05f, 0.05f, 0.05f, 1});
      w.transform().setLocalEulerAngles({0, 0, 90});
    }
}

GameObject& road(Engine& e, Scene& s, const char* name, Vec3 centre, Vec3 size, float yaw) {
  GameObject& go = e.createObjectIn(s, name);
  go.transform().setPosition(centre);
  go.transform().setEulerAngles({0, yaw, 0});
  auto& r = go.addComponent<MeshRenderer>();
  r.shape = MeshShape::Road;
  r.size = size;
  r.material.color = {0.22f, 0.22f, 0.24f, 1};
  r.material.texture = textures::kLaneMarks;
  return go;
}

// One value serves as both anchors and the pivot, so the offset runs from a corner of the canvas
// to the same corner of the element. With anchor {1, 1} and offset {-30, -30}, the top right
// corner sits 30 units in from both edges.
RectTransform& uiRect(GameObject& go, Vec2 anchor, Vec2 pos, Vec2 size) {
  auto& rt = go.addComponent<RectTransform>();
  rt.anchorMin = anchor;
  rt.anchorMax = anchor;
  rt.pivot = anchor;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return rt;
}

GameObject& uiButton(Engine& e, GameObject& canvas, const char* name, const char* label, const char* sprite,
                     Vec2 anchor, Vec2 pos, Vec2 size, Color colour, GameObject& target, const char* down,
                     const char* up) {
  GameObject& b = e.createObject(name, &canvas);
  uiRect(b, anchor, pos, size);
  auto& img = b.addComponent<Image>();
  img.sprite = sprite;
  img.color = colour;
  auto& button = b.addComponent<Button>();
  // With a release operation the button acts as a pedal, with one call on press and one on
  // release. Without it, `down` runs once per click.
  if (up) {
    button.onPointerDown.push_back({AnyHandle(&target), down, {}});
    button.onPointerUp.push_back({AnyHandle(&target), up, {}});
  } else {
    button.onClick.push_back({AnyHandle(&target), down, {}});
  }
  GameObject& l = e.createObject("Label", &b);
  l.addComponent<RectTransform>().stretchToParent();
  auto& t = l.addComponent<Text>();
  t.text = label;
  t.fontSize = 34;
  t.alignment = TextAlignment::MiddleCenter;
  t.color = {0.05f, 0.05f, 0.05f, 1};
  // Keeps the label out of pointer hits, so that the press goes to the button beneath it.
  t.raycastTarget = false;
  return b;
}

void controls(Engine& e, Scene& s, GameObject& player) {
  GameObject& canvasGo = e.createObjectIn(s, "ControlsCanvas");
  auto& canvas = canvasGo.addComponent<Canvas>();
  canvas.referenceResolution = {1920, 1080};
  canvasGo.addComponent<RectTransform>();
  const Color white{0.95f, 0.95f, 0.95f, 0.85f};
  uiButton(e, canvasGo, "PauseButton", "II", "pause", {1, 1}, {-30, -30}, {120, 120}, white, player, "Pause", nullptr);
  // Offsets and sizes are in units of the 1920 x 1080 reference. This pedal spans 60 to 260 from
  // the right edge and the brake 300 to 500, which leaves a gap of 40 between them.
  uiButton(e, canvasGo, "AcceleratorButton", "GO", "pedal", {1, 0}, {-60, 60}, {200, 300}, {0.35f, 0.85f, 0.35f, 0.9f},
           player, "AcceleratorDown", "AcceleratorUp");
  uiButton(e, canvasGo, "BrakeButton", "STOP", "pedal", {1, 0}, {-300, 60}, {200, 220}, {0.9f, 0.3f, 0.25f, 0.9f},
           player, "BrakeDown", "BrakeUp");
  uiButton(e, canvasGo, "LeftButton", "", "left", {0, 0}, {60, 60}, {220, 220}, white, player, "LeftDown", "LeftUp");
  uiButton(e, canvasGo, "RightButton", "", "right", {0, 0}, {320, 60}, {220, 220}, white, player, "RightDown", "RightUp");
  GameObject& speed = e.createObject("SpeedText", &canvasGo);
  uiRect(speed, {0.5f, 1}, {0, -30}, {600, 80});
  auto& t = speed.addComponent<Text>();
  t.text = "Deliver the load to the depot";
  t.fontSize = 40;
  t.alignment = TextAlignment::MiddleCenter;
  t.color = {1, 1, 1, 1};
  t.raycastTarget = false;
}

bool build(Engine& e, Scene& s, int carCount) {
  GameObject& ground = e.createObjectIn(s, "Ground");
  // The top of the ground comes to -0.05, just under the roads and the wheels.
  ground.transform().setPosition({0, -0.15f, 0});
  auto& g = ground.addComponent<MeshRenderer>();
  g.shape = MeshShape::Box;
  g.size = {600, 0.2f, 600};
  g.material.color = {0.36f, 0.55f, 0.28f, 1};

  road(e, s, "RoadMain", {0, 0, 100}, {10, 0.1f, 320}, 0);
  // The roads overlap where they cross, so each has its own height (0, 0.01 and 0.005); equal
  // heights would make their surfaces flicker through each other.
  road(e, s, "RoadCross", {0, 0.01f, 160}, {10, 0.1f, 200}, 90);
  road(e, s, "RoadSide", {95, 0.005f, 160}, {10, 0.1f, 220}, 0);

  GameObject& player = truck(e, s);

  int rows = std::max(carCount, 0);
  for (int i = 0; i < rows; ++i) {
    // Parked along both kerbs of the main road, ahead of the truck.
    float side = (i % 2 == 0) ? 7.5f : -7.5f;
    // Integer division gives both cars of a pair the same distance: cars 0 and 1 stand at 25, cars
    // 2 and 3 at 34. Thirty cars end at 151, short of the crossing at 160.
    float z = 25.0f + static_cast<float>(i / 2) * 9.0f;
    car(e, s, i, {side, 0, z}, i % 2 == 0 ? 0.0f : 180.0f);
  }

  GameObject& cp = e.createObjectIn(s, "CheckPoint");
  cp.setTag("CheckPoint");
  cp.transform().setPosition({0, 0, 60});
  auto& ring = cp.addComponent<MeshRenderer>();
  ring.shape = MeshShape::Cylinder;
  ring.size = {9, 5, 9};
  // Lifts the cylinder by half its height, so it stands on the ground while the object itself
  // stays at height 0.
  ring.center = {0, 2.5f, 0};
  ring.material.color = {0.2f, 0.95f, 0.35f, 0.35f};
  ring.material.emissive = true;

  GameObject& dest = e.createObjectIn(s, "Destination");
  // On the side road, just above its surface at 0.055.
  dest.transform().setPosition({95, 0.06f, 220});
  auto& pad = dest.addComponent<MeshRenderer>();
  pad.shape = MeshShape::Plane;
  pad.size = {12, 1, 12};
  pad.material = {{1.0f, 0.85f, 0.1f, 1}, true, textures::kChecker, {0, 0}, {3, 3}};
  GameObject& arrow = e.createObject("Arrow", &dest);
  arrow.transform().setLocalPosition({0, 6, 0});
  // Stands the flat plane upright, so the arrow can be seen from the road.
  arrow.transform().setLocalEulerAngles({-90, 0, 0});
  auto& a = arrow.addComponent<MeshRenderer>();
  a.shape = MeshShape::Plane;
  a.size = {5, 1, 5};
  a.material = {{1.0f, 0.85f, 0.1f, 1}, true, textures::kArrow, {0, 0}, {1, 1}};
  for (float x : {-20.0f, 20.0f})
    for (int k = 0; k < 6; ++k) {
      GameObject& tree = e.createObjectIn(s, "Tree");
      // Rows run from 15 to 215 in steps of 40, so the nearest trees stand at 135 and 175, clear
      // of the crossing at 160.
      tree.transform().setPosition({x, 0, 15.0f + 40.0f * static_cast<float>(k)});
      part(e, tree, "Trunk", MeshShape::Cylinder, {0.6f, 3, 0.6f}, {0, 1.5f, 0}, {0.4f, 0.27f, 0.15f, 1});
      part(e, tree, "Crown", MeshShape::Cone, {4, 6, 4}, {0, 5.5f, 0}, {0.15f, 0.45f, 0.18f, 1});
    }
  controls(e, s, player);
  return true;
}

}  // namespace

// Works as a toggle. The time scale belongs to the whole engine, so more than the truck is
// affected.
void DemoDriver::Pause() {
  paused_ = !paused_;
  engine().time().setTimeScale(paused_ ? 0.0f : 1.0f);
  Log::info(paused_ ? "Demo paused" : "Demo resumed");
}

void DemoDriver::update() {
  float dt = engine().time().deltaTime();
  float throttle = std::max(command.accelerator, pedalAccelerator_ ? 1.0f : 0.0f);
  float brake = std::max(command.brake, pedalBrake_ ? 1.0f : 0.0f);
  // The sources add up and opposite buttons cancel. A wheel at 0.4 with the right button held
  // makes 1.4, which the clamp brings back to 1.
  float steer = command.wheel + command.tilt + (command.rightButton || right_ ? 1.0f : 0.0f) -
                (command.leftButton || left_ ? 1.0f : 0.0f);
  steer = std::clamp(steer, -1.0f, 1.0f);
  // Full throttle gains 6.0 - 0.8 = 5.2 m/s each second, and coasting loses 0.8.
  speed += (throttle * 6.0f - brake * 14.0f - 0.8f) * dt;
  if (command.handbrake) speed -= 20.0f * dt;
  // The floor of 0 means that braking stops the truck but does not reverse it. maxSpeed must not
  // be negative, since std::clamp needs its bounds in order.
  speed = std::clamp(speed, 0.0f, maxSpeed);
  // Steering fades in up to 6 m/s, so a standing truck does not spin on the spot. At 3 m/s full
  // steer turns 35 degrees per second.
  float turn = steer * turnRate * std::min(speed / 6.0f, 1.0f) * dt;
  // Turning comes before moving, so the step below already follows the new heading.
  transform().rotate({0, turn, 0}, Space::World);
  transform().translate(transform().forward() * speed * dt, Space::World);
}

void DemoDriver::reflect(TypeBuilder<DemoDriver>& t) {
  t.field("maxSpeed", &DemoDriver::maxSpeed)
      .field("turnRate", &DemoDriver::turnRate)
      .op("AcceleratorDown", &DemoDriver::AcceleratorDown)
      .op("AcceleratorUp", &DemoDriver::AcceleratorUp)
      .op("BrakeDown", &DemoDriver::BrakeDown)
      .op("BrakeUp", &DemoDriver::BrakeUp)
      .op("LeftDown", &DemoDriver::LeftDown)
      .op("LeftUp", &DemoDriver::LeftUp)
      .op("RightDown", &DemoDriver::RightDown)
      .op("RightUp", &DemoDriver::RightUp)
      .op("Pause", &DemoDriver::Pause);
}

void installDemoScene(Engine& engine, int carCount) {
  if (!engine.types().find(DemoDriver::kTypeName)) engine.types().add<DemoDriver>();
  registerRenderTypes(engine.types());
  registerUiTypes(engine.types());
  // The count is captured by value because the builder is called after this function has returned.
  engine.scenes().setBuildList({{"DesktopDemo", [carCount](Engine& e, Scene& s) { return build(e, s, carCount); }}});
}

}  // namespace lh::desktop
