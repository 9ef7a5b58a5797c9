#pragma once
// What a host draws this frame, read from the loaded scenes: the renderers
// with their world matrices, the view, and the lighting. Hosts turn these
// into pixels; tests read them without a window.
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

namespace lh {

class Engine;
class GameObject;
class Transform;

class ModelRenderer;

struct DrawItem {
  Mat4 world{1.0f};
  MeshShape shape = MeshShape::Box;
  // One of the two is set: a shape with its material, or a model (drawn at
  // `world`, or at every placement merged when `batched`). Valid until the
  // scenes change; hosts use them within the frame.
  const MeshRenderer* renderer = nullptr;
  const ModelRenderer* model = nullptr;
  bool batched = false;
  // The material's scale times the repeats the shape's world size asks for.
  Vec2 textureRepeat{1.0f};
  // Centre and radius of a sphere holding the shape, for culling; a model's
  // radius is 0 when only its geometry knows it (the host measures it).
  Vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;
};

// Enabled renderers and models on objects active in the hierarchy.
std::vector<DrawItem> collectDrawItems(const Engine& engine);

struct ViewPose {
  Vec3 position{0.0f, 5.0f, -10.0f};
  Quat rotation = kIdentity;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1500.0f;
  // Orthographic half height in metres; 0 for a perspective view.
  float orthographicSize = 0.0f;
};

Mat4 viewMatrix(const ViewPose& view);
Mat4 projectionMatrix(const ViewPose& view, float aspect);
// Behind and above a target, looking a little ahead of it.
ViewPose chaseView(const Transform& target, float distance = 11.0f, float height = 4.5f);
// Straight down onto a point; the top of the picture faces the heading
// (degrees clockwise from north, +z).
ViewPose topDownView(const Vec3& centre, float halfHeight, float headingDegrees = 0.0f);

// Where the picture is taken from.
enum class ViewSource {
  Blender,  // the camera blender's output (shake included)
  Camera,   // a camera's own pose (no blender is live)
  None,     // nothing in the scene; the host picks a view (a chase of the player)
};

struct SceneView {
  ViewPose view;
  ViewSource source = ViewSource::None;
};

// The blender's live output if a blender is live, else the enabled camera
// drawn last, else none. Shake from the feedback players is added to a
// camera's own pose (the blender's output already has it).
SceneView resolveSceneView(const Engine& engine);
// A camera that draws into part of the screen, over the main view.
struct InsetView {
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y from the bottom left, width, height: 0..1
  int depth = 0;
  ViewPose view;
};
// The enabled inset cameras, in drawing order (increasing depth).
std::vector<InsetView> collectInsetViews(const Engine& engine);

// The feedback players' screen shake now, in world space for a view with
// this rotation.
Vec3 shakeOffsetFor(const Engine& engine, const Quat& viewRotation);
// The strongest flash showing now (alpha 0 for none).
Color flashOverlay(const Engine& engine);

// A light that is not the sun: a street lamp, a truck's headlights.
struct Lamp {
  Vec3 position{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // where a spot points
  Color color{1.0f};                  // times its intensity
  float range = 10.0f;
  float spotAngle = 0.0f;  // full cone in degrees; 0 lights all round
};

struct SceneLighting {
  Vec3 sunDirection = glm::normalize(Vec3(-0.35f, -1.0f, 0.45f));  // the way the light travels
  Color sunColor{1.0f, 0.96f, 0.88f, 1.0f};
  float sunIntensity = 1.0f;
  Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
  Color skyTop{0.30f, 0.52f, 0.86f, 1.0f};
  Color skyHorizon{0.74f, 0.84f, 0.94f, 1.0f};
  // A faint haze always, so distance reads; the environment's fog replaces it.
  Color fogColor{0.74f, 0.84f, 0.94f, 1.0f};
  float fogDensity = 0.0025f;
  // 0 by day, 1 at night, read from how dark the ambient light is: windows
  // glow and lamps light the road as it falls.
  float night = 0.0f;
  // 0 in the day's white light, 1 in the evening's warm one.
  float evening = 0.0f;
  // 0 dry, 1 rain-soaked roads; the host sets it from the weather.
  float wetness = 0.0f;
  // Enabled point and spot lights in the scene.
  std::vector<Lamp> lamps;
};

// The environment's ambient light, sky and fog, and the sun: the
// environment's sun light, else the first enabled directional light.
SceneLighting resolveLighting(const Engine& engine);

struct Sprite {
  Vec3 position{0.0f};
  float size = 0.5f;
  Color color{1.0f};
  // Taller than wide when set: a streak (a rain drop) of this height.
  float length = 0.0f;
  float life = 0.0f;  // of the particle's lifetime gone, 0..1
  bool additive = false;
};

// Every living particle of the enabled particle systems.
std::vector<Sprite> collectSprites(const Engine& engine);

// The first object tagged "Player", if any.
GameObject* findPlayer(const Engine& engine);

// Where a world point lands in the window, 0..1 from the top left; empty
// behind the camera.
std::optional<Vec2> projectToViewport(const ViewPose& view, float aspect, const Vec3& world);

}  // namespace lh
