/*
 * Plays the log unloading through its four slider steps, then checks what happens when a camera or
 * the message channel is missing. The horizontal slider goes up to 1 and later back to 0, and the
 * vertical one does the same, so neither needs a rewind and steps 3 and 4 start from the 1 left by
 * steps 1 and 2. The two failure tests clear a reference before open() and expect a logged error
 * while the operation carries on.
 */
#include "operations/ExcavatorController.h"

#include <array>

#include "SliderOperationScene.h"

namespace lh::test {
namespace {

struct ExcavatorScene : SliderOperationScene {
  ExcavatorScene() : SliderOperationScene(4) {
    excavator = &addOperation<ExcavatorController>("ManageUnloadLogs");
    // DriveToTruck has no entry among the played states, since the first step only moves its
    // parameter.
    anim = &animator("Excavator", {"DriveToTruck", "LiftLogs", "DriveBackToDropLogs", "DropLogs"},
                     {"LiftLogs", "DriveBackToDropLogs", "DropLogs"});
    set(*excavator, "_logsAnim", *anim);
    const char* names[] = {"_cam_01", "_cam_02", "_cam_03", "_cam_04"};
    for (std::size_t i = 0; i < 4; ++i) {
      cams[i] = &camera(names[i], i == 0);
      set(*excavator, names[i], *cams[i]);
    }
  }
  std::array<bool, 4> camsOn() const {
    return {cams[0]->activeSelf(), cams[1]->activeSelf(), cams[2]->activeSelf(), cams[3]->activeSelf()};
  }
  ExcavatorController* excavator = nullptr;
  Animator* anim = nullptr;
  std::array<GameObject*, 4> cams{};
};

using Cams = std::array<bool, 4>;

TEST(ExcavatorController, FourStepsUnloadTheLogsAndEndTheLevel) {
  ExcavatorScene s;
  s.open();
  ExcavatorController& e = *s.excavator;
  Animator& anim = *s.anim;
  EXPECT_EQ(e._step, 1);
  s.expectMessageAfter("Swipe Left to drive Excavator ", 0.5);

  s.horizontal->setValue(0.999f);
  EXPECT_FLOAT_EQ(anim.getFloat("DriveToTruck"), 0.999f);
  EXPECT_EQ(e._step, 1);
  s.horizontal->setValue(1.0f);
  EXPECT_EQ(e._step, 2);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "LiftLogs");
  EXPECT_FLOAT_EQ(anim.getFloat("LiftLogs"), SliderOperationScene::kUnset) << "not primed";
  EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut);
  // Exactly one camera is on after each change here, so every step has to switch the previous one
  // off.
  EXPECT_EQ(s.camsOn(), (Cams{false, true, false, false}));
  s.expectMessageAfter("Swipe Up to lift logs ", 0.5);

  s.vertical->setValue(0.4f);
  EXPECT_FLOAT_EQ(anim.getFloat("LiftLogs"), 0.4f);
  s.vertical->setValue(1.0f);
  EXPECT_EQ(e._step, 3);
  EXPECT_TRUE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_EQ(s.camsOn(), (Cams{false, false, true, false}));
  EXPECT_EQ(anim.currentStateName(), "DriveBackToDropLogs");
  EXPECT_FLOAT_EQ(anim.getFloat("DriveBackToDropLogs"), 1.0f);
  s.expectMessageAfter("Swipe Right to drive back Excavator ", 0.5);

  // Only exactly 0 ends this step; 0.001 still counts as driving.
  s.horizontal->setValue(0.001f);
  EXPECT_EQ(e._step, 3);
  s.horizontal->setValue(0.0f);
  EXPECT_EQ(e._step, 4);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_TRUE(s.shown(s.vertical));
  EXPECT_EQ(anim.currentStateName(), "DropLogs");
  // The vertical slider was left at 1 by step 2, so DropLogs is primed with 1 and the logs come
  // down as the slider returns to 0.
  EXPECT_FLOAT_EQ(anim.getFloat("DropLogs"), 1.0f);
  EXPECT_EQ(s.camsOn(), (Cams{false, false, false, true}));
  s.expectMessageAfter("Swipe Down to drop logs ", 0.5);

  s.vertical->setValue(0.0f);
  EXPECT_FLOAT_EQ(anim.getFloat("DropLogs"), 0.0f);
  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_FALSE(s.impulse->isPlaying()) << "the excavator does not shake the screen";
  s.expectMessageAfter("Mission Accomplished... ", 0.0);
  // Moving off 0 and back meets the end condition a second time, and no further message may
  // follow.
  s.vertical->setValue(0.5f);
  s.vertical->setValue(0.0f);
  s.expectNoMessageFor(1.0);
  s.expectLevelClear();
  EXPECT_EQ(s.errorsMentioning("ExcavatorController"), 0);
}

TEST(ExcavatorController, AMissingCameraIsReportedAndTheStepStillEnds) {
  ExcavatorScene s;
  // The reference is cleared before opening, so the controller first meets the gap when step 1
  // ends and it tries to switch to the second camera.
  s.excavator->_cam_02.reset();
  s.open();
  // A full second lets the opening message, due after 0.5 s, pass before the next one is awaited.
  s.f.advance(1.0);
  s.horizontal->setValue(1.0f);
  EXPECT_EQ(s.excavator->_step, 2);
  // The first camera still goes off, so the missing one does not cut the camera change short.
  EXPECT_FALSE(s.cams[0]->activeSelf());
  EXPECT_EQ(s.errorsMentioning("_cam_02"), 1);
  s.expectMessageAfter("Swipe Up to lift logs ", 0.5);
}

TEST(ExcavatorController, AMessageWithNoChannelIsReported) {
  ExcavatorScene s;
  // With the shared instance gone before opening, the delayed first message has nowhere to go when
  // its 0.5 s are over.
  PassengerMsgsController::instance.reset();
  s.open();
  s.f.advance(0.6);
  // The error quotes the whole text including its trailing space, and appears once.
  EXPECT_EQ(s.errorsMentioning("(ExcavatorController): there is no driver-message channel for \"Swipe Left to drive Excavator \""), 1);
}

}  // namespace
}  // namespace lh::test
