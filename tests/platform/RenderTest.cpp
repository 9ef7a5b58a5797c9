// Renderer components and what a host reads from them to draw a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/fx/EnvironmentSettings.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/MeshGeometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuery.h"
#include "platform/render/TextureLibrary.h"
#include "support/Fixture.h"

namespace lh {
namespace {

// Starts each test with a fresh engine, since the test framework builds a new fixture object per
// test. The member `f` is constructed before the constructor body runs, so the types are
// registered before a test can add a renderer.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() { registerRenderTypes(f.engine().types()); }
  test::Fixture f;
};

TEST(MeshGeometryTest, EveryShapeFitsTheUnitBoxWithUnitNormalsFacingOut) {
  // Runs the same checks on seven shapes, so a new shape must be added to this list by hand to be
  // covered.
  for (MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder,
                          MeshShape::Plane, MeshShape::Cone, MeshShape::Road}) {
    SCOPED_TRACE(static_cast<int>(shape));
    MeshData m = buildMesh(shape);
    ASSERT_FALSE(m.indices.empty());
    // The triangle loop below reads indices `i`, `i + 1` and `i + 2`, so a leftover index would
    // take it past the end. The assert stops the test before that.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // The bounds start inside out, so the first vertex replaces both of them and no real position
    // can be hidden by the starting values.
    Vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    }
    EXPECT_NEAR(lo.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hi.x, 0.5f, 1e-4f);
    EXPECT_NEAR(lo.z, -0.5f, 1e-4f);
    EXPECT_NEAR(hi.z, 0.5f, 1e-4f);
    // The plane is held to the unit box in x and z alone, because it has no height to fill.
    if (shape != MeshShape::Plane) {
      EXPECT_NEAR(lo.y, -0.5f, 1e-4f);
      EXPECT_NEAR(hi.y, 0.5f, 1e-4f);
    }
    // Every shape is convex around its centre (the plane: seen from above),
    // so each triangle's winding normal points away from the centre.
    Vec3 inside = shape == MeshShape::Plane ? Vec3(0, -1, 0) : Vec3(0.0f);
    // `at` throws on an index beyond the vertex list, so a bad index fails the test instead of
    // reading stray memory. For a box's +x face the winding normal is along +x and the triangle's
    // middle has x = 0.5, which gives a positive product; swapping two indices would turn it
    // negative.
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      Vec3 a = m.vertices.at(m.indices[i]).position;
      Vec3 b = m.vertices.at(m.indices[i + 1]).position;
      Vec3 c = m.vertices.at(m.indices[i + 2]).position;
      // The cross product is as long as twice the triangle's area and is left unnormalised,
      // because just its sign matters below. Its length also tells the flat triangles that have no
      // usable direction.
      Vec3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-7f) continue;  // the poles' slivers
      EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - inside), 0.0f) << "triangle " << i / 3;
    }
  }
}

TEST(MeshGeometryTest, OnlyARoadsTopCarriesItsTexture) {
  MeshData road = buildMesh(MeshShape::Road);
  for (const MeshVertex& v : road.vertices) {
    // The flag follows the direction of the normal: a vertex on top, with y near 1, carries 1, and
    // those of the sides and the underside carry 0.
    EXPECT_EQ(v.textured, v.normal.y > 0.5f ? 1.0f : 0.0f);
  }
  // A length of 60 gives 10 repeats, one for 6 units of road, while the width of 8 has no
  // influence. At length 2 the same ratio would be a third, yet the result stays at 1. A box gets
  // 1 whatever its size.
  EXPECT_EQ(autoTextureRepeat(MeshShape::Road, {8, 0.2f, 60}), Vec2(1, 10));
  EXPECT_EQ(autoTextureRepeat(MeshShape::Road, {8, 0.2f, 2}), Vec2(1, 1));
  EXPECT_EQ(autoTextureRepeat(MeshShape::Box, {8, 0.2f, 60}), Vec2(1, 1));
}

