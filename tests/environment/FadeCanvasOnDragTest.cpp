/*
 * Drives the fader against two canvas groups with the real tween system and reads back their alpha
 * values. The fixture wires the groups into the fader, and the tests then call its operations
 * directly or through drag bindings and advance the clock past the one-second fade. Overlapping
 * fades and a destroyed group are covered as well.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/FadeCanvasOnDrag.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class FadeCanvasOnDragTest : public ::testing::Test {
 protected:
  // The types are registered and the tween system installed before the first component is added,
  // so the fader finds both in place.
  FadeCanvasOnDragTest() {
    registerUiTypes(f.engine().types());
    registerEnvironmentTypes(f.engine().types());
    tweens = &installTweens(f.engine());
    for (const char* name : {"Pedals", "Gears"}) groups.push_back(&f.object(name).addComponent<CanvasGroup>());
    fader = &f.object("SteeringArea").addComponent<FadeCanvasOnDrag>();
    for (CanvasGroup* g : groups) fader->toFadeOnDrag.emplace_back(g);
  }
  Fixture f;
  TweenSystem* tweens = nullptr;
  std::vector<CanvasGroup*> groups;
  FadeCanvasOnDrag* fader = nullptr;
};

TEST_F(FadeCanvasOnDragTest, HidesAndShowsEveryGroupOverOneSecond) {
  const struct {
    bool show;
    float from;
    float to;
  } cases[] = {{false, 1.0f, 0.0f}, {true, 0.0f, 1.0f}};
  // The order of rows is free, because the starting alpha is set by hand before each fade.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show ? "show" : "hide");
    for (CanvasGroup* g : groups) g->setAlpha(c.from);
    c.show ? fader->ShowCanvases() : fader->HideCanvasesNow();
    f.advance(0.5);
    for (CanvasGroup* g : groups) {
      // Strict bounds at half time prove a gradual change without tying the test to an easing
      // curve.
      EXPECT_GT(g->alpha(), std::min(c.from, c.to));
      EXPECT_LT(g->alpha(), std::max(c.from, c.to));
    }
    // 0.5 + 0.55 = 1.05 seconds, just past the end of the fade.
    f.advance(0.55);
    for (CanvasGroup* g : groups) EXPECT_FLOAT_EQ(g->alpha(), c.to);
  }
}

TEST_F(FadeCanvasOnDragTest, ARunningFadeIsNotStoppedByTheNextOne) {
  fader->HideCanvasesNow();
  f.advance(0.5);
  fader->ShowCanvases();
  f.step();
  // Two groups times two fades; a fader that cancelled the running fade would leave 2.
  EXPECT_EQ(tweens->count(), 4u) << "both fades of both groups run";
  // The hide ends first and the show last, so the final value comes from the show.
  f.advance(1.2);
  for (CanvasGroup* g : groups) EXPECT_FLOAT_EQ(g->alpha(), 1.0f);
}

TEST_F(FadeCanvasOnDragTest, DragEventsReachItByOperationName) {
  auto& area = fader->gameObject().addComponent<EventTrigger>();
  // The binding names the game object, not the component, so the operation has to be found among
  // that object's components.
  area.onBeginDrag.push_back({AnyHandle(&fader->gameObject()), "HideCanvasesNow", {}});
  area.onEndDrag.push_back({AnyHandle(&fader->gameObject()), "ShowCanvases", {}});
  invokeBindings(area.onBeginDrag, area, "onBeginDrag");
  f.advance(1.1);
  for (CanvasGroup* g : groups) EXPECT_FLOAT_EQ(g->alpha(), 0.0f);
  invokeBindings(area.onEndDrag, area, "onEndDrag");
  f.advance(1.1);
  for (CanvasGroup* g : groups) EXPECT_FLOAT_EQ(g->alpha(), 1.0f);
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(FadeCanvasOnDragTest, AGroupThatNoLongerExistsIsReportedAndTheOthersStillFade) {
  // From here on groups[0] must not be read, since it is a raw pointer to a component of the
  // destroyed object.
  f.engine().destroy(groups[0]->gameObject());
  f.step();
  fader->HideCanvasesNow();
  f.advance(1.1);
  EXPECT_FLOAT_EQ(groups[1]->alpha(), 0.0f);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "FadeCanvasOnDrag on 'SteeringArea': toFadeOnDrag entry 0 does not exist"));
}

}  // namespace
}  // namespace lh::test
