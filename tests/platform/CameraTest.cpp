/*
 * Checks how a blender picks one virtual camera, moves the view to it and drives the real camera
 * on its own object. The choice changes when virtual cameras are added, enabled, disabled,
 * destroyed or given another priority, and the blender acts on it at the next step with a cut or a
 * blend from the current view. That step only starts a blend, so the tests count one step for the
 * switch and then the blend time. The rest covers the curves, setting a field by name, and the
 * camera list.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    registerCameraTypes(f.engine().types());
    installCameras(f.engine());
    GameObject& main = f.object("Main Camera");
    camera = &main.addComponent<Camera>();
    blender = &main.addComponent<CameraBlender>();
  }
  VirtualCamera& vcam(const std::string& name, Vec3 pos, float fov = 60.0f) {
    // At equal priority the camera enabled last is live, so each call here takes the view at the
    // next step; the order of calls matters to the tests.
    GameObject& go = f.object(name);
    go.transform().setPosition(pos);
    VirtualCamera& v = go.addComponent<VirtualCamera>();
    v.fieldOfView = fov;
    return v;
  }
  Vec3 at() const { return blender->outputPose().position; }

  Fixture f;
  Camera* camera = nullptr;
  CameraBlender* blender = nullptr;
};

TEST_F(CameraTest, TheVirtualCameraEnabledLastIsLiveAndOthersTakeOverWhenItGoes) {
  blender->defaultBlend = BlendStyle::Cut;
  VirtualCamera& a = vcam("Drive", {0, 2, -5});
  VirtualCamera& b = vcam("Lifter", {10, 5, 0});
  f.step();
  EXPECT_EQ(blender->liveCamera(), &b);
  EXPECT_EQ(at(), Vec3(10, 5, 0));
  EXPECT_EQ(camera->transform().position(), Vec3(10, 5, 0)) << "the camera object is moved too";

  b.gameObject().setActive(false);
  f.step();
  EXPECT_EQ(blender->liveCamera(), &a);
  EXPECT_EQ(at(), Vec3(0, 2, -5));

  b.gameObject().setActive(true);
  f.step();
  EXPECT_EQ(blender->liveCamera(), &b);

  // Re-enabling the older one makes it the newest.
  a.setEnabled(false);
  a.setEnabled(true);
  f.step();
  EXPECT_EQ(blender->liveCamera(), &a);

  // A higher priority wins whatever the order.
  b.priority = 20;
  f.step();
  EXPECT_EQ(blender->liveCamera(), &b);

  f.engine().destroy(b.gameObject());
  f.step(2);
  EXPECT_EQ(blender->liveCamera(), &a);
}

TEST(BlendCurveTest, EachStyleHasItsShape) {
  const BlendStyle all[] = {BlendStyle::EaseInOut, BlendStyle::EaseIn, BlendStyle::EaseOut,
                            BlendStyle::HardIn,    BlendStyle::HardOut, BlendStyle::Linear};
  for (BlendStyle s : all) {
    // Exact, not near: a finished blend has to land on its target without a remainder.
    EXPECT_EQ(blendCurve(s, 0.0f), 0.0f);
    EXPECT_EQ(blendCurve(s, 1.0f), 1.0f);
    float last = 0.0f;
    for (int i = 1; i <= 20; ++i) {
      const float v = blendCurve(s, static_cast<float>(i) / 20.0f);
      EXPECT_GE(v, last) << "never moves back: style " << static_cast<int>(s);
      EXPECT_LE(v, 1.0f);
      last = v;
    }
  }
  EXPECT_EQ(blendCurve(BlendStyle::Cut, 0.0f), 1.0f) << "a cut is there at once";
  const float t = 0.5f;
  EXPECT_FLOAT_EQ(blendCurve(BlendStyle::Linear, t), 0.5f);
  EXPECT_FLOAT_EQ(blendCurve(BlendStyle::EaseInOut, t), 0.5f);
  // Ordered at the midpoint: hard out leaves fastest, hard in arrives last.
  EXPECT_GT(blendCurve(BlendStyle::HardOut, t), blendCurve(BlendStyle::EaseIn, t));
  // EaseIn is ahead of linear at the midpoint and EaseOut behind it: the first covers more of the
  // way early, the second late.
  EXPECT_GT(blendCurve(BlendStyle::EaseIn, t), 0.5f);
  EXPECT_LT(blendCurve(BlendStyle::EaseOut, t), 0.5f);
  EXPECT_LT(blendCurve(BlendStyle::HardIn, t), blendCurve(BlendStyle::EaseOut, t));
  // Soft ends: ease-in-out creeps at both ends; hard out settles, hard in starts slowly.
  EXPECT_LT(blendCurve(BlendStyle::EaseInOut, 0.05f), 0.05f);
  EXPECT_GT(blendCurve(BlendStyle::EaseInOut, 0.95f), 0.95f);
  // The bound comes to 0.989, where a linear blend would still be at 0.95.
  EXPECT_GT(blendCurve(BlendStyle::HardOut, 0.95f), 0.999f - 0.01f);
  EXPECT_LT(blendCurve(BlendStyle::HardIn, 0.05f), 0.01f);
}

TEST_F(CameraTest, BlendsMoveFromTheOldViewToTheNewOverTheBlendTime) {
  const BlendStyle styles[] = {BlendStyle::EaseInOut, BlendStyle::EaseIn, BlendStyle::HardIn, BlendStyle::HardOut};
  f.host().setFrameTime(0.1f);
  for (BlendStyle style : styles) {
    blender->defaultBlend = BlendStyle::Cut;
    VirtualCamera& a = vcam("A", {0, 0, 0}, 40.0f);
    f.step();
    blender->defaultBlend = style;
    blender->defaultBlendTime = 1.0f;
    VirtualCamera& b = vcam("B", {10, 0, 0}, 80.0f);
    f.step();  // the switch is seen: the blend starts from A
    EXPECT_TRUE(blender->isBlending());
    EXPECT_EQ(at(), Vec3(0, 0, 0));
    // Five frames of 0.1 s are half of the 1 s blend. For EaseInOut w is 0.5, which gives x = 5
    // and a field of view of 60.
    f.step(5);
    const float w = blendCurve(style, 0.5f);
    EXPECT_NEAR(at().x, 10.0f * w, 1e-3f) << static_cast<int>(style);
    EXPECT_NEAR(blender->outputFieldOfView(), 40.0f + 40.0f * w, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, blender->outputFieldOfView(), 1e-6f);
    f.step(5);
    EXPECT_FALSE(blender->isBlending());
    EXPECT_EQ(at(), Vec3(10, 0, 0));
    EXPECT_EQ(blender->outputFieldOfView(), 80.0f);
    f.engine().destroy(a.gameObject());
    f.engine().destroy(b.gameObject());
    f.step();
  }
}

TEST_F(CameraTest, ACutJumpsAndAMidBlendSwitchStartsFromWhereTheCameraIs) {
  f.host().setFrameTime(0.1f);
  blender->defaultBlend = BlendStyle::Cut;
  vcam("A", {0, 0, 0});
  f.step();
  VirtualCamera& b = vcam("B", {10, 0, 0});
  f.step();
  EXPECT_FALSE(blender->isBlending());
  EXPECT_EQ(at(), Vec3(10, 0, 0));

  blender->defaultBlend = BlendStyle::Linear;
  blender->defaultBlendTime = 1.0f;
  b.gameObject().setActive(false);  // back to A, linearly
  // This step sees the switch and the view is still at B, x = 10; the five after it go halfway to
  // A, x = 5.
  f.step();
  f.step(5);
  EXPECT_NEAR(at().x, 5.0f, 1e-3f);
  // C arrives while the view is halfway from B to A. The new blend has x = 5 at both ends, so x
  // staying at 5 shows that it began at the view, not at A (0) or B (10).
  vcam("C", {5, 10, 0});
  f.step();  // from (5, 0, 0) towards C
  EXPECT_NEAR(at().x, 5.0f, 1e-3f);
  EXPECT_NEAR(at().y, 0.0f, 1e-3f);
  f.step(5);
  EXPECT_NEAR(at().y, 5.0f, 1e-3f);
  f.step(5);
  EXPECT_EQ(at(), Vec3(5, 10, 0));
}

TEST_F(CameraTest, GameSpeedZeroHoldsABlend) {
  f.host().setFrameTime(0.1f);
  blender->defaultBlend = BlendStyle::Linear;
  blender->defaultBlendTime = 1.0f;
  vcam("A", {0, 0, 0});
  f.step();
  vcam("B", {10, 0, 0});
  // One step to see the switch and three of 0.1 s, so the blend is held at about x = 3.
  f.step(4);
  const float x = at().x;
  f.engine().time().setTimeScale(0.0f);
  f.step(10);
  EXPECT_EQ(at().x, x);
  // Progress now runs on unscaled time: ten frames make 1 s, more than the 0.7 s left, though the
  // time scale is still 0.
  blender->ignoreTimeScale = true;
  f.step(10);
  EXPECT_EQ(at().x, 10.0f);
}

TEST_F(CameraTest, FollowAndLookAtShapeTheView) {
  blender->defaultBlend = BlendStyle::Cut;
  GameObject& truck = f.object("Truck");
  truck.transform().setPosition({100, 0, 50});
  GameObject& target = f.object("Crane");
  target.transform().setPosition({100, 0, 60});
  VirtualCamera& v = vcam("Chase", {0, 0, 0});
  v.follow = Handle<Transform>(truck.transform());
  // Added to the position of the unturned truck: (100, 0, 50) + (0, 3, -8) = (100, 3, 42).
  v.followOffset = Vec3(0, 3, -8);
  v.lookAt = Handle<Transform>(target.transform());
  f.step();
  EXPECT_NEAR(glm::distance(at(), Vec3(100, 3, 42)), 0.0f, 1e-4f);
  // +Z is forward, so turning it by the output rotation gives the view direction; the crane lies
  // (0, -3, 18) from the camera.
  const Vec3 fwd = blender->outputPose().rotation * Vec3(0, 0, 1);
  const Vec3 want = glm::normalize(Vec3(100, 0, 60) - Vec3(100, 3, 42));
  EXPECT_NEAR(glm::distance(fwd, want), 0.0f, 1e-4f);
  // A followed object that is destroyed leaves the camera on its own transform.
  f.engine().destroy(truck);
  f.step(2);
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(CameraTest, BlendStyleIsASettingContentAndCodeCanSet) {
  const TypeInfo* ti = f.engine().types().find("CameraBlender");
  ASSERT_NE(ti, nullptr);
  const FieldInfo* field = ti->field("defaultBlend");
  ASSERT_NE(field, nullptr);
  // The field is reached by name through the type registry, and the enum travels as a plain
  // integer.
  ASSERT_TRUE(field->set(*blender, Value(static_cast<int>(BlendStyle::HardOut))));
  EXPECT_EQ(blender->defaultBlend, BlendStyle::HardOut);
  blender->setDefaultBlend(BlendStyle::EaseIn);
  EXPECT_EQ(blender->defaultBlend, BlendStyle::EaseIn);
}

TEST_F(CameraTest, CamerasAreListedInDepthOrder) {
  GameObject& mirror = f.object("Mirror");
  Camera& m = mirror.addComponent<Camera>();
  // Lower depths are listed first, so the mirror comes before the main camera although it was
  // added later.
  m.depth = -1;
  CameraSystem* sys = f.engine().module<CameraSystem>();
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(sys->cameras(), (std::vector<Camera*>{&m, camera}));
  camera->setEnabled(false);
  // No step in between: a disabled camera leaves the list at once.
  EXPECT_EQ(sys->cameras(), (std::vector<Camera*>{&m}));
}

TEST(CameraInstallTest, CamerasMadeBeforeTheSystemAreFound) {
  // Uses its own fixture because CameraTest installs the system before it adds components, and
  // here the order is reversed.
  Fixture g;
  registerCameraTypes(g.engine().types());
  GameObject& main = g.object("Main Camera");
  main.addComponent<Camera>();
  CameraBlender& b = main.addComponent<CameraBlender>();
  GameObject& view = g.object("View");
  view.transform().setPosition({3, 4, 5});
  VirtualCamera& v = view.addComponent<VirtualCamera>();
  // Has to pick up the camera, blender and virtual camera that already exist, not just those added
  // from now on.
  installCameras(g.engine());
  g.step();
  EXPECT_EQ(b.liveCamera(), &v);
  EXPECT_EQ(main.transform().position(), Vec3(3, 4, 5));
  EXPECT_EQ(g.engine().module<CameraSystem>()->cameras().size(), 1u);
}

}  // namespace
}  // namespace lh::test