TEST(TextureLibraryTest, NamedTexturesAreGeneratedAndUnknownOnesAreNot) {
  for (const char* name : {textures::kArrow, textures::kLaneMarks, textures::kChecker, textures::kStripes}) {
    SCOPED_TRACE(name);
    auto t = generateTexture(name);
    ASSERT_TRUE(t.has_value());
    // Four bytes per pixel; the size must match exactly.
    ASSERT_EQ(t->rgba.size(), static_cast<std::size_t>(t->width * t->height * 4));
    int covered = 0;
    for (int y = 0; y < t->height; ++y)
      for (int x = 0; x < t->width; ++x) covered += t->alphaAt(x, y) > 127;
    // Both bounds matter: a blank picture would give 0 covered pixels and a solid one would give
    // width times height, and neither shows a pattern.
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, t->width * t->height);
  }
  // An unknown name yields no texture at all rather than a blank one, so callers can tell the two
  // apart.
  EXPECT_FALSE(generateTexture("noSuchTexture").has_value());
  EXPECT_FALSE(generateTexture("").has_value());
}

// Compares three columns of the turned picture, at 25, 50 and 85 percent of its width. These are
// the fractions at which the test below measures the rows of the upright arrow, so shaft, base and
// tip are each sampled. For a 64 pixel square, the turned pixel (16, 0) must equal the upright
// pixel (63, 16).
TEST(TextureLibraryTest, TheAcrossArrowIsTheArrowTurnedToPointAlongU) {
  auto along = generateTexture(textures::kArrow);
  auto across = generateTexture(textures::kArrowAcross);
  ASSERT_TRUE(along.has_value() && across.has_value());
  EXPECT_EQ(across->blend, TextureBlend::Cutout);
  // Column u of the turned arrow is row v of the upright one.
  for (int u : {across->width / 4, across->width / 2, across->width * 85 / 100})
    for (int v = 0; v < across->height; ++v)
      EXPECT_EQ(across->alphaAt(u, v), along->alphaAt(along->width - 1 - v, u)) << u << "," << v;
}

TEST(TextureLibraryTest, TheArrowPointsAlongV) {
  auto t = generateTexture(textures::kArrow);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->blend, TextureBlend::Cutout);
  // Counts the pixels of one row that are more than half opaque, which is the arrow's width there.
  auto widthAtRow = [&](int y) {
    int w = 0;
    for (int x = 0; x < t->width; ++x) w += t->alphaAt(x, y) > 127;
    return w;
  };
  // Wide just above the shaft, narrowing to the tip further along v.
  int base = widthAtRow(t->height / 2);
  // Multiplying before dividing keeps the integer result useful: 64 * 85 / 100 is 54, whereas 85 /
  // 100 first would be 0.
  int nearTip = widthAtRow(t->height * 85 / 100);
  int shaft = widthAtRow(t->height / 4);
  EXPECT_GT(base, nearTip);
  EXPECT_GT(base, shaft);
  // Without this an empty lower row would satisfy the comparison above.
  EXPECT_GT(shaft, 0);
}

