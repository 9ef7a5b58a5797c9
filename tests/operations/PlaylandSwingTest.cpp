/*
 * Puts a rotation component and a swing component on one ride object with three child pictures,
 * and checks that the level stored in the save decides whether lit pictures stay lit at the start.
 * The scene-event methods are then called by hand: pictures on and off, rotation stopped and
 * resumed, ride deactivated and reactivated. The last test leaves the rotation out and looks for
 * the logged error.
 */
#include <gtest/gtest.h>

#include "game/SaveKeys.h"
#include "operations/OperationsTypes.h"
#include "operations/PlaylandSwing.h"
#include "operations/SwingRotation.h"
#include "platform/render/MeshRenderer.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

struct SwingScene {
  explicit SwingScene(int level, bool picturesOn = true) {
    registerOperationsTypes(f.engine().types());
    PlaylandSwing::instance.reset();
    // The level must be saved before the swing exists, and the picture list filled before the
    // closing step(), so that start-up works with both.
    f.engine().save().set(keys::OilTankerLevel, level);
    ride = &f.object("Swing");
    spin = &ride->addComponent<SwingRotation>();
    spin->axis = Vec3(0.0f, 0.0f, 1.0f);
    spin->degreesPerSecond = 60.0f;
    swing = &ride->addComponent<PlaylandSwing>();
    for (int i = 0; i < 3; ++i) {
      auto& r = f.object("Picture" + std::to_string(i), ride).addComponent<MeshRenderer>();
      r.setEnabled(picturesOn);
      swing->ferrisImages.push_back(&r);
    }
    f.step();
  }
  bool allPictures(bool on) const {
    for (const auto& r : swing->ferrisImages)
      if (r->enabled() != on) return false;
    return true;
  }
  Fixture f;
  GameObject* ride = nullptr;
  SwingRotation* spin = nullptr;
  PlaylandSwing* swing = nullptr;
};

TEST(PlaylandSwingTest, OnlyTheFairgroundLevelHidesThePicturesAtStart) {
  // Level 9 turns lit pictures off. Level 10 begins with them off and they must stay off, so the
  // other levels leave the pictures as they were and do not turn them on.
  for (auto [level, startOn, after] : {std::tuple{9, true, false}, {8, true, true}, {10, false, false}, {0, true, true}}) {
    SwingScene s(level, startOn);
    EXPECT_EQ(PlaylandSwing::instance.get(), s.swing) << level;
    EXPECT_EQ(s.swing->oilTankerLevel, level);
    EXPECT_TRUE(s.allPictures(after)) << level;
  }
}

TEST(PlaylandSwingTest, ThePicturesCanBeShownAndHiddenAgain) {
  SwingScene s(9);
  s.swing->FerrisImageStatus(true);
  EXPECT_TRUE(s.allPictures(true));
  s.swing->FerrisImageStatus(false);
  EXPECT_TRUE(s.allPictures(false));
}

TEST(PlaylandSwingTest, SceneEventsShowHideAndStopTheSwing) {
  SwingScene s(9);
  const Quat before = s.ride->transform().localRotation();
  s.f.advance(0.5);
  const Quat turning = s.ride->transform().localRotation();
  // Half a second at 60 degrees per second is a turn of about 30 degrees; the limit of 25 leaves
  // room for a frame more or less.
  EXPECT_GT(glm::degrees(glm::angle(turning * glm::inverse(before))), 25.0f) << "the ride turns";
  s.swing->SwingStops();
  EXPECT_FALSE(s.spin->enabled());
  s.f.advance(0.5);
  EXPECT_EQ(s.ride->transform().localRotation(), turning);
  // Called by name, as the scene's closing shot does once the generator is full.
  ASSERT_TRUE(s.f.engine().types().find("SwingRotation")->op("Resume"));
  s.spin->Resume();
  s.f.advance(0.5);
  EXPECT_GT(glm::degrees(glm::angle(s.ride->transform().localRotation() * glm::inverse(turning))), 25.0f) << "turning again";
  s.swing->SwingDeActive();
  EXPECT_FALSE(s.ride->activeSelf());
  s.swing->SwingActive();
  EXPECT_TRUE(s.ride->activeSelf());
}

TEST(PlaylandSwingTest, StoppingASwingWithoutARideIsReported) {
  Fixture f;
  auto& swing = f.object("Swing").addComponent<PlaylandSwing>();
  swing.SwingStops();
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no SwingRotation"));
}

}  // namespace
}  // namespace lh::test
