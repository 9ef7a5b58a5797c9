/*
 * Turns the live scene into plain per-frame data: what to draw, from which view, under which
 * lighting. The gathering functions look components up by type through the engine, skip disabled
 * ones and copy the values into new structs, so they keep no state between calls. The camera
 * functions share ViewPose: some build it from a target or a scene camera, and viewMatrix and
 * projectionMatrix turn it into matrices. Draw items still point at their renderers, so they
 * depend on those objects staying alive.
 */
#include "platform/render/RenderQuery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/fx/EnvironmentSettings.h"
#include "platform/fx/Light.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/MeshGeometry.h"
#include "platform/render/ModelRenderer.h"

namespace lh {

std::vector<DrawItem> collectDrawItems(const Engine& engine) {
  std::vector<DrawItem> out;
  for (MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>()) {
    if (!r->enabled()) continue;
    DrawItem item;
    item.world = r->worldMatrix();
    item.shape = r->shape;
    item.renderer = r;
    // The first three matrix columns are the object's axes in world space, so their lengths give
    // its scale with rotation removed.
    Vec3 axisX(item.world[0]);
    Vec3 axisY(item.world[1]);
    Vec3 axisZ(item.world[2]);
    Vec3 worldSize(glm::length(axisX), glm::length(axisY), glm::length(axisZ));
    item.textureRepeat = r->material.textureScale * autoTextureRepeat(r->shape, worldSize);
    item.boundsCentre = Vec3(item.world[3]);
    // Half the diagonal of the scaled box: a world size of 2 by 1 by 2 has a diagonal of 3, so the
    // radius is 1.5.
    item.boundsRadius = 0.5f * glm::length(worldSize);
    out.push_back(item);
  }
  for (ModelRenderer* r : engine.findObjectsOfType<ModelRenderer>()) {
    if (!r->enabled() || r->model.empty()) continue;
    DrawItem item;
    item.model = r;
    if (r->instances.empty()) {
      item.world = r->worldMatrix();
      item.boundsCentre = Vec3(item.world[3]);
      out.push_back(item);
    } else if (r->isStatic) {
      // One item for all placements; its bounds hold every placement's origin.
      item.world = r->worldMatrix();
      item.batched = true;
      // The box starts inside out so that the first placement sets both corners.
      Vec3 lo(1e30f), hi(-1e30f);
      for (const Vec4& p : r->instances) {
        // Only xyz of a placement is used here, taken as a point in the renderer's own space.
        Vec3 w(item.world * Vec4(Vec3(p), 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
      }
      item.boundsCentre = 0.5f * (lo + hi);
      item.boundsRadius = 0.5f * glm::length(hi - lo);
      out.push_back(item);
    } else {
      // Placements that can move get one item each. The same item is refilled and copied on every
      // pass, keeping its model pointer and a bounds radius of 0.
      for (const Vec4& p : r->instances) {
        item.world = r->instanceMatrix(p);
        item.boundsCentre = Vec3(item.world[3]);
        out.push_back(item);
      }
    }
  }
  return out;
}

Mat4 viewMatrix(const ViewPose& view) {
  // The scene's axes are left-handed (x right, y up, z forward), as content
  // and the game code assume; the left-handed view keeps +x on the right.
  Vec3 forward = view.rotation * Vec3(0, 0, 1);
  // Turning up by the same rotation keeps it perpendicular to forward. A fixed world up would be
  // parallel to forward in a straight-down view and leave the matrix undefined.
  Vec3 up = view.rotation * Vec3(0, 1, 0);
  return glm::lookAtLH(view.position, view.position + forward, up);
}

Mat4 projectionMatrix(const ViewPose& view, float aspect) {
  // A window of zero width would otherwise make the projection divide by zero.
  aspect = std::max(aspect, 0.01f);
  if (view.orthographicSize > 0.0f) {
    float h = view.orthographicSize;
    // A half height of 50 at aspect 2 shows 200 units across and 100 up. Both projections map
    // depth to -1..1.
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, view.nearClip, view.farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, view.nearClip, view.farClip);
}

ViewPose chaseView(const Transform& target, float distance, float height) {
  Vec3 forward = target.forward();
  forward.y = 0.0f;
  // A target facing straight up or down has no horizontal heading, and normalising a zero vector
  // would give NaN, so +z stands in.
  if (glm::length(forward) < 1e-4f) forward = Vec3(0, 0, 1);
  forward = glm::normalize(forward);
  ViewPose v;
  v.position = target.position() - forward * distance + Vec3(0, height, 0);
  // With the default distance and height, the camera looks 15 units forward and 3.5 down to this
  // point.
  Vec3 lookAt = target.position() + forward * 4.0f + Vec3(0, 1.0f, 0);
  Vec3 dir = glm::normalize(lookAt - v.position);
  v.rotation = glm::quatLookAtLH(dir, Vec3(0, 1, 0));
  return v;
}

ViewPose topDownView(const Vec3& centre, float halfHeight, float headingDegrees) {
  ViewPose v;
  v.position = centre + Vec3(0, 200.0f, 0);
  float h = glm::radians(headingDegrees);
  // Heading 0 gives +z and 90 gives +x. World up cannot serve here because it is parallel to the
  // view direction.
  Vec3 up(std::sin(h), 0.0f, std::cos(h));
  // Looking down (+z of the camera is -y of the world).
  v.rotation = glm::quatLookAtLH(Vec3(0, -1, 0), up);
  v.orthographicSize = halfHeight;
  v.nearClip = 1.0f;
  v.farClip = 500.0f;
  return v;
}

SceneView resolveSceneView(const Engine& engine) {
  SceneView out;
  for (CameraBlender* b : engine.findObjectsOfType<CameraBlender>()) {
    // The first blender with a live camera or a blend in progress wins, and no later one is
    // considered.
    if (!b->isActiveAndEnabled() || (!b->liveCamera() && !b->isBlending())) continue;
    CameraView cv = b->output();
    out.view.position = cv.pose.position;
    out.view.rotation = cv.pose.rotation;
    out.view.fieldOfView = cv.fieldOfView;
    // Clip planes come from a camera on the blender's own object; without one, the ViewPose
    // defaults stay.
    if (Camera* cam = b->gameObject().getComponent<Camera>()) {
      out.view.nearClip = cam->nearClipPlane;
      out.view.farClip = cam->farClipPlane;
    }
    out.source = ViewSource::Blender;
    return out;
  }
  Camera* best = nullptr;
  for (Camera* c : engine.findObjectsOfType<Camera>()) {
    // With equal depths the later camera found wins, because the comparison accepts ties.
    if (c->isActiveAndEnabled() && !c->isInset() && (!best || c->depth >= best->depth)) best = c;
  }
  if (best) {
    const Transform& t = best->transform();
    out.view.rotation = t.rotation();
    // The rotation must be set first, since it turns the shake into world space.
    out.view.position = t.position() + shakeOffsetFor(engine, out.view.rotation);
    out.view.fieldOfView = best->fieldOfView;
    out.view.nearClip = best->nearClipPlane;
    out.view.farClip = best->farClipPlane;
    out.source = ViewSource::Camera;
  }
  return out;
}

std::vector<InsetView> collectInsetViews(const Engine& engine) {
  std::vector<InsetView> out;
  for (Camera* c : engine.findObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled() || !c->isInset()) continue;
    InsetView& v = out.emplace_back();
    v.rect = glm::clamp(c->rect, Vec4(0.0f), Vec4(1.0f));
    v.depth = c->depth;
    v.view.position = c->transform().position();
    v.view.rotation = c->transform().rotation();
    v.view.fieldOfView = c->fieldOfView;
    v.view.nearClip = c->nearClipPlane;
    v.view.farClip = c->farClipPlane;
  }
  // Stable, so insets of equal depth keep the order in which they were found.
  std::stable_sort(out.begin(), out.end(), [](const InsetView& a, const InsetView& b) { return a.depth < b.depth; });
  return out;
}

Vec3 shakeOffsetFor(const Engine& engine, const Quat& viewRotation) {
  Vec3 sum(0.0f);
  for (FeedbackPlayer* p : engine.findObjectsOfType<FeedbackPlayer>()) {
    if (p->isActiveAndEnabled()) sum += p->shakeOffset();
  }
  // Shakes add up in view space and are rotated once at the end.
  return viewRotation * sum;
}

Color flashOverlay(const Engine& engine) {
  Color strongest(0.0f);
  for (FeedbackPlayer* p : engine.findObjectsOfType<FeedbackPlayer>()) {
    if (!p->isActiveAndEnabled()) continue;
    Color c = p->flashOverlay();
    // Strictly greater, so the first of equally strong flashes is kept.
    if (c.a > strongest.a) strongest = c;
  }
  return strongest;
}

SceneLighting resolveLighting(const Engine& engine) {
  SceneLighting l;
  const Light* sun = nullptr;
  if (const EnvironmentSettings* env = engine.module<EnvironmentSettings>()) {
    l.ambient = env->ambientColor;
    l.skyTop = env->skybox.top;
    l.skyHorizon = env->skybox.horizon;
    // Without enabled fog, the haze takes the horizon colour and keeps its default density.
    l.fogColor = env->skybox.horizon;
    if (env->fog.enabled) {
      l.fogColor = env->fog.color;
      l.fogDensity = env->fog.density;
    }
    const Light* s = env->sun.get();
    // A disabled sun counts as none, which leads to the search below.
    if (s && s->isActiveAndEnabled()) sun = s;
  }
  if (!sun) {
    for (Light* light : engine.findObjectsOfType<Light>()) {
      if (light->isActiveAndEnabled() && light->type == LightType::Directional) {
        sun = light;
        break;
      }
    }
  }
  // If no sun was found, the SceneLighting defaults for direction, colour and intensity remain.
  if (sun) {
    l.sunDirection = glm::normalize(sun->transform().forward());
    l.sunColor = sun->color;
    l.sunIntensity = sun->intensity;
  }
  float luminance = 0.3f * l.ambient.r + 0.55f * l.ambient.g + 0.15f * l.ambient.b;
  // Luminance 0.36 or more is full day and 0.24 or less full night; 0.30 gives 0.5.
  l.night = std::clamp((0.36f - luminance) / 0.12f, 0.0f, 1.0f);
  // Warmth is red's excess over blue: 0.08 or less gives 0, about 0.25 gives 1. Night must be
  // known first because it fades the evening out.
  l.evening = std::clamp((l.ambient.r - l.ambient.b - 0.08f) * 6.0f, 0.0f, 1.0f) * (1.0f - l.night);
  for (Light* light : engine.findObjectsOfType<Light>()) {
    // Directional lights are never lamps, even those not chosen as the sun.
    if (light->type == LightType::Directional || !light->isActiveAndEnabled()) continue;
    Lamp lamp;
    lamp.position = light->transform().position();
    lamp.direction = glm::normalize(light->transform().forward());
    lamp.color = light->color * light->intensity;
    lamp.range = light->range;
    lamp.spotAngle = light->type == LightType::Spot ? light->spotAngle : 0.0f;
    l.lamps.push_back(lamp);
  }
  return l;
}

std::vector<Sprite> collectSprites(const Engine& engine) {
  std::vector<Sprite> out;
  for (ParticleSystem* ps : engine.findObjectsOfType<ParticleSystem>()) {
    if (!ps->isActiveAndEnabled()) continue;
    for (const Particle& p : ps->particles())
      out.push_back({p.position, p.size, p.color, 0.0f, p.age / p.lifetime, ps->additive});
  }
  return out;
}

GameObject* findPlayer(const Engine& engine) { return engine.findWithTag("Player"); }

std::optional<Vec2> projectToViewport(const ViewPose& view, float aspect, const Vec3& world) {
  Vec4 clip = projectionMatrix(view, aspect) * viewMatrix(view) * Vec4(world, 1.0f);
  // In perspective, w is the depth in front of the camera, so this rejects points behind it and
  // avoids dividing by zero. An orthographic view has w = 1 and always passes.
  if (clip.w <= 1e-5f) return std::nullopt;
  Vec3 ndc = Vec3(clip) / clip.w;
  // y is flipped because clip space points up and the window counts down: ndc (0, 0.5) becomes
  // (0.5, 0.25). Points outside the picture are not clamped, so ndc x = 1.5 gives 1.25.
  return Vec2(0.5f * (ndc.x + 1.0f), 0.5f * (1.0f - ndc.y));
}

}  // namespace lh