TEST_F(RenderTest, CollectsEnabledRenderersOfActiveObjectsWithTheirWorldMatrix) {
  GameObject& truck = f.object("Truck");
  truck.transform().setPosition({10, 0, 5});
  truck.transform().setLocalScale({2, 2, 2});
  // The reference is kept because the draw item is later compared with this very component by
  // address.
  auto& body = truck.addComponent<MeshRenderer>();
  body.size = {2, 1, 4};
  body.center = {0, 0.5f, 0};
  body.material.color = {0.9f, 0.1f, 0.1f, 1};

  GameObject& hidden = f.object("Hidden");
  hidden.addComponent<MeshRenderer>().setEnabled(false);
  GameObject& inactiveParent = f.object("Off");
  // The child is itself left active, so it can be dropped from the list only because its parent is
  // switched off.
  f.object("Child", &inactiveParent).addComponent<MeshRenderer>();
  inactiveParent.setActive(false);

  auto items = collectDrawItems(f.engine());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].renderer, &body);
  // The unit mesh's +z corner lands at the transform's scale times size.
  Vec4 corner = items[0].world * Vec4(0.5f, 0.5f, 0.5f, 1);
  // Size and centre apply before the transform. In x, 0.5 * 2 gives 1, doubled by the scale to 2,
  // plus 10 is 12. In y, 0.5 * 1 + 0.5 gives 1, doubled to 2. In z, 0.5 * 4 gives 2, doubled to 4,
  // plus 5 is 9.
  EXPECT_NEAR(corner.x, 10 + 2 * 1.0f, 1e-4f);
  EXPECT_NEAR(corner.y, 2 * (0.5f + 0.5f), 1e-4f);
  EXPECT_NEAR(corner.z, 5 + 2 * 2.0f, 1e-4f);
  // The radius is half the diagonal of the scaled box: size (2, 1, 4) times 2 is (4, 2, 8), whose
  // length is the root of 84, about 9.17, so about 4.58.
  EXPECT_NEAR(items[0].boundsRadius, 0.5f * glm::length(Vec3(4, 2, 8)), 1e-3f);

  // No engine step lies between this and the next call, so the list must reflect the current state
  // and not one cached from a frame.
  body.setEnabled(false);
  EXPECT_TRUE(collectDrawItems(f.engine()).empty());
}

TEST_F(RenderTest, ARoadsLaneMarksRepeatWithItsLengthAndTheMaterialScale) {
  GameObject& road = f.object("Road");
  auto& r = road.addComponent<MeshRenderer>();
  r.shape = MeshShape::Road;
  // The length of 30 is doubled by the object's scale. Working from the size alone would give 5
  // repeats, halved to 2.5, so the expected 5 shows that the scaled length is used.
  r.size = {8, 0.2f, 30};
  r.material.texture = textures::kLaneMarks;
  road.transform().setLocalScale({1, 1, 2});
  r.material.textureScale = {1, 0.5f};
  auto items = collectDrawItems(f.engine());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].textureRepeat, Vec2(1, 5));  // 60 m: 10 dashes, halved
}

TEST_F(RenderTest, TemplateCopiesKeepEveryRendererSetting) {
  GameObject& tpl = f.engine().defineTemplate("Cone");
  auto& r = tpl.addComponent<MeshRenderer>();
  r.shape = MeshShape::Cone;
  r.size = {1, 2, 1};
  r.center = {0, 1, 0};
  // The values differ from field to field, so two settings swapped on the way to the copy would
  // show up below.
  r.material = {{0.2f, 0.4f, 0.6f, 1}, true, textures::kStripes, {0.25f, 0.5f}, {2, 3}};
  r.setEnabled(false);
  GameObject* copy = f.engine().instantiate("Cone", Pose{});
  // The pointer is used straight away, so a failed instantiation has to end the test here.
  ASSERT_NE(copy, nullptr);
  auto* c = copy->getComponent<MeshRenderer>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->shape, MeshShape::Cone);
  EXPECT_EQ(c->size, Vec3(1, 2, 1));
  EXPECT_EQ(c->center, Vec3(0, 1, 0));
  EXPECT_EQ(c->material.color, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_TRUE(c->material.emissive);
  EXPECT_EQ(c->material.texture, textures::kStripes);
  EXPECT_EQ(c->material.textureOffset, Vec2(0.25f, 0.5f));
  EXPECT_EQ(c->material.textureScale, Vec2(2, 3));
  EXPECT_FALSE(c->enabled());
}

