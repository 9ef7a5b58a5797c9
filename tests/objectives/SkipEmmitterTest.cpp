/*
 * Exercises SkipEmmitter against a game controller built by the shared fixture, checking what its
 * operations change in the save store, the engine button, the camera blend and the feedback
 * player. The tests build the controller first, call an operation directly on the emitter and,
 * where the effect is delayed, advance simulated time to see when it arrives.
 */
#include "objectives/ObjectivesFixture.h"
#include "objectives/SkipEmmitter.h"

namespace lh::test {
namespace {

class SkipEmmitterTest : public ObjectivesFixture {
 protected:
  SkipEmmitter& emitter() { return f.object("CutScene").addComponent<SkipEmmitter>(); }
};

TEST_F(SkipEmmitterTest, SkipToLoadingStoresTheSkipAtOnceAndSkipsASecondLater) {
  controller();
  SkipEmmitter& skip = emitter();
  f.step();
  skip.SkipToLoading();
  EXPECT_EQ(f.engine().save().get(keys::SkipCutScene), 1);
  // Checking at 0.9 s and again at 1.1 s brackets the one-second delay from both sides, while the
  // save value above is read before any time has passed.
  f.advance(0.9);
  EXPECT_FALSE(shown("engineStart"));
  f.advance(0.2);
  EXPECT_TRUE(shown("engineStart")) << "the cut-scene skip shows the engine button";
}

TEST_F(SkipEmmitterTest, SkipSignalSkipsAndStoresTheSkip) {
  controller();
  SkipEmmitter& skip = emitter();
  skip.SkipSignal();
  EXPECT_TRUE(shown("engineStart"));
  EXPECT_EQ(f.engine().save().get(keys::SkipCutScene), 1);
}

TEST_F(SkipEmmitterTest, BlendAndShakeGoToTheController) {
  GameControllerScript& gc = controller();
  GameObject& shaker = f.object("Shaker");
  gc.impulse = shaker.addComponent<FeedbackPlayer>();
  SkipEmmitter& skip = emitter();
  skip.Blend_HardOut();
  EXPECT_EQ(gc._cameraBlender->defaultBlend, BlendStyle::HardOut);
  skip.CollisionFeedback();
  EXPECT_TRUE(gc.impulse->isPlaying());
  for (const char* op : {"SkipSignal", "SkipToLoading", "CollisionFeedback", "Blend_HardOut"})
    EXPECT_NE(f.engine().findOperation(skip, op), nullptr) << op;
}

}  // namespace
}  // namespace lh::test
