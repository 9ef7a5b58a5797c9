#include "app/desktop/DesktopView.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/DesktopDrive.h"
#include "environment/SkyboxChanger.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/minimap/Minimap.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {
namespace {

ViewPose blend(const ViewPose& from, const ViewPose& to, float t) {
  ViewPose v = to;
  v.position = glm::mix(from.position, to.position, t);
  v.rotation = glm::slerp(from.rotation, to.rotation, t);
  return v;
}

// Degrees clockwise from north (+z).
float headingOf(const Transform& t) {
  Vec3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

ImU32 imColor(Color c, float alpha) {
  c = glm::clamp(c, Color(0.0f), Color(1.0f));
  return IM_COL32(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
                  static_cast<int>(c.a * alpha * 255));
}

Minimap* liveMinimap(const Engine& engine) {
  for (Minimap* m : engine.findObjectsOfType<Minimap>()) {
    if (m->isActiveAndEnabled()) return m;
  }
  return nullptr;
}

// Streaks falling through a box that moves with the camera; each drop's place
// comes from its number, so nothing is stored per drop.
void addRain(FrameView& fv, ViewState& state, float dt) {
  state.rainClock += std::max(dt, 0.0f);
  constexpr float kBox = 36.0f;
  constexpr float kHeight = 18.0f;
  constexpr float kFall = 16.0f;  // m/s
  Vec3 forward = fv.view.rotation * Vec3(0, 0, 1);
  Vec3 centre = fv.view.position + Vec3(forward.x, 0.0f, forward.z) * (kBox * 0.4f);
  auto hash = [](std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xffffffU) / static_cast<float>(0x1000000);
  };
  for (int i = 0; i < state.rainDrops; ++i) {
    auto n = static_cast<std::uint32_t>(i);
    float x = (hash(n * 3 + 1) - 0.5f) * kBox;
    float z = (hash(n * 3 + 2) - 0.5f) * kBox;
    float phase = hash(n * 3 + 3) * kHeight;
    float y = kHeight - std::fmod(phase + state.rainClock * kFall, kHeight);
    // Snap the box to a grid so drops do not slide with the camera.
    Vec3 p(std::round(centre.x) + x, fv.view.position.y - 4.0f + y, std::round(centre.z) + z);
    fv.sprites.push_back({p, 0.03f, {0.75f, 0.8f, 0.9f, 0.45f}, 0.7f, 0.5f});
  }
}

}  // namespace

FrameView resolveFrameView(Engine& engine, ViewState& state, float dt) {
  FrameView fv;
  SceneView sv = resolveSceneView(engine);
  if (sv.source != ViewSource::None) {
    fv.view = sv.view;
    state.chase.reset();
  } else if (GameObject* player = findPlayer(engine)) {
    ViewPose target = chaseView(player->transform());
    // Follow quickly but not rigidly, so turns read as turns.
    float t = state.chase ? 1.0f - std::exp(-6.0f * std::max(dt, 0.0f)) : 1.0f;
    ViewPose smooth = state.chase ? blend(*state.chase, target, t) : target;
    state.chase = smooth;
    fv.view = smooth;
    fv.view.position += shakeOffsetFor(engine, fv.view.rotation);
  } else {
    fv.view.position = {0, 30, -40};
    fv.view.rotation = glm::quatLookAtLH(glm::normalize(Vec3(0, -30, 40)), Vec3(0, 1, 0));
    state.chase.reset();
  }
  state.vehicles.update(engine, dt);
  fv.lighting = resolveLighting(engine);
  fv.sprites = collectSprites(engine);
  fv.flash = flashOverlay(engine);
  // The weather knows how long it has rained in game time, so the roads are
  // as wet after a prelude or a scenario played headless as in a window.
  const SkyboxChanger* weather = SkyboxChanger::instance.get();
  fv.lighting.wetness = weather ? weather->roadWetness(engine.time().time()) : 0.0f;
  if (weather && weather->isRaining) addRain(fv, state, dt);
  return fv;
}

SteeringMode steeringModeOf(Engine& engine) {
  if (const VehicleRegistry* r = engine.module<VehicleRegistry>()) return steeringModeFor(r->inputType);
  return SteeringMode::Buttons;
}

