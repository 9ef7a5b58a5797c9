// Keys press the game's UI buttons as a finger would.
#include <gtest/gtest.h>

#include "app/desktop/DesktopControls.h"
#include "support/Fixture.h"

namespace lh::desktop {
namespace {

// Records what the buttons trigger: a count of pauses and the sound numbers in order. Its two
// methods are registered as operations, because the buttons built in these tests name their action
// as text.
class GameButtonsProbe final : public Behaviour {
  LH_COMPONENT(GameButtonsProbe)
 public:
  int pauses = 0;
  std::vector<int> sounds;
  void pauseGame() { ++pauses; }
  void playSound(int n) { sounds.push_back(n); }
  static void reflect(TypeBuilder<GameButtonsProbe>& t) {
    t.op("pauseGame", &GameButtonsProbe::pauseGame).op("playSound", &GameButtonsProbe::playSound);
  }
};

class DesktopControlsTest : public ::testing::Test {
 protected:
  DesktopControlsTest() : ui(installUi(f.engine())) {
    registerUiTypes(f.engine().types());
    f.registerType<GameButtonsProbe>();
    ui.setScreenSize({1920, 1080});
    canvas = &f.object("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>();
    probe = &f.object("Controller").addComponent<GameButtonsProbe>();
  }

  // Builds a 100 by 100 button under the canvas whose click runs op on the probe. arg is stored
  // with that click, which is all that tells Sound1 from Sound3 when both run playSound.
  Button& button(const char* name, Vec2 pos, const char* op, Value arg = {}) {
    GameObject& go = f.object(name, canvas);
    auto& rt = go.addComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = {100, 100};
    go.addComponent<Image>();
    auto& b = go.addComponent<Button>();
    b.onClick.push_back({AnyHandle(probe), op, std::move(arg)});
    return b;
  }

  // Changes one key and runs one update of the controls. input keeps the other keys as they were,
  // so two keys can be down together, and a full key press takes a second call with false.
  void hold(Key k, bool down) {
    input.setKey(k, down);
    controls.update(f.engine(), ui, input, names);
  }

  // Has to stay above ui: members are built in the order they are declared, and ui's initialiser
  // calls f.engine().
  test::Fixture f;
  UiSystem& ui;
  GameObject* canvas = nullptr;
  GameButtonsProbe* probe = nullptr;
  InputSample input;
  ControlNames names;
  HeldControls controls;
};

TEST_F(DesktopControlsTest, EscapePressesThePauseButtonAndClicksItWhenLetGo) {
  Button& pause = button("PauseButton", {800, 400}, "pauseGame");
  f.step();
  hold(Key::Escape, true);
  EXPECT_TRUE(pause.isPressed());
  // Going down only presses the button; the click, and with it the pause, comes when the key is
  // let go.
  EXPECT_EQ(probe->pauses, 0);
  f.step(5);
  hold(Key::Escape, true);  // still held: no second press
  hold(Key::Escape, false);
  EXPECT_FALSE(pause.isPressed());
  EXPECT_EQ(probe->pauses, 1);
}

TEST_F(DesktopControlsTest, AButtonNamedOtherwiseIsFoundByTheOperationItRuns) {
  button("TopBar_Pause", {800, 400}, "pauseGame");
  button("Sound1", {-300, 0}, "playSound", Value(1));
  button("Sound3", {0, 0}, "playSound", Value(3));
  f.step();
  // An ASSERT rather than an EXPECT, because the next line dereferences the result.
  ASSERT_NE(findControl(f.engine(), names.pause), nullptr);
  EXPECT_EQ(findControl(f.engine(), names.pause)->name(), "TopBar_Pause");
  // Two buttons run playSound, so the operation's name alone can't pick the horn; the stored
  // argument 3 does.
  EXPECT_EQ(findControl(f.engine(), names.horn)->name(), "Sound3");
  hold(Key::Escape, true);
  hold(Key::Escape, false);
  hold(Key::H, true);
  hold(Key::H, false);
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_EQ(probe->sounds, std::vector<int>{3});
  // No control for the headlights: the key does nothing.
  EXPECT_EQ(findControl(f.engine(), names.lights), nullptr);
  hold(Key::L, true);
  hold(Key::L, false);
  EXPECT_EQ(probe->pauses, 1);
}

TEST_F(DesktopControlsTest, AButtonThatCannotBeUsedIgnoresItsKey) {
  Button& pause = button("PauseButton", {800, 400}, "pauseGame");
  pause.interactable = false;
  f.step();
  hold(Key::Escape, true);
  hold(Key::Escape, false);
  EXPECT_EQ(probe->pauses, 0);
}

// The dialog is stretched over the whole canvas, so it also covers the button. Running the same
// key press twice, with the dialog on and then off, shows that the dialog alone made the
// difference.
TEST_F(DesktopControlsTest, AnOverlayThatBlocksTouchesBlocksTheKeyToo) {
  button("PauseButton", {800, 400}, "pauseGame");
  GameObject& overlay = f.object("Dialog", canvas);
  overlay.addComponent<RectTransform>().stretchToParent();
  overlay.addComponent<Image>();
  f.step();
  hold(Key::Escape, true);
  hold(Key::Escape, false);
  EXPECT_EQ(probe->pauses, 0);
  overlay.setActive(false);
  hold(Key::Escape, true);
  hold(Key::Escape, false);
  EXPECT_EQ(probe->pauses, 1);
}

TEST_F(DesktopControlsTest, TwoKeysHoldTwoButtonsAtOnce) {
  Button& pause = button("PauseButton", {800, 400}, "pauseGame");
  Button& horn = button("HornButton", {0, 0}, "playSound", Value(3));
  f.step();
  hold(Key::Escape, true);
  hold(Key::H, true);
  EXPECT_TRUE(pause.isPressed());
  EXPECT_TRUE(horn.isPressed());
  // Letting go of H must click the horn and leave the pause button held, so each key has to keep
  // track of its own button.
  hold(Key::H, false);
  EXPECT_TRUE(pause.isPressed());
  EXPECT_FALSE(horn.isPressed());
  EXPECT_EQ(probe->sounds, std::vector<int>{3});
}

}  // namespace
}  // namespace lh::desktop
