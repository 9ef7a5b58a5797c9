/*
 * Checks which starting and ending scene a CutscenesHandler picks from the saved mode and level.
 * Each test saves those values first, then builds an inactive handler with filled lists, switches
 * it on and steps a frame, after which the starting scene must be chosen. The ending stays empty
 * until GetEndingCutScene is called. Scene objects are named after their list and level, so
 * results can be compared as strings.
 */
#include <gtest/gtest.h>

#include "game/SaveKeys.h"
#include "gameplay/CutscenesHandler.h"
#include "gameplay/GameplayTypes.h"
#include "objectives/ObjectivesTypes.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class CutscenesHandlerTest : public ::testing::Test {
 protected:
  CutscenesHandlerTest() {
    registerObjectivesTypes(f.engine().types());
    registerGameplayTypes(f.engine().types());
    // The instance is static and would otherwise still refer to the handler of an earlier test.
    CutscenesHandler::instance.reset();
  }

  // Three levels per list; each level's scenes are named after it.
  CutscenesHandler& handler() {
    GameObject& go = f.object("Cutscenes");
    // Kept inactive until the caller switches it on, so a test can still change the lists or the
    // save first.
    go.setActive(false);
    CutscenesHandler& h = go.addComponent<CutscenesHandler>();
    auto fill = [&](std::vector<Handle<MultiArray>>& list, const std::string& prefix) {
      for (int level = 1; level <= 3; ++level) {
        // Level 2 with the prefix Career gives the entry Career2 at index 1, holding Career2Start
        // and Career2End.
        const std::string n = prefix + std::to_string(level);
        MultiArray& entry = f.object(n).addComponent<MultiArray>();
        entry.staring = f.object(n + "Start");
        entry.ending = f.object(n + "End");
        list.push_back(entry);
      }
    };
    fill(h.careerCutscenes, "Career");
    fill(h.oilTankerCutscenes, "Oil");
    h.openWorldCutscenes = f.object("OpenWorldStart");
    return h;
  }

  std::string nameOf(const Handle<GameObject>& h) { return h ? h->name() : "none"; }

  void save(const std::string& mode, int career, int oil) {
    SaveStore& s = f.engine().save();
    s.set(keys::Mode, mode);
    s.set(keys::CareerLevel, career);
    s.set(keys::OilTankerLevel, oil);
  }

  Fixture f;
};

TEST_F(CutscenesHandlerTest, ChoosesScenesByModeAndLevel) {
  struct Case {
    const char* mode;
    int career, oil;
    const char* starting;
    const char* ending;
  };
  // Where the two levels differ, reading the wrong key gives a visibly wrong name: OilTanker with
  // 2 and 3 must give Oil3Start, not Oil2Start.
  const Case cases[] = {
      {"Career", 2, 3, "Career2Start", "Career2End"},
      {"Career", 1, 1, "Career1Start", "Career1End"},
      {"OilTanker", 2, 3, "Oil3Start", "Oil3End"},
      {"OpenWorld", 2, 3, "OpenWorldStart", "none"},
      {"Free", 2, 3, "none", "none"},
      {"DrivingSchool", 2, 3, "none", "none"},
      {"", 2, 3, "none", "none"},
  };
  for (const Case& c : cases) {
    save(c.mode, c.career, c.oil);
    // Handlers from earlier rows remain in the engine, so the instance must move to the newest
    // one.
    CutscenesHandler& h = handler();
    h.gameObject().setActive(true);
    f.step();
    EXPECT_EQ(CutscenesHandler::instance.get(), &h);
    EXPECT_EQ(h.careerLevel, c.career);
    EXPECT_EQ(h.oilTankerLevel, c.oil);
    EXPECT_EQ(nameOf(h.currentStarting), c.starting) << "mode '" << c.mode << "'";
    EXPECT_EQ(nameOf(h.currentEnding), "none") << "the ending is chosen later";
    h.GetEndingCutScene();
    EXPECT_EQ(nameOf(h.currentEnding), c.ending) << "mode '" << c.mode << "'";
  }
}

TEST_F(CutscenesHandlerTest, AnEntryWithoutAStartingSceneChoosesNone) {
  save("Career", 2, 1);
  CutscenesHandler& h = handler();
  // Index 1 is level 2, the saved level. Its ending is kept, to show that the two choices are
  // independent.
  h.careerCutscenes[1]->staring.reset();
  h.gameObject().setActive(true);
  f.step();
  EXPECT_FALSE(h.currentStarting);
  h.GetEndingCutScene();
  EXPECT_EQ(nameOf(h.currentEnding), "Career2End");
}

TEST_F(CutscenesHandlerTest, ALevelOutsideTheListIsReportedAndChoosesNothing) {
  // Levels count from 1, so 0 and 4 lie just outside the three entries. For the smallest int,
  // level - 1 would overflow, so the range must be checked before subtracting.
  for (int level : {0, 4, -2147483647 - 1}) {
    // Cleared for each level, so an earlier row's message cannot satisfy the check.
    f.log.clear();
    save("Career", level, 1);
    CutscenesHandler& h = handler();
    h.gameObject().setActive(true);
    f.step();
    EXPECT_FALSE(h.currentStarting) << "level " << level;
    EXPECT_TRUE(f.log.contains(LogLevel::Error, "careerCutscenes")) << "level " << level;
  }
}

}  // namespace
}  // namespace lh::test