TEST_F(RenderTest, AChaseViewSitsBehindAndAboveThePlayerLookingAtIt) {
  GameObject& player = f.object("Truck");
  // The tag is what this object is given before `findPlayer` is expected to return it.
  player.setTag("Player");
  player.transform().setPosition({0, 0, 0});
  player.transform().setEulerAngles({0, 90, 0});  // facing +x
  EXPECT_EQ(findPlayer(f.engine()), &player);
  ViewPose v = chaseView(player.transform());
  // With the player facing +x, behind it means negative x. The camera must be more than 5 units
  // back and more than 2 up, with no sideways shift in z.
  EXPECT_LT(v.position.x, -5.0f);
  EXPECT_GT(v.position.y, 2.0f);
  EXPECT_NEAR(v.position.z, 0.0f, 1e-3f);
  // The player lands in the middle of the picture, a little below centre.
  auto p = projectToViewport(v, 16.0f / 9.0f, player.transform().position());
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 0.5f, 0.02f);
  // Viewport y grows downwards, so a point below the middle of the picture has a value above 0.5.
  EXPECT_GT(p->y, 0.5f);
  EXPECT_LT(p->y, 0.8f);
  // Something to the player's right shows on the right of the picture.
  auto right = projectToViewport(v, 16.0f / 9.0f, player.transform().position() + player.transform().right() * 2.0f);
  ASSERT_TRUE(right.has_value());
  EXPECT_GT(right->x, 0.55f);
  // Behind the camera nothing is projected.
  EXPECT_FALSE(projectToViewport(v, 16.0f / 9.0f, v.position - player.transform().forward() * 5.0f).has_value());
}

TEST(RenderViewTest, TheTopDownViewShowsNorthUpAndEastRight) {
  // The second argument is half the height shown. With an aspect of 1 the width is the same, so 20
  // units east or north is half of the way to the edge: 0.5 + 0.25 across, and 0.5 - 0.25 down the
  // picture.
  ViewPose v = topDownView({100, 0, 50}, 40.0f);
  auto centre = projectToViewport(v, 1.0f, {100, 0, 50});
  auto north = projectToViewport(v, 1.0f, {100, 0, 70});
  auto east = projectToViewport(v, 1.0f, {120, 0, 50});
  ASSERT_TRUE(centre && north && east);
  EXPECT_NEAR(centre->x, 0.5f, 1e-4f);
  EXPECT_NEAR(centre->y, 0.5f, 1e-4f);
  EXPECT_NEAR(north->y, 0.25f, 1e-4f);  // 20 m of a 40 m half height
  EXPECT_NEAR(east->x, 0.75f, 1e-4f);
}

class SceneViewTest : public ::testing::Test {
 protected:
  // Types are registered before the camera and effect systems are installed, and both happen
  // before a test adds a component.
  SceneViewTest() {
    registerCameraTypes(f.engine().types());
    registerFxTypes(f.engine().types());
    installCameras(f.engine());
    installFx(f.engine());
  }
  // Adds a camera on its own object and returns the component for further changes. The field of
  // view of 50 is what later tests look for to recognise a view that came from one of these
  // cameras.
  Camera& camera(const char* name, Vec3 at, int depth = 0) {
    GameObject& go = f.object(name);
    go.transform().setPosition(at);
    auto& c = go.addComponent<Camera>();
    c.depth = depth;
    c.fieldOfView = 50.0f;
    return c;
  }
  test::Fixture f;
};

TEST_F(SceneViewTest, WithoutCamerasTheHostChoosesTheView) {
  f.step();
  EXPECT_EQ(resolveSceneView(f.engine()).source, ViewSource::None);
}

TEST_F(SceneViewTest, TheEnabledCameraDrawnLastGivesTheView) {
  camera("Low", {1, 2, 3}, 0);
  Camera& high = camera("High", {4, 5, 6}, 2);
  // This camera has the highest depth, 5, but is disabled, so the choice must fall on depth 2. A
  // pick by depth alone would return (7, 8, 9).
  Camera& off = camera("Off", {7, 8, 9}, 5);
  off.setEnabled(false);
  high.farClipPlane = 800.0f;
  f.step();
  SceneView v = resolveSceneView(f.engine());
  EXPECT_EQ(v.source, ViewSource::Camera);
  EXPECT_EQ(v.view.position, Vec3(4, 5, 6));
  EXPECT_FLOAT_EQ(v.view.fieldOfView, 50.0f);
  EXPECT_FLOAT_EQ(v.view.farClip, 800.0f);
  // Switching off the whole object must count like disabling its camera. The view then falls back
  // to the one remaining candidate, at depth 0.
  high.gameObject().setActive(false);
  f.step();
  EXPECT_EQ(resolveSceneView(f.engine()).view.position, Vec3(1, 2, 3));
}

