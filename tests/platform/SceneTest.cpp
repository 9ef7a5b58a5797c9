/*
 * Drives scene loading through a fixture engine and checks which objects exist and which
 * life-cycle calls they received. The fixture installs a build list of small scenes whose objects
 * carry a Quiet component, and Quiet writes "name:event" lines into a shared journal. A test
 * requests a load, steps the engine so that the request is carried out, then compares the journal.
 * Reading the journal through take() also empties it, so a call placed before the action under
 * test throws away the lines left by setup.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // The journal pointer is static, so it has to be set before a scene build creates a Quiet
    // component.
    Quiet::journal = &journal;
    f.registerType<Quiet>();
    // Makes a build function for a scene of one object. The name is captured as a pointer, which
    // is enough because string literals outlive the build list. Returning true tells the engine
    // that the scene was built.
    auto scene = [](const char* objectName) {
      return [objectName](Engine& e, Scene& s) {
        e.createObjectIn(s, objectName).addComponent<Quiet>();
        return true;
      };
    };
    f.engine().scenes().setBuildList({
        {"Boot", scene("BootThing")},
        {"Menu", scene("MenuThing")},
        {"World", scene("WorldThing")},
        {"Broken",
         [](Engine& e, Scene& s) {
           // The object is made before the failure is reported, so a test can tell whether a
           // failed build leaves anything behind.
           e.createObjectIn(s, "HalfBuilt").addComponent<Quiet>();
           return false;
         }},
    });
  }
  // The body runs before the members are destroyed, so components that die with the fixture find a
  // null journal.
  ~SceneTest() override { Quiet::journal = nullptr; }
  Journal take() { return std::exchange(journal, {}); }
  SceneManager& scenes() { return f.engine().scenes(); }

  Journal journal;
  Fixture f;
};

TEST_F(SceneTest, ALoadTakesEffectAtTheStartOfTheNextFrameInOrder) {
  // Index 0 is "Boot", the first entry of the build list; the take() below drops the lines of its
  // start-up.
  scenes().loadScene(0);
  f.step();
  take();
  scenes().loadScene("Menu");
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 0) << "nothing changes within the frame";
  EXPECT_TRUE(take().empty());
  f.step();
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 1);
  // The old scene is shut down completely before the new one wakes, and the new object's start
  // falls in that same frame.
  EXPECT_EQ(take(), (Journal{"BootThing:onDisable", "BootThing:onDestroy", "MenuThing:awake", "MenuThing:onEnable",
                             "MenuThing:start"}));
}

// Starts a background load from inside a frame, as game code does.
class Loader : public Behaviour {
  LH_COMPONENT(Loader)
 public:
  std::shared_ptr<LoadOperation> op;
  void update() override {
    // The handle doubles as a guard: without the test for null, a further load would be requested
    // on every update.
    if (!op) op = engine().scenes().loadSceneAsync(1);
  }
};

TEST_F(SceneTest, BackgroundLoadReportsDoneWhenItHasFinished) {
  auto& loader = f.object("Loader").addComponent<Loader>();
  // Keeps the loader through the load it starts itself; the test reads loader.op by reference
  // after Menu has taken over.
  f.engine().dontDestroyOnLoad(loader.gameObject());
  f.step();
  ASSERT_TRUE(loader.op);
  EXPECT_FALSE(loader.op->isDone()) << "a background load takes more than the frame of its request";
  EXPECT_EQ(f.engine().find("MenuThing"), nullptr);
  f.step();
  auto op = loader.op;
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 1);
}

TEST_F(SceneTest, AdditiveLoadJoinsAndSurvivorsOutliveASingleLoad) {
  scenes().loadScene(1);
  f.step();
  GameObject& manager = f.object("AdManager");
  manager.addComponent<Quiet>();
  f.engine().dontDestroyOnLoad(manager);
  GameObject& local = f.object("Local");
  GameObject& nested = f.object("Nested", &local);
  f.engine().dontDestroyOnLoad(nested);  // only roots may survive
  EXPECT_TRUE(f.log.contains(LogLevel::Warning, "only root objects"));
  scenes().loadScene("World", LoadMode::Additive);
  f.step();
  EXPECT_EQ(scenes().loadedScenes().size(), 2u);
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 1) << "an additive load leaves the active scene";
  EXPECT_NE(f.engine().find("WorldThing"), nullptr);
  take();
  // A load without a mode replaces both loaded scenes, Menu and World, and leaves only the kept
  // root.
  scenes().loadScene(0);
  f.step();
  EXPECT_EQ(f.engine().find("WorldThing"), nullptr);
  EXPECT_EQ(f.engine().find("Local"), nullptr);
  EXPECT_NE(f.engine().find("AdManager"), nullptr);
  const Journal j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "AdManager:onDisable"), 0);
}

TEST_F(SceneTest, AllAwakesOfASceneRunBeforeAnyStart) {
  scenes().setBuildList({{"Two", [](Engine& e, Scene& s) {
                            e.createObjectIn(s, "First").addComponent<Quiet>();
                            e.createObjectIn(s, "Second").addComponent<Quiet>();
                            return true;
                          }}});
  scenes().loadScene(0);
  f.step();
  EXPECT_EQ(take(), (Journal{"First:awake", "First:onEnable", "Second:awake", "Second:onEnable", "First:start",
                             "Second:start"}));
}

// A root that changes the scene's root list while the scene wakes.
class ListChanger : public Behaviour {
  LH_COMPONENT(ListChanger)
 public:
  // Static, so the test can choose the action before the build function creates the component.
  static inline int action = 0;
  void awake() override {
    if (Quiet::journal) Quiet::journal->push_back(gameObject().name() + ":awake");
    switch (action) {
      // Leaving the list shifts the later roots: with First, Changer, Next, Last, removing index 1
      // puts Next there, and a walk going on to index 2 would miss it.
      case 0: engine().dontDestroyOnLoad(gameObject()); break;
      // The new root wakes inside this call, so "Made:awake" lands between Changer and Next.
      case 1: engine().createObject("Made").addComponent<Quiet>(); break;
      case 2: engine().destroy(gameObject()); break;
      case 3: gameObject().setParent(nullptr); break;
    }
  }
};

TEST_F(SceneTest, EveryRootWakesOnceWhateverTheRootsDoToTheList) {
  f.registerType<ListChanger>();
  struct Case {
    int action;
    const char* what;
    Journal awakes;
  };
  const Case cases[] = {
      {0, "moves itself to the kept objects", {"Changer:awake", "Next:awake", "Last:awake"}},
      {1, "makes a new root", {"Changer:awake", "Made:awake", "Next:awake", "Last:awake"}},
      {2, "destroys itself", {"Changer:awake", "Next:awake", "Last:awake"}},
      {3, "re-roots itself", {"Changer:awake", "Next:awake", "Last:awake"}},
  };
  for (const Case& c : cases) {
    ListChanger::action = c.action;
    scenes().setBuildList({{"Roots", [](Engine& e, Scene& s) {
                              e.createObjectIn(s, "First").addComponent<Quiet>();
                              e.createObjectIn(s, "Changer").addComponent<ListChanger>();
                              e.createObjectIn(s, "Next").addComponent<Quiet>();
                              e.createObjectIn(s, "Last").addComponent<Quiet>();
                              return true;
                            }}});
    // Drops the lines written while the previous round's objects were torn down.
    take();
    scenes().loadScene(0);
    f.step();
    Journal awakes;
    for (const std::string& line : take())
      if (line.ends_with(":awake")) awakes.push_back(line);
    // First wakes before Changer acts, so it is common to the four cases and the table leaves it
    // out.
    Journal expected{"First:awake"};
    expected.insert(expected.end(), c.awakes.begin(), c.awakes.end());
    EXPECT_EQ(awakes, expected) << "a root that " << c.what;
    // Case 0 leaves Changer among the kept objects, where the next load would not remove it.
    if (GameObject* kept = f.engine().find("Changer")) f.engine().destroy(*kept);
    f.step();
  }
}

TEST_F(SceneTest, BadIndicesNamesAndBrokenScenesChangeNothing) {
  scenes().loadScene(1);
  f.step();
  take();
  scenes().loadScene(9);
  scenes().loadScene(-1);
  scenes().loadScene("Nowhere");
  // An unknown name still yields a usable handle, already done and failed before any frame runs.
  auto op = scenes().loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone() && op->failed());
  // This name is in the build list, so the failure comes only when the build function returns
  // false during a frame.
  scenes().loadScene("Broken");
  f.step(2);
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 1) << "the menu stays";
  EXPECT_NE(f.engine().find("MenuThing"), nullptr);
  EXPECT_EQ(f.engine().find("HalfBuilt"), nullptr);
  EXPECT_TRUE(take().empty()) << "a broken scene never starts half-built";
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "scene index 9 is outside the build list"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no scene named 'Nowhere'"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "scene 'Broken' could not be built"));
}

}  // namespace
}  // namespace lh::test
