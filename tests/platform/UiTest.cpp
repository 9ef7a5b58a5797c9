/*
 * Drives UI controls both through their own methods and through simulated touches, then checks
 * what happened by reading a log of calls. The fixture builds an engine, a UiSystem with a 1920 x
 * 1080 screen, one canvas and a Receiver component. Bindings made with bind() name a Receiver
 * operation as a string, and each operation appends a line to Receiver::calls, so one comparison
 * checks which actions ran, in what order and with what argument. Touch tests turn canvas
 * positions into screen points with at(), which relies on that screen size. The last tests cover
 * rectangles, canvas scale and the draw list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Records what controls call on it.
class Receiver : public Behaviour {
  LH_COMPONENT(Receiver)

 public:
  // In call order, with the argument as text. Tests that act in several phases clear it between
  // them so that each comparison covers one phase.
  std::vector<std::string> calls;
  static void reflect(TypeBuilder<Receiver>& t) {
    // Bindings find an operation by the string given here, so a new method must be listed before a
    // test can bind it.
    t.op("Tick", &Receiver::Tick)
        .op("Pick", &Receiver::Pick)
        .op("Level", &Receiver::Level)
        .op("Choose", &Receiver::Choose)
        .op("Flag", &Receiver::Flag);
  }
  void Tick() { calls.push_back("Tick"); }
  void Pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
  // The expected strings depend on formatFloat's short form: 1.0f is logged as "Level 1" and 0.5f
  // as "Level 0.5".
  void Level(float v) { calls.push_back("Level " + formatFloat(v)); }
  void Choose(std::string s) { calls.push_back("Choose " + s); }
  // The first literal is made a std::string because two C strings cannot be joined with +.
  void Flag(bool b) { calls.push_back(std::string("Flag ") + (b ? "true" : "false")); }
};

// Its one operation fails with a ScriptError, to show what an exception does to the rest of an
// action list. It is registered in the test that needs it, not in the fixture.
class Thrower : public Behaviour {
  LH_COMPONENT(Thrower)

 public:
  static void reflect(TypeBuilder<Thrower>& t) { t.op("Boom", &Thrower::Boom); }
  void Boom() { throw ScriptError("boom"); }
};

// Gives each test a fresh engine, canvas and Receiver. The Receiver sits on an object outside the
// canvas, so it takes no part in hit tests or in the draw list.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    // The component types are registered before the first addComponent call below uses them.
    registerUiTypes(f.engine().types());
    f.registerType<Receiver>();
    ui = &installUi(f.engine());
    // With the canvas defaults this size gives a scale of 1, so one canvas unit is one screen
    // pixel. The arithmetic in at() depends on it.
    ui->setScreenSize({1920, 1080});
    GameObject& r = f.object("Controller");
    receiver = &r.addComponent<Receiver>();
    canvasObject = &f.object("Canvas");
    canvasObject->addComponent<Canvas>();
  }

  // A UI object with a rect at `pos` (from the canvas centre) of `size`.
  GameObject& element(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    // Without a parent the element goes straight under the canvas. Siblings made later lie on top
    // of earlier ones, so the order of calls in a test matters.
    GameObject& go = f.object(name, parent ? parent : canvasObject);
    RectTransform& rt = go.addComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return go;
  }
  // Makes a button with an Image on the same object. A caller who needs that object again gets it
  // through gameObject().
  Button& button(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& go = element(name, pos, size, parent);
    go.addComponent<Image>();
    return go.addComponent<Button>();
  }
  // Leaving out arg stores an empty Value, meaning that the action brings no argument. On a slider
  // or scrollbar the new value is then passed instead; on a click, an operation that needs an
  // argument reports an error.
  UiBinding bind(const std::string& op, Value arg = {}) { return UiBinding{AnyHandle(receiver), op, arg}; }
  // Screen point of a canvas position (canvas centre at the screen centre, y up).
  static Vec2 at(Vec2 canvasPos) { return {960.0f + canvasPos.x, 540.0f - canvasPos.y}; }

  // The raw pointers below refer to objects created through this engine. They are not owned here
  // and must not be deleted.
  Fixture f;
  UiSystem* ui = nullptr;
  Receiver* receiver = nullptr;
  GameObject* canvasObject = nullptr;
};

// --- clamping and changes -----------------------------------------------------

TEST_F(UiTest, ValuesAreClampedToTheirRanges) {
  // NaN compares false with every number, so a clamp has to handle it on purpose. The expected
  // result is the lower end of the range.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One input and the three results it should give. The unit column serves every property limited
  // to 0..1: fill amount, scrollbar size, scrollbar value and alpha.
  struct Case {
    float in, slider, sliderWhole, unit;
  };
  // Slider over -2..8; whole-number slider over the same; fill, scroll size and alpha over 0..1.
  const Case cases[] = {
      {-5.0f, -2.0f, -2.0f, 0.0f}, {3.4f, 3.4f, 3.0f, 1.0f}, {3.5f, 3.5f, 4.0f, 1.0f},
      {9.0f, 8.0f, 8.0f, 1.0f},    {0.25f, 0.25f, 0.0f, 0.25f}, {nan, -2.0f, -2.0f, 0.0f},
  };
  GameObject& go = f.object("Widgets", canvasObject);
  Slider& s = go.addComponent<Slider>();
  s.setMinValue(-2.0f);
  s.setMaxValue(8.0f);
  GameObject& go2 = f.object("Whole", canvasObject);
  Slider& w = go2.addComponent<Slider>();
  w.setMinValue(-2.0f);
  w.setMaxValue(8.0f);
  // Whole numbers round to the nearest: 3.4 gives 3, 3.5 gives 4 and 0.25 gives 0. The plain
  // slider keeps the fraction.
  w.setWholeNumbers(true);
  Image& img = go.addComponent<Image>();
  Scrollbar& bar = go.addComponent<Scrollbar>();
  CanvasGroup& group = go.addComponent<CanvasGroup>();
  // The controls keep their values from row to row. The NaN row follows 0.25, so a setter that
  // merely ignored NaN would leave 0.25 and fail.
  for (const Case& c : cases) {
    s.setValue(c.in);
    w.setValue(c.in);
    img.setFillAmount(c.in);
    bar.setSize(c.in);
    bar.setValue(c.in);
    group.setAlpha(c.in);
    EXPECT_FLOAT_EQ(s.value(), c.slider) << c.in;
    EXPECT_FLOAT_EQ(w.value(), c.sliderWhole) << c.in;
    EXPECT_FLOAT_EQ(img.fillAmount(), c.unit) << c.in;
    EXPECT_FLOAT_EQ(bar.size(), c.unit) << c.in;
    EXPECT_FLOAT_EQ(bar.value(), c.unit) << c.in;
    EXPECT_FLOAT_EQ(group.alpha(), c.unit) << c.in;
  }
}

TEST_F(UiTest, FieldsSetByNameAreClampedToo) {
  GameObject& go = f.object("Bar", canvasObject);
  Image& img = go.addComponent<Image>();
  // Goes through the reflected type, by strings, as content does. Both lookups can return null,
  // hence the fatal checks before each use.
  const TypeInfo* ti = f.engine().types().find("Image");
  ASSERT_NE(ti, nullptr);
  const FieldInfo* fill = ti->field("fillAmount");
  ASSERT_NE(fill, nullptr);
  // Out of range is not a refusal: set returns true and the value is clamped from 1.7 to 1.
  ASSERT_TRUE(fill->set(img, Value(1.7f)));
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
  // An int is accepted for this float field, then clamped from -1 to 0.
  ASSERT_TRUE(fill->set(img, Value(-1)));
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);
  // A value of the wrong kind is refused, which set reports by returning false.
  EXPECT_FALSE(fill->set(img, Value(std::string("full"))));
}

TEST_F(UiTest, SliderRunsItsChangedActionsOnlyWhenTheValueChanges) {
  Slider& s = f.object("Volume", canvasObject).addComponent<Slider>();
  // Both actions run for each change, in list order, so every change adds a "Level" line followed
  // by a "Tick".
  s.onValueChanged = {bind("Level"), bind("Tick")};
  std::vector<float> seen;
  // The listener holds a reference to seen, so seen must stay alive for as long as the slider can
  // call it.
  s.addValueChangedListener([&](float v) { seen.push_back(v); });

  s.setValue(0.5f);
  s.setValue(0.5f);   // same value
  s.setValue(3.0f);   // clamps to 1
  s.setValue(2.0f);   // clamps to 1 again: no change
  // Stores the value silently. The next call sets the same 0.25 and so finds nothing to report,
  // which shows that the silent call did store it.
  s.setValueWithoutNotify(0.25f);
  s.setValue(0.25f);  // already there
  // Six calls leave two changes: to 0.5, and to 1 after clamping 3. The comparison is made on the
  // clamped value, so 2 after 3 counts as no change.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Level 0.5", "Tick", "Level 1", "Tick"}));
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(UiTest, SliderActionsWithTheirOwnArgumentKeepIt) {
  Slider& s = f.object("Parking", canvasObject).addComponent<Slider>();
  // An argument stored in the binding wins over the slider's new value. Setting 0.1 therefore
  // still calls Pick with 4 and Level with 0.75.
  s.onValueChanged = {bind("Pick", 4), bind("Level", 0.75f)};
  s.setValue(0.1f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 4", "Level 0.75"}));
}

TEST_F(UiTest, ScrollbarChangedActionsRunOnlyOnChange) {
  Scrollbar& bar = f.object("Levels", canvasObject).addComponent<Scrollbar>();
  bar.onValueChanged = {bind("Level")};
  // Clamped to 1 before the comparison, so the next call with 1.0 changes nothing. The size is a
  // separate property, and setting it does not run the value actions.
  bar.setValue(1.5f);
  bar.setValue(1.0f);
  bar.setSize(0.3f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Level 1"}));
}

// --- actions by name ----------------------------------------------------------

TEST_F(UiTest, ClickActionsReachOperationsByNameWithEachArgumentKind) {
  Button& b = button("Play", {0, 0}, {100, 50});
  // The two Level bindings differ on purpose: one carries a float, the other an int that is
  // converted to the float parameter and logged as "Level 2".
  b.onClick = {bind("Tick"), bind("Pick", 3), bind("Level", 2.5f), bind("Level", 2), bind("Choose", std::string("Tilt")),
               bind("Flag", true)};
  b.invokeClick();
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick", "Pick 3", "Level 2.5", "Level 2", "Choose Tilt",
                                                       "Flag true"}));
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(UiTest, ABadOperationNameOrArgumentLogsOneErrorNamingTheControl) {
  Button& b = button("Play", {0, 0}, {100, 50});
  // A faulty binding and a piece of the message it should log. The last row has an empty handle,
  // which is reported differently from a target that was destroyed.
  struct Case {
    UiBinding binding;
    const char* fragment;
  };
  const Case cases[] = {
      {bind("Tock"), "has no operation named 'Tock'"},
      {bind("Pick", std::string("three")), "takes an int argument but the action gives a string"},
      {bind("Pick"), "but the action gives none"},
      {bind("Tick", 1), "takes no argument but the action gives an int"},
      {bind("Choose", 2.0f), "takes a string argument but the action gives a float"},
      {UiBinding{AnyHandle(), "Tick", {}}, "has no target"},
  };
  for (const Case& c : cases) {
    // Log and calls are emptied for each row, so the count of one error belongs to this binding
    // alone.
    f.log.clear();
    receiver->calls.clear();
    // The faulty action comes first. This fixes its index at 0 in the message, and the Tick after
    // it proves that the list carries on.
    b.onClick = {c.binding, bind("Tick")};
    b.invokeClick();
    // Fatal, because the next line reads the first log entry and needs it to exist.
    ASSERT_EQ(f.log.count(LogLevel::Error), 1) << c.fragment;
    const std::string line = f.log.lines().at(0).text;
    EXPECT_NE(line.find("Button on 'Canvas/Play', click action 0"), std::string::npos) << line;
    EXPECT_NE(line.find(c.fragment), std::string::npos) << line;
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick"})) << "only the good action ran: " << c.fragment;
  }
}

TEST_F(UiTest, AnActionOnADestroyedTargetIsAnErrorNotACrash) {
  Button& b = button("Play", {0, 0}, {100, 50});
  GameObject& other = f.object("Gone");
  Receiver& r2 = other.addComponent<Receiver>();
  // Points at a second Receiver, so destroying its object leaves the fixture's own receiver
  // usable.
  b.onClick = {UiBinding{AnyHandle(&r2), "Tick", {}}};
  f.engine().destroy(other);
  // Lets the engine run a step between the destroy call and the click, so that the binding is
  // followed after its target has gone.
  f.step();
  b.invokeClick();
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
  EXPECT_TRUE(f.log.contains("its target no longer exists"));
}

TEST_F(UiTest, AnObjectTargetFindsTheComponentWithTheOperation) {
  GameObject& panel = f.object("Panel", canvasObject);
  Button& b = button("Close", {0, 0}, {100, 50});
  // Both targets are GameObjects, not components. Pick is found on a component of the object,
  // while SetActive acts on the object itself and hides the panel.
  b.onClick = {UiBinding{AnyHandle(&receiver->gameObject()), "Pick", 7},
               UiBinding{AnyHandle(&panel), "SetActive", false}};
  b.invokeClick();
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 7"}));
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(UiTest, ActionThatThrowsIsLoggedAndTheRestStillRun) {
  // Must come before addComponent<Thrower>, since the fixture does not register this type.
  f.registerType<Thrower>();
  Thrower& th = f.object("Bomb").addComponent<Thrower>();
  Button& b = button("Play", {0, 0}, {100, 50});
  // The throwing action stands first. If its exception left invokeClick, Tick would be missing
  // from the calls.
  b.onClick = {UiBinding{AnyHandle(&th), "Boom", {}}, bind("Tick")};
  b.invokeClick();
  EXPECT_EQ(f.log.count(LogLevel::Error), 1);
  EXPECT_TRUE(f.log.contains("boom"));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick"}));
}

TEST_F(UiTest, BindingsAreFieldsContentCanSetAndCopiesPointIntoTheCopy) {
  GameObject& tpl = f.engine().defineTemplate("Dialog");
  // This Receiver belongs to the template, unlike the fixture's receiver. The test turns on the
  // difference between a target inside the template and one outside it.
  Receiver& local = tpl.addComponent<Receiver>();
  GameObject& ok = f.object("Ok", &tpl);
  Button& b = ok.addComponent<Button>();
  const TypeInfo* ti = f.engine().types().find("Button");
  ASSERT_NE(ti, nullptr);
  const FieldInfo* onClick = ti->field("onClick");
  ASSERT_NE(onClick, nullptr);
  // The field is a list of lists: each inner list is one binding, holding the target, the
  // operation name and optionally an argument.
  EXPECT_EQ(onClick->kind, ValueKind::List);
  EXPECT_EQ(onClick->elementKind, ValueKind::List);
  // The first binding targets the template's own Receiver with argument 5; the second targets the
  // scene's receiver and has no argument.
  const Value list(ValueList{Value(ValueList{Value(AnyHandle(&local)), Value(std::string("Pick")), Value(5)}),
                             Value(ValueList{Value(AnyHandle(receiver)), Value(std::string("Tick"))})});
  ASSERT_TRUE(onClick->set(b, list));
  ASSERT_EQ(b.onClick.size(), 2u);
  // Refused because the entry is a bare string where an inner list is expected. The next line has
  // the right shape but an int in place of the name.
  EXPECT_FALSE(onClick->set(b, Value(ValueList{Value(std::string("Tick"))}))) << "a binding needs a target and a name";
  EXPECT_FALSE(onClick->set(b, Value(ValueList{Value(ValueList{Value(AnyHandle(receiver)), Value(3)})})));
  EXPECT_EQ(b.onClick.size(), 2u) << "a rejected value leaves the field alone";

  GameObject* copy = f.engine().instantiate(tpl, Pose{});
  ASSERT_NE(copy, nullptr);
  Button* cb = copy->find("Ok")->getComponent<Button>();
  ASSERT_NE(cb, nullptr);
  // The binding to the template's Receiver now leads to the copy's Receiver, so the template's
  // stays empty. The outside target is not part of the copy and is still the shared one.
  cb->invokeClick();
  EXPECT_EQ(need(copy->getComponent<Receiver>(), "Receiver").calls, (std::vector<std::string>{"Pick 5"}));
  EXPECT_TRUE(local.calls.empty());
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick"}));
}

// --- touches --------------------------------------------------------------------

TEST_F(UiTest, PointerClickRespectsInteractableButInvokeDoesNot) {
  Button& b = button("Buy", {0, 0}, {200, 100});
  b.onClick = {bind("Tick")};
  // Stops both routes a touch can take, the control's own pointerClick and a click through the
  // UiSystem. invokeClick runs the actions without looking at this flag.
  b.interactable = false;
  EXPECT_FALSE(b.pointerClick());
  EXPECT_FALSE(ui->click(at({0, 0})));
  EXPECT_TRUE(receiver->calls.empty());
  b.invokeClick();
  EXPECT_EQ(receiver->calls.size(), 1u);
  b.interactable = true;
  EXPECT_TRUE(ui->click(at({0, 0})));
  EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(UiTest, ACanvasGroupThatIsNotInteractableStopsItsChildren) {
  GameObject& panel = element("Panel", {0, 0}, {800, 600});
  CanvasGroup& group = panel.addComponent<CanvasGroup>();
  // An object without a group between the panel and the button, so the check has to climb more
  // than one level to find the group.
  GameObject& inner = element("Inner", {0, 0}, {400, 300}, &panel);
  Button& b = button("Next", {0, 0}, {200, 100}, &inner);
  b.onClick = {bind("Tick")};
  // The button's own interactable flag is left alone. isInteractableInHierarchy also takes the
  // groups above it into account.
  group.interactable = false;
  EXPECT_FALSE(b.isInteractableInHierarchy());
  EXPECT_FALSE(b.pointerClick());
  EXPECT_FALSE(ui->click(at({0, 0})));
  EXPECT_FALSE(b.pointerDown());
  EXPECT_TRUE(receiver->calls.empty());
  group.interactable = true;
  EXPECT_TRUE(ui->click(at({0, 0})));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick"}));
}

TEST_F(UiTest, TheTopmostElementTakesTheTouch) {
  Button& under = button("Under", {0, 0}, {400, 200});
  under.onClick = {bind("Pick", 1)};
  Button& over = button("Over", {100, 0}, {400, 200});  // later sibling: on top
  over.onClick = {bind("Pick", 2)};

  // Under covers x -200..200 and Over covers -100..300. So 150 lies in both, -150 in Under alone
  // and 700 in neither.
  EXPECT_EQ(ui->hitTest(at({150, 0})).control, &over);
  EXPECT_EQ(ui->hitTest(at({-150, 0})).control, &under);
  EXPECT_EQ(ui->hitTest(at({700, 0})).control, nullptr);

  // A non-interactable button on top still takes the touch: nothing below is pressed.
  over.interactable = false;
  // False although Under could take the click: the hit test picks the top element first, and
  // whether that element is interactable is asked afterwards.
  EXPECT_FALSE(ui->click(at({150, 0})));
  EXPECT_TRUE(receiver->calls.empty());

  // A group that does not block touches lets them through to what lies below.
  CanvasGroup& g = over.gameObject().addComponent<CanvasGroup>();
  g.blocksRaycasts = false;
  // Over is still not interactable here, but its group has taken it out of the hit test, so Under
  // is pressed and logs its 1.
  EXPECT_TRUE(ui->click(at({150, 0})));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 1"}));

  // Hidden by alpha alone it still blocks; inactive it does not.
  g.blocksRaycasts = true;
  g.setAlpha(0.0f);
  // Compares the object that was hit. Fully transparent elements stay in the hit test, so fading
  // something out does not free what lies below it.
  EXPECT_EQ(ui->hitTest(at({150, 0})).object, &over.gameObject());
  over.gameObject().setActive(false);
  EXPECT_EQ(ui->hitTest(at({150, 0})).control, &under);
}

TEST_F(UiTest, AnImageOverlayBlocksButtonsAndAChildLabelReachesItsButton) {
  Button& b = button("Engine", {0, 0}, {200, 200});
  b.onClick = {bind("Tick")};
  GameObject& label = element("Label", {0, 0}, {150, 40}, &b.gameObject());
  label.addComponent<Text>().text = "Start";
  // A hit reports two things: the object actually touched, here the label, and the control it
  // belongs to, found on the label's parent.
  EXPECT_EQ(ui->hitTest(at({0, 0})).object, &label);
  EXPECT_EQ(ui->hitTest(at({0, 0})).control, &b);

  // Made after the button and as large as the screen, so it lies on top. It has no control, and
  // the click therefore ends there with false.
  GameObject& overlay = element("Loading", {0, 0}, {1920, 1080});
  Image& img = overlay.addComponent<Image>();
  EXPECT_FALSE(ui->click(at({0, 0})));
  EXPECT_FALSE(ui->clickObject(b.gameObject())) << "the runner is blocked like a finger";
  // Takes the image out of the hit test while it stays active. The single Tick below comes from
  // this click, so the two blocked attempts ran nothing.
  img.raycastTarget = false;
  EXPECT_TRUE(ui->clickObject(b.gameObject()));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick"}));
}

TEST_F(UiTest, PressAndReleaseDriveHoldToActButtons) {
  Button& pump = button("Pump", {0, 0}, {200, 200});
  pump.onPointerDown = {bind("Flag", true)};
  pump.onPointerUp = {bind("Flag", false)};
  pump.onClick = {bind("Tick")};

  // With no finger number given, the default one is used. The matching pointerUp must use the same
  // number, as the two-finger part below shows.
  EXPECT_TRUE(ui->pointerDown(at({0, 0})));
  EXPECT_TRUE(pump.isPressed());
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Flag true"}));
  // Sliding off and lifting elsewhere releases without a click.
  EXPECT_TRUE(ui->pointerUp(at({800, 400})));
  EXPECT_FALSE(pump.isPressed());
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Flag true", "Flag false"}));

  receiver->calls.clear();
  // Press and release by object stay on the button, so unlike the lift elsewhere above they end in
  // a click. The up action runs before the click action.
  EXPECT_TRUE(ui->pressObject(pump.gameObject()));
  EXPECT_TRUE(ui->releaseObject(pump.gameObject()));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Flag true", "Flag false", "Tick"}));

  // A lift with nothing pressed does nothing.
  receiver->calls.clear();
  EXPECT_FALSE(ui->pointerUp(at({0, 0})));
  EXPECT_FALSE(pump.pointerUp());
  EXPECT_TRUE(receiver->calls.empty());

  // Two fingers on two buttons at once.
  Button& brake = button("Brake", {500, 0}, {200, 200});
  brake.onPointerDown = {bind("Pick", 9)};
  // The last argument is the finger number. Each finger keeps its own pressed control, so lifting
  // finger 2 releases the brake and leaves the pump held by finger 1.
  EXPECT_TRUE(ui->pointerDown(at({0, 0}), 1));
  EXPECT_TRUE(ui->pointerDown(at({500, 0}), 2));
  EXPECT_TRUE(pump.isPressed());
  EXPECT_TRUE(brake.isPressed());
  ui->pointerUp(at({500, 0}), 2);
  EXPECT_TRUE(pump.isPressed());
  EXPECT_FALSE(brake.isPressed());
}

TEST_F(UiTest, ANonInteractableButtonTakesNoPress) {
  Button& pump = button("Pump", {0, 0}, {200, 200});
  pump.onPointerDown = {bind("Flag", true)};
  pump.interactable = false;
  // The press is refused as a whole: it returns false, the button is not marked as pressed and the
  // down action does not run.
  EXPECT_FALSE(ui->pointerDown(at({0, 0})));
  EXPECT_FALSE(pump.isPressed());
  EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(UiTest, DraggingASliderReachesItsEndsExactly) {
  GameObject& go = element("Horizontal", {0, -300}, {600, 60});
  Slider& s = go.addComponent<Slider>();
  s.onValueChanged = {bind("Level")};
  GameObject& vgo = element("Vertical", {700, 0}, {60, 600});
  Slider& v = vgo.addComponent<Slider>();
  // For this direction the value grows upwards along the 600 high track, which spans canvas y
  // -300..300.
  v.direction = SliderDirection::BottomToTop;

  EXPECT_TRUE(ui->dragSlider(go, 1.0f));
  // Exact comparison on purpose: a drag to an end must give precisely 1 or 0. The middle position
  // is allowed a small rounding error.
  EXPECT_EQ(s.value(), 1.0f);
  EXPECT_TRUE(ui->dragSlider(go, 0.0f));
  EXPECT_EQ(s.value(), 0.0f);
  EXPECT_TRUE(ui->dragSlider(go, 0.5f));
  EXPECT_NEAR(s.value(), 0.5f, 1e-4f);
  EXPECT_EQ(receiver->calls.front(), "Level 1");
  EXPECT_EQ(receiver->calls.at(1), "Level 0");

  // A touch on the track (not on the handle) jumps there.
  EXPECT_TRUE(ui->pointerDown(at({700, 150})));
  // The touch is 150 above the centre, so the value is (150 + 300) / 600 = 0.75.
  EXPECT_NEAR(v.value(), 0.75f, 1e-4f);
  // Far above the track. The value stops at exactly 1, and the slider keeps following the finger
  // although it has left the rect.
  ui->pointerMove(at({700, 1000}));
  EXPECT_EQ(v.value(), 1.0f);
  ui->pointerUp(at({700, 1000}));
  // Grabbing the handle where it is does not move the value.
  receiver->calls.clear();
  const float before = s.value();
  // The last drag left the value at about 0.5, so the handle is at the middle of the track, where
  // this touch lands. The value must not change even by a rounding error.
  ui->pointerDown(at({0, -300}));
  EXPECT_EQ(s.value(), before);
  ui->pointerUp(at({0, -300}));
  EXPECT_TRUE(receiver->calls.empty());

  s.interactable = false;
  EXPECT_FALSE(ui->dragSlider(go, 1.0f));
  EXPECT_EQ(s.value(), before);
}

TEST_F(UiTest, EventTriggersSeeDownUpClickAndDrags) {
  GameObject& area = element("SteerArea", {0, 0}, {600, 400});
  area.addComponent<Image>();
  EventTrigger& t = area.addComponent<EventTrigger>();
  t.onPointerDown = {bind("Pick", 1)};
  t.onPointerUp = {bind("Pick", 2)};
  t.onPointerClick = {bind("Tick")};
  t.onBeginDrag = {bind("Choose", std::string("hide"))};
  t.onEndDrag = {bind("Choose", std::string("show"))};
  // A group that is not interactable does not stop a trigger (it is not a control).
  CanvasGroup& group = area.addComponent<CanvasGroup>();
  group.interactable = false;

  // A plain click runs three lists in a fixed order: down, up, click.
  EXPECT_TRUE(ui->click(at({0, 0})));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 1", "Pick 2", "Tick"}));

  receiver->calls.clear();
  ui->pointerDown(at({0, 0}));
  ui->pointerMove(at({5, 0}));  // within the threshold: not yet a drag
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 1"}));
  // The 80 pixel move passes the threshold and begins the drag. The further move to 120 must not
  // begin it a second time.
  ui->pointerMove(at({80, 0}));
  ui->pointerMove(at({120, 0}));
  ui->pointerUp(at({120, 0}));
  // On lifting, the up action runs before the end of the drag. Content that reacts to both will
  // see them in this order.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Pick 1", "Choose hide", "Pick 2", "Choose show"}))
      << "no click after a drag";

  receiver->calls.clear();
  // Blocking is separate from interactable: with this off the trigger is not hit at all, so the
  // click returns false and nothing runs.
  group.blocksRaycasts = false;
  EXPECT_FALSE(ui->click(at({0, 0})));
  EXPECT_TRUE(receiver->calls.empty());
}

// --- layout and drawing ------------------------------------------------------------

TEST_F(UiTest, RectsResolveToScreenPixels) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    UiRect expected;  // at 960 x 540 (canvas scale 0.5)
  };
  // Lengths are in canvas units and halve on screen. In the stretched row the width is 1920 - 100
  // = 1820, giving 910 pixels, the inset of 50 gives x 25, and a height of 50 pixels above the
  // bottom edge gives y 540 - 50 = 490.
  const Case cases[] = {
      // centred 200 x 100
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {430, 245, 100, 50}},
      // top-left corner, pivot at its own top-left, 20 in and 20 down
      {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 80}, {10, 10, 150, 40}},
      // stretched across the bottom, 100 high, inset 50 each side
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-100, 100}, {25, 490, 910, 50}},
      // full stretch
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 960, 540}},
  };
  // Replaces the fixture's size. 960 / 1920 and 540 / 1080 are both 0.5, which is the scale all
  // expected values use.
  ui->setScreenSize({960, 540});
  for (const Case& c : cases) {
    GameObject& go = f.object("E", canvasObject);
    RectTransform& rt = go.addComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.pos;
    rt.sizeDelta = c.size;
    const std::optional<UiRect> r = ui->screenRect(go);
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->x, c.expected.x);
    EXPECT_FLOAT_EQ(r->y, c.expected.y);
    EXPECT_FLOAT_EQ(r->width, c.expected.width);
    EXPECT_FLOAT_EQ(r->height, c.expected.height);
  }
}

TEST_F(UiTest, ChildrenLayOutInsideTheirParentAndScaleWithIt) {
  GameObject& panel = element("Panel", {200, 100}, {400, 200});
  GameObject& child = f.object("Corner", &panel);
  RectTransform& rt = child.addComponent<RectTransform>();
  // Anchors and pivot are all at the parent's upper right corner, so the child's own upper right
  // corner sits there: x is 1360 - 50 = 1310.
  rt.anchorMin = rt.anchorMax = Vec2(1, 1);
  rt.pivot = Vec2(1, 1);
  rt.sizeDelta = Vec2(50, 50);
  // Panel spans x 960..1360 (screen), y 340..540 from the top.
  std::optional<UiRect> r = ui->screenRect(child);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->x, 1310);
  EXPECT_FLOAT_EQ(r->y, 340);
  EXPECT_FLOAT_EQ(r->width, 50);
  // Doubling the panel's scale doubles it about its pivot, children included.
  panel.transform().setLocalScale({2, 2, 1});
  // The rect is a value from the time of the call, so it has to be asked for again after the scale
  // changes.
  r = ui->screenRect(child);
  ASSERT_TRUE(r);
  // The panel's centre is at (1160, 440). Doubled, it spans x 760..1560 and y 240..640, and the
  // child, now 100 wide, starts at 1560 - 100 = 1460.
  EXPECT_FLOAT_EQ(r->x, 1460);
  EXPECT_FLOAT_EQ(r->y, 240);
  EXPECT_FLOAT_EQ(r->width, 100);
  // Not under a canvas, or inactive: no rect.
  EXPECT_FALSE(ui->screenRect(f.object("Loose")).has_value());
  // Deactivating the parent is enough. The child's own active flag is untouched, yet it loses its
  // rect.
  panel.setActive(false);
  EXPECT_FALSE(ui->screenRect(child).has_value());
}

TEST_F(UiTest, CanvasScaleFollowsTheScreen) {
  Canvas& c = *canvasObject->getComponent<Canvas>();
  EXPECT_FLOAT_EQ(c.scaleFactor({1920, 1080}), 1.0f);
  EXPECT_FLOAT_EQ(c.scaleFactor({3840, 2160}), 2.0f);
  c.screenMatchMode = CanvasScreenMatch::MatchWidthOrHeight;
  c.matchWidthOrHeight = 0.0f;
  // A match of 0 uses the width alone: 960 / 1920 = 0.5, whatever the height. A match of 1 uses
  // the height alone: 2160 / 1080 = 2.
  EXPECT_FLOAT_EQ(c.scaleFactor({960, 2000}), 0.5f);
  c.matchWidthOrHeight = 1.0f;
  EXPECT_FLOAT_EQ(c.scaleFactor({960, 2160}), 2.0f);
  c.scaleMode = CanvasScaleMode::ConstantPixelSize;
  // Constant pixel size ignores the screen, so the same size that gave 2 above now gives 1.
  EXPECT_FLOAT_EQ(c.scaleFactor({960, 2160}), 1.0f);
}

// The default keeps a 1920 x 1080 layout whole on any window shape: the
// canvas is at least the reference size on both sides.
TEST_F(UiTest, AnExpandingCanvasKeepsTheWholeLayoutOnAnyWindowShape) {
  Canvas* canvas = canvasObject->getComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  Canvas& c = *canvas;
  EXPECT_TRUE(c.screenMatchMode == CanvasScreenMatch::Expand);
  // Expected is the smaller of width / 1920 and height / 1080. For 800 x 600 these are about 0.417
  // and 0.556, so the width decides; for 2560 x 1080 the height does.
  struct Case { Vec2 screen; float scale; } const cases[] = {
      {{1280, 720}, 2.0f / 3.0f}, {{800, 600}, 800.0f / 1920.0f}, {{1024, 768}, 1024.0f / 1920.0f},
      {{1280, 1000}, 1280.0f / 1920.0f}, {{2560, 1080}, 1.0f}, {{1920, 1200}, 1.0f}};
  for (const Case& k : cases) {
    const float s = c.scaleFactor(k.screen);
    EXPECT_FLOAT_EQ(s, k.scale) << k.screen.x << "x" << k.screen.y;
    // Screen size divided by scale is the canvas size. 800 x 600 becomes 1920 x 1440, so nothing
    // of the layout is cut off. The 0.01 allows for float rounding.
    EXPECT_GE(k.screen.x / s, 1920.0f - 0.01f);
    EXPECT_GE(k.screen.y / s, 1080.0f - 0.01f);
  }
  c.screenMatchMode = CanvasScreenMatch::Shrink;
  // Shrink takes the larger ratio instead, here the height's, so part of the layout's width no
  // longer fits.
  EXPECT_FLOAT_EQ(c.scaleFactor({800, 600}), 600.0f / 1080.0f);
}

TEST_F(UiTest, DrawListFollowsCanvasOrderAndHierarchyWithGroupAlpha) {
  GameObject& panel = element("Panel", {0, 0}, {400, 400});
  panel.addComponent<CanvasGroup>().setAlpha(0.5f);
  GameObject& a = element("A", {0, 0}, {10, 10}, &panel);
  // Group alphas multiply down the hierarchy: A gets 0.5 * 0.5 = 0.25, while its sibling B gets
  // just the panel's 0.5.
  a.addComponent<CanvasGroup>().setAlpha(0.5f);
  element("B", {0, 0}, {10, 10}, &panel);
  GameObject& hidden = element("Hidden", {0, 0}, {10, 10});
  hidden.setActive(false);
  GameObject& top = f.object("TopCanvas");
  // The canvas with order 5 is created before the one with order -1, so drawing in creation order
  // would give a different list.
  top.addComponent<Canvas>().sortingOrder = 5;
  GameObject& over = f.object("Popup", &top);
  over.addComponent<Image>();
  GameObject& back = f.object("BackCanvas");
  back.addComponent<Canvas>().sortingOrder = -1;

  std::vector<std::string> names;
  std::vector<float> alphas;
  for (const UiElement& e : ui->drawList()) {
    names.push_back(e.object->name());
    alphas.push_back(e.alpha);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BackCanvas", "Canvas", "Panel", "A", "B", "TopCanvas", "Popup"}));
  // Compared exactly, which works because halves and quarters have no rounding error in a float.
  EXPECT_EQ(alphas, (std::vector<float>{1, 1, 0.5f, 0.25f, 0.5f, 1, 1}));
  const std::vector<UiElement> list = ui->drawList();
  EXPECT_NE(list.back().image, nullptr);
  // Depth counts levels below the canvas, so a direct child such as Popup has depth 1.
  EXPECT_EQ(list.back().depth, 1);
}

}  // namespace
}  // namespace lh::test