TEST_F(SceneViewTest, InsetCamerasDrawOverTheMainViewAndNeverBecomeIt) {
  camera("Main", {1, 2, 3}, 0);
  // Both mirrors lie above the main camera in depth, so picking the main view by depth without
  // looking at `rect` would choose this one. It is also created before the right mirror but has
  // the greater depth, so creation order would give the insets the wrong way round.
  Camera& left = camera("LeftMirror", {-1, 2, 0}, 4);
  left.rect = Vec4(0.02f, 0.7f, 0.2f, 0.2f);
  Camera& right = camera("RightMirror", {1, 2, 0}, 3);
  right.rect = Vec4(0.78f, 0.7f, 0.2f, 0.2f);
  // An inactive inset with the greatest depth must be left out, which keeps the count at two.
  Camera& off = camera("Off", {0, 9, 0}, 9);
  off.rect = Vec4(0.4f, 0.4f, 0.2f, 0.2f);
  off.gameObject().setActive(false);
  f.step();
  EXPECT_EQ(resolveSceneView(f.engine()).view.position, Vec3(1, 2, 3)) << "the main view is the full-screen camera";
  const std::vector<InsetView> insets = collectInsetViews(f.engine());
  ASSERT_EQ(insets.size(), 2u);
  EXPECT_EQ(insets[0].view.position, Vec3(1, 2, 0)) << "drawn in increasing depth";
  EXPECT_EQ(insets[0].rect, Vec4(0.78f, 0.7f, 0.2f, 0.2f));
  EXPECT_EQ(insets[1].view.position, Vec3(-1, 2, 0));
  EXPECT_FLOAT_EQ(insets[1].view.fieldOfView, 50.0f);
}

TEST_F(SceneViewTest, ALiveBlenderGivesItsOutput) {
  Camera& cam = camera("Main", {0, 0, 0});
  auto& blender = cam.gameObject().addComponent<CameraBlender>();
  // A cut has no in-between pose, so the shot's exact position can be expected after two steps.
  blender.defaultBlend = BlendStyle::Cut;
  GameObject& shot = f.object("Shot");
  shot.transform().setPosition({10, 20, 30});
  // 40 differs from the 50 of the real camera, so the result shows whose lens was used.
  shot.addComponent<VirtualCamera>().fieldOfView = 40.0f;
  f.step(2);
  SceneView v = resolveSceneView(f.engine());
  EXPECT_EQ(v.source, ViewSource::Blender);
  EXPECT_NEAR(v.view.position.x, 10.0f, 1e-4f);
  EXPECT_NEAR(v.view.position.z, 30.0f, 1e-4f);
  EXPECT_FLOAT_EQ(v.view.fieldOfView, 40.0f);
  // With its view switched off the blender has nothing live: the camera's own pose.
  shot.setActive(false);
  f.step(2);
  EXPECT_EQ(resolveSceneView(f.engine()).source, ViewSource::Camera);
}

TEST_F(SceneViewTest, AShakeMovesACamerasViewAndAFlashShows) {
  camera("Main", {0, 0, 0});
  GameObject& fx = f.object("Hit");
  auto& player = fx.addComponent<FeedbackPlayer>();
  player.flash = true;
  player.flashColor = {1, 0, 0, 0.8f};
  player.shakeAmplitude = 1.0f;
  f.step();
  EXPECT_EQ(flashOverlay(f.engine()).a, 0.0f);
  player.play();
  f.step(3);
  // Read after the last step, so it is the same offset that the view below has to contain.
  Vec3 expected = player.shakeOffset();
  ASSERT_GT(glm::length(expected), 0.0f);
  // The camera stands at the origin without rotation, so its whole view position is the shake
  // offset.
  EXPECT_NEAR(glm::length(resolveSceneView(f.engine()).view.position - expected), 0.0f, 1e-4f);
  Color flash = flashOverlay(f.engine());
  // The conversion drops alpha, which is held just to being above zero; the colour itself must be
  // exact.
  EXPECT_EQ(Vec3(flash), Vec3(1, 0, 0));
  EXPECT_GT(flash.a, 0.0f);
  // Turned with the view: a sideways shake of a camera facing +x moves along z.
  Quat facingX = quatFromEuler({0, 90, 0});
  Vec3 turned = shakeOffsetFor(f.engine(), facingX);
  // A yaw of 90 degrees takes forward from +z to +x and therefore right from +x to -z, hence the
  // minus sign.
  EXPECT_NEAR(turned.z, -expected.x, 1e-4f);
}

