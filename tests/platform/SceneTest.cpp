#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    Quiet::journal = &journal;
    f.registerType<Quiet>();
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
           e.createObjectIn(s, "HalfBuilt").addComponent<Quiet>();
           return false;
         }},
    });
  }
  ~SceneTest() override { Quiet::journal = nullptr; }
  Journal take() { return std::exchange(journal, {}); }
  SceneManager& scenes() { return f.engine().scenes(); }

  Journal journal;
  Fixture f;
};

TEST_F(SceneTest, ALoadTakesEffectAtTheStartOfTheNextFrameInOrder) {
  scenes().loadScene(0);
  f.step();
  take();
  scenes().loadScene("Menu");
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 0) << "nothing changes within the frame";
  EXPECT_TRUE(take().empty());
  f.step();
  EXPECT_EQ(scenes().activeSceneBuildIndex(), 1);
  EXPECT_EQ(take(), (Journal{"BootThing:onDisable", "BootThing:onDestroy", "MenuThing:awake", "MenuThing:onEnable",
                             "MenuThing:start"}));
}

// Starts a background load from inside a frame, as game code does.
class Loader : public Behaviour {
  LH_COMPONENT(Loader)
 public:
  std::shared_ptr<LoadOperation> op;
  void update() override {
    if (!op) op = engine().scenes().loadSceneAsync(1);
  }
};

TEST_F(SceneTest, BackgroundLoadReportsDoneWhenItHasFinished) {
  auto& loader = f.object("Loader").addComponent<Loader>();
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

TEST_F(SceneTest, BadIndicesNamesAndBrokenScenesChangeNothing) {
  scenes().loadScene(1);
  f.step();
  take();
  scenes().loadScene(9);
  scenes().loadScene(-1);
  scenes().loadScene("Nowhere");
  auto op = scenes().loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone() && op->failed());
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
