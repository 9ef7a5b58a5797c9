/*
 * Checks when and where fireworks are launched, using a scene with two templates and three places.
 * FireWorksStarts sets up a repeating schedule, with a first launch after 0.1 s and then one per
 * interval, and each launch adds a child to one of the places. Counting those children is how the
 * tests count launches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/FireWorks.h"
#include "operations/OperationsTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

struct FireWorksScene {
  FireWorksScene() {
    registerOperationsTypes(f.engine().types());
    for (const char* name : {"Rocket", "Fountain"}) {
      GameObject& tpl = f.engine().defineTemplate(name);
      templates.push_back(&tpl);
    }
    for (int i = 0; i < 3; ++i) places.push_back(&f.object("Place" + std::to_string(i)));
    fw = &f.object("FireWorks").addComponent<FireWorks>();
    for (GameObject* t : templates) fw->fireWorks.push_back(t);
    for (GameObject* p : places) fw->pos.push_back(&p->transform());
    f.step();
  }
  // A launch may land on any place, so only the sum over all of them is predictable.
  int launched() const {
    int n = 0;
    for (const GameObject* p : places) n += p->childCount();
    return n;
  }
  Fixture f;
  std::vector<GameObject*> templates;
  std::vector<GameObject*> places;
  FireWorks* fw = nullptr;
};

TEST(FireWorksTest, LaunchesAfterATenthAndThenAtTheIntervalHeldAtTheStart) {
  FireWorksScene s;
  EXPECT_FLOAT_EQ(s.fw->randTimer, 0.7f);
  s.fw->FireWorksStarts();
  s.f.advance(0.05);
  EXPECT_EQ(s.launched(), 0);
  s.f.advance(0.1);
  EXPECT_EQ(s.launched(), 1);
  // The launch picks a new randTimer between 0.7 and 2, but the running schedule keeps the 0.7 it
  // was started with.
  EXPECT_GE(s.fw->randTimer, 0.7f);
  EXPECT_LE(s.fw->randTimer, 2.0f);
  // Launches at 0.1, 0.8, 1.5, 2.2 and 2.9, whatever randTimer now holds.
  s.f.advance(2.95 - 0.15);
  EXPECT_EQ(s.launched(), 5);
  for (const GameObject* p : s.places)
    for (const auto& child : p->children()) {
      const std::string& n = child->name();
      EXPECT_TRUE(n.find("Rocket") != std::string::npos || n.find("Fountain") != std::string::npos) << n;
    }
}

TEST(FireWorksTest, ANewStartTakesTheNewIntervalAndReplacesTheOldSchedule) {
  FireWorksScene s;
  s.fw->FireWorksStarts();
  s.f.advance(0.15);
  ASSERT_EQ(s.launched(), 1);
  s.fw->randTimer = 1.5f;
  s.fw->FireWorksStarts();
  // From now: 0.1 and 1.6 s later only.
  s.f.advance(1.7);
  // One launch from before plus two new ones. Had the old schedule survived, its launches at 0.8
  // and 1.5 s would have made it five.
  EXPECT_EQ(s.launched(), 3);
}

TEST(FireWorksTest, EmptyListsAreReportedAndLaunchNothing) {
  FireWorksScene s;
  // Only the places are removed; the templates stay, so one empty list is enough to stop the
  // launch.
  s.fw->pos.clear();
  s.fw->FireWorksManager();
  EXPECT_TRUE(s.f.log.contains(LogLevel::Error, "fireWorks and pos both need entries"));
  EXPECT_EQ(s.launched(), 0);
}

}  // namespace
}  // namespace lh::test