TEST_F(SceneViewTest, LightingComesFromTheEnvironmentAndItsSun) {
  // Taken before any setting changes, so the last check can show that the ambient colour really
  // moved.
  SceneLighting defaults = resolveLighting(f.engine());
  EnvironmentSettings& env = EnvironmentSettings::of(f.engine());
  env.ambientColor = {0.1f, 0.2f, 0.3f, 1};
  env.skybox.top = {0, 0, 1, 1};
  env.fog.enabled = true;
  env.fog.density = 0.05f;
  env.fog.color = {0.5f, 0.5f, 0.5f, 1};
  GameObject& lamp = f.object("Lamp");
  // Created before the other lights, so a search that took the first light of whatever type would
  // wrongly settle on it.
  lamp.addComponent<Light>().type = LightType::Point;
  GameObject& other = f.object("OtherSun");
  // A pitch of 90 degrees turns forward from +z to -y. No type is set on this light, so the test
  // also relies on new lights being directional.
  other.transform().setEulerAngles({90, 0, 0});
  other.addComponent<Light>();
  f.step();
  SceneLighting l = resolveLighting(f.engine());
  EXPECT_EQ(l.ambient, Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(l.skyTop, Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(l.fogDensity, 0.05f);
  EXPECT_EQ(l.fogColor, Color(0.5f, 0.5f, 0.5f, 1));
  // The first directional light, pointing straight down; the point light is no sun.
  EXPECT_NEAR(l.sunDirection.y, -1.0f, 1e-4f);
  GameObject& sunGo = f.object("Sun");
  sunGo.transform().setEulerAngles({0, 0, 0});
  auto& sun = sunGo.addComponent<Light>();
  sun.intensity = 0.5f;
  // An explicit sun wins over the directional light that was created earlier. Unrotated, it shines
  // along +z, and its own intensity comes with it.
  env.sun = Handle<Light>(&sun);
  f.step();
  l = resolveLighting(f.engine());
  EXPECT_NEAR(l.sunDirection.z, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(l.sunIntensity, 0.5f);
  EXPECT_NE(defaults.ambient, l.ambient);
}

TEST_F(SceneViewTest, LivingParticlesBecomeSprites) {
  GameObject& smoke = f.object("Smoke");
  smoke.transform().setPosition({3, 1, 2});
  auto& ps = smoke.addComponent<ParticleSystem>();
  // Added to a live object it started playing at once; start it afresh.
  ps.stop(true, true);
  // A burst of 5 with no steady emission makes the count independent of how much time a step
  // covers.
  ps.burst = 5;
  ps.emissionRate = 0;
  ps.startSize = 0.7f;
  f.step();
  EXPECT_TRUE(collectSprites(f.engine()).empty());
  ps.play();
  f.step();
  auto sprites = collectSprites(f.engine());
  ASSERT_EQ(sprites.size(), static_cast<std::size_t>(ps.particleCount()));
  ASSERT_EQ(sprites.size(), 5u);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // Sprites keep the order of the particle list, so the two can be compared index by index.
    EXPECT_EQ(sprites[i].position, ps.particles()[i].position);
    EXPECT_FLOAT_EQ(sprites[i].size, ps.particles()[i].size);
  }
  // Disabling takes effect on the next collection, without a step in between.
  ps.setEnabled(false);
  EXPECT_TRUE(collectSprites(f.engine()).empty());
}

}  // namespace
}  // namespace lh
