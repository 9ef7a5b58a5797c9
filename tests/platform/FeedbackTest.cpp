/*
 * Checks that a FeedbackPlayer shakes the camera and flashes a colour for set times and then
 * leaves no trace. The fixture sets up a main camera with a blender, a virtual camera at (1, 2, 3)
 * and the player, and steps once before the test starts. Tests play the feedback, step frames of
 * 1/60 s, and read the shake from the blender's pose and the flash from the camera system's
 * overlay.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    registerCameraTypes(f.engine().types());
    registerUiTypes(f.engine().types());
    sys = &installCameras(f.engine());
    GameObject& main = f.object("Main Camera");
    main.addComponent<Camera>();
    blender = &main.addComponent<CameraBlender>();
    // A cut has no transition, so any offset measured later comes from the shake and not from a
    // blend under way.
    blender->defaultBlend = BlendStyle::Cut;
    GameObject& view = f.object("View");
    view.transform().setPosition({1, 2, 3});
    view.addComponent<VirtualCamera>();
    player = &f.object("Impulse").addComponent<FeedbackPlayer>();
    player->shakeAmplitude = 0.5f;
    player->shakeDuration = 0.4f;
    player->flash = true;
    player->flashColor = Color(1, 0, 0, 0.8f);
    player->flashDuration = 0.2f;
    f.step();
  }
  // Measured from the position given to View in the constructor; the two must change together.
  Vec3 offset() const { return blender->outputPose().position - Vec3(1, 2, 3); }

  Fixture f;
  CameraSystem* sys = nullptr;
  CameraBlender* blender = nullptr;
  FeedbackPlayer* player = nullptr;
};

TEST_F(FeedbackTest, ShakeOffsetsTheCameraForItsDurationThenLetsGo) {
  EXPECT_EQ(offset(), Vec3(0.0f));
  player->play();
  EXPECT_TRUE(player->isPlaying());
  float largest = 0.0f;
  bool moved = false;
  for (int i = 0; i < 23; ++i) {  // up to 0.383 s
    f.step();
    const float len = glm::length(offset());
    largest = std::max(largest, len);
    moved = moved || len > 0.0f;
    // The limit applies to the length of the whole offset, 0.5 * 1.3 = 0.65, not to each axis.
    EXPECT_LE(len, 0.5f * 1.3f) << "stays within the amplitude";
  }
  EXPECT_TRUE(moved);
  EXPECT_GT(largest, 0.2f);
  // 25 frames in all, 0.417 s.
  f.step(2);  // past 0.4 s
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(offset(), Vec3(0.0f)) << "back exactly on the view";
}

TEST_F(FeedbackTest, FlashFadesFromItsColourToNothing) {
  EXPECT_EQ(sys->flashOverlay().a, 0.0f);
  player->play();
  f.step();
  const Color first = sys->flashOverlay();
  EXPECT_EQ(Vec3(first), Vec3(1, 0, 0));
  // The fade is linear and one frame has already passed: 0.8 * (1 - 0.0167 / 0.2) is about 0.733.
  EXPECT_NEAR(first.a, 0.8f * (1.0f - (1.0f / 60.0f) / 0.2f), 1e-4f);
  float last = first.a;
  // These bring the total to 11 frames, 0.183 s, still inside the 0.2 s flash, so the alpha can
  // fall strictly each time.
  for (int i = 0; i < 10; ++i) {
    f.step();
    EXPECT_LT(sys->flashOverlay().a, last);
    last = sys->flashOverlay().a;
  }
  f.step(2);
  EXPECT_EQ(player->flashOverlay().a, 0.0f);
  EXPECT_EQ(sys->flashOverlay().a, 0.0f);
}

TEST_F(FeedbackTest, OnlyTheFeedbacksSwitchedOnPlay) {
  player->shake = false;
  player->play();
  f.step();
  EXPECT_EQ(offset(), Vec3(0.0f));
  EXPECT_GT(sys->flashOverlay().a, 0.0f);
  // The first flash is only one frame into its 0.2 s, so stop() has to clear it for the zero alpha
  // below to hold.
  player->stop();
  player->shake = true;
  player->flash = false;
  player->play();
  f.step();
  EXPECT_NE(offset(), Vec3(0.0f));
  EXPECT_EQ(sys->flashOverlay().a, 0.0f);
}

TEST_F(FeedbackTest, ShakeWithNoVirtualCameraReturnsTheCameraToWhereItWas) {
  f.engine().destroy(*f.engine().find("View"));
  // Destruction completes at the end of a frame, so this step removes the view before the camera
  // is placed by hand.
  f.step();
  blender->transform().setPosition({7, 1, 0});
  player->play();
  f.step(5);
  EXPECT_GT(glm::distance(blender->transform().position(), Vec3(7, 1, 0)), 0.0f);
  // 35 frames in all, 0.583 s, well past the 0.4 s shake.
  f.step(30);
  EXPECT_NEAR(glm::distance(blender->transform().position(), Vec3(7, 1, 0)), 0.0f, 1e-5f);
}

TEST_F(FeedbackTest, PlayedByNameFromAButton) {
  GameObject& canvas = f.object("Canvas");
  canvas.addComponent<Canvas>();
  Button& b = f.object("Crash", &canvas).addComponent<Button>();
  // The binding holds the game object and an operation name, not the component, so the click has
  // to find the player through that name.
  b.onClick = {UiBinding{AnyHandle(&player->gameObject()), "PlayFeedbacks", {}}};
  b.invokeClick();
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
  EXPECT_TRUE(player->isPlaying());
}

}  // namespace
}  // namespace lh::test