void drawMinimap(Engine& engine, GlRenderer& renderer, const std::vector<DrawItem>& items, const FrameView& frame,
                 ImDrawList& dl, PixelSize window, Vec2 toDisplay) {
  Minimap* map = liveMinimap(engine);
  if (map && !map->visible()) return;
  GameObject* player = findPlayer(engine);
  const Transform* target = map ? map->target.get() : (player ? &player->transform() : nullptr);
  if (!map && !target) return;

  // Where the layout puts the map, else the top-left corner.
  int size = std::max(120, std::min(window.width, window.height) / 4);
  int margin = std::max(8, size / 12);
  int left = margin;
  int top = margin;
  int w = size;
  int h = size;
  if (map) {
    if (const UiSystem* ui = engine.module<UiSystem>()) {
      if (auto r = ui->screenRect(map->gameObject()); r && r->width >= 8 && r->height >= 8) {
        left = static_cast<int>(r->x);
        top = static_cast<int>(r->y);
        w = static_cast<int>(r->width);
        h = static_cast<int>(r->height);
      }
    }
  }
  Viewport vp{left, window.height - top - h, w, h};
  float radius = map ? map->viewRadius : 60.0f;
  Vec3 centre = target ? target->position() : Vec3(0.0f);
  if (map && !target) centre = Vec3(map->targetPosition().x, 0.0f, map->targetPosition().y);
  float heading = map ? map->targetHeading() : 0.0f;
  bool rotate = map ? map->rotateWithTarget : false;
  // Half height such that the view radius reaches the nearer edge.
  float halfHeight = radius * std::max(1.0f, static_cast<float>(h) / static_cast<float>(std::max(w, 1)));
  ViewPose topView = topDownView(centre, halfHeight, rotate ? heading : 0.0f);
  // Roads and markers only: buildings and trees would hide the way.
  std::vector<DrawItem> shown;
  for (const DrawItem& it : items) {
    if (!it.renderer) continue;
    const MeshRenderer& r = *it.renderer;
    if (r.shape == MeshShape::Road || r.material.emissive) shown.push_back(it);
  }
  SceneLighting flat = frame.lighting;
  flat.skyHorizon = {0.30f, 0.42f, 0.28f, 1};
  flat.ambient = {1, 1, 1, 1};
  flat.sunIntensity = 0.0f;
  renderer.drawView(vp, topView, flat, shown, {});

  float alpha = map ? map->alpha() : 1.0f;
  ImVec2 a(static_cast<float>(left) * toDisplay.x, static_cast<float>(top) * toDisplay.y);
  ImVec2 b(static_cast<float>(left + w) * toDisplay.x, static_cast<float>(top + h) * toDisplay.y);
  ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  float half = 0.5f * (b.x - a.x);
  float halfY = 0.5f * (b.y - a.y);
  dl.AddRect(a, b, imColor({1, 1, 1, 0.9f}, alpha), 4.0f, 0, 3.0f);
  if (map) {
    // Map coordinates: 1 is the view radius, y up on screen.
    float px = std::min(half, halfY);
    for (const Minimap::Marker& m : map->markers()) {
      ImVec2 p(c.x + m.mapPosition.x * px, c.y - m.mapPosition.y * px);
      float r = std::max(4.0f, 0.05f * (b.x - a.x));
      dl.AddCircleFilled(p, r, imColor(m.marker->color, alpha), 20);
      dl.AddCircle(p, r, imColor({0, 0, 0, 0.8f}, alpha), 20, 2.0f);
    }
  }
  // The player's arrow at the centre, pointing the way the truck faces.
  if (target) {
    float s = 0.07f * (b.x - a.x);
    float turn = rotate ? 0.0f : glm::radians(headingOf(*target));
    auto rot = [&](float x, float y) {
      float cs = std::cos(turn), sn = std::sin(turn);
      return ImVec2(c.x + x * cs - y * sn, c.y + x * sn + y * cs);
    };
    dl.AddTriangleFilled(rot(0, -s * 1.4f), rot(s, s), rot(-s, s), imColor({0.15f, 0.55f, 1, 1}, alpha));
    dl.AddTriangle(rot(0, -s * 1.4f), rot(s, s), rot(-s, s), imColor({1, 1, 1, 1}, alpha), 2.0f);
  }
}

}  // namespace lh::desktop
