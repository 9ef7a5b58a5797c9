/*
 * Gives slider operations a complete stage and helpers to judge what they do. The constructor
 * registers types, clears the static controllers, builds controller, chat and panel, and steps one
 * frame with the panel inactive. A test then calls addOperation(), fills further references with
 * set(), and calls open(); that order means the operation first becomes active with its references
 * in place. The expect helpers advance game time themselves and read the chat list and the active
 * flags of the panels.
 */
#pragma once
// A small scene for the unloading operations: a gameplay controller that is
// never started (only its celebration, blend, shake and panels are used), the
// driver-message channel with a chat list to read, and one operation panel
// with its two sliders bound by name, as content binds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/PassengerMsgsController.h"
#include "game/SaveKeys.h"
#include "game/SharedTypes.h"
#include "gameplay/GameControllerScript.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelController.h"
#include "objectives/ObjectivesTypes.h"
#include "objectives/VehicleManager.h"
#include "openworld/OpenWorldTypes.h"
#include "operations/AvoidCollisionController.h"
#include "operations/LifterController.h"
#include "operations/OperationsTypes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {

class SliderOperationScene {
 public:
  explicit SliderOperationScene(int careerLevel) {
    TypeRegistry& types = f.engine().types();
    registerUiTypes(types);
    registerAnimationTypes(types);
    registerCameraTypes(types);
    registerFxTypes(types);
    registerGameplayTypes(types);
    registerObjectivesTypes(types);
    registerOpenWorldTypes(types);
    registerSharedTypes(types);
    registerOperationsTypes(types);
    installAnimation(f.engine());
    installCameras(f.engine());
    installFx(f.engine());
    // Statics outlive a test.
    GameControllerScript::instance.reset();
    PassengerMsgsController::instance.reset();
    LevelController::instance.reset();
    VehicleManager::instance.reset();
    AvoidCollisionController::instance.reset();
    LifterController::instance.reset();

    // The level goes into the save here and into gc->careerlevel below, so an operation finds the
    // same number in both places.
    f.engine().save().set(keys::CareerLevel, careerLevel);
    root = &f.object("Scene");

    GameObject& gcObject = f.object("GameController");
    // The object goes inactive before the component is added. This order keeps the controller from
    // starting, which is why its fields and the static instance are filled by hand.
    gcObject.setActive(false);
    gc = &gcObject.addComponent<GameControllerScript>();
    gc->careerMode = true;
    gc->careerlevel = careerLevel;
    gc->careerLevelTimer = std::vector<float>(16, 300.0f);
    gc->currentState = GameControllerScript::GameState::isGamePlay;
    levelClearDialogue = &hidden("LevelClearDialogue");
    congratulationsPanel = &hidden("CongratulationsPanel");
    gc->levelClearDialogue = levelClearDialogue;
    gc->congratulationsPanel = congratulationsPanel;
    blender = &f.object("Blender", root).addComponent<CameraBlender>();
    // A starting value other than HardOut, so that a test can see an operation change the blend.
    blender->defaultBlend = BlendStyle::EaseInOut;
    gc->_cameraBlender = blender;
    impulse = &f.object("Impulse", root).addComponent<FeedbackPlayer>();
    gc->impulse = impulse;
    ParticleSystem& confetti = f.object("Confetti", root).addComponent<ParticleSystem>();
    // Left on, the particles would play from the start and not wait for the celebration.
    confetti.playOnAwake = false;
    gc->_congratsPSEffects = &confetti;
    GameControllerScript::instance = gc;

    // messages() relies on the order of these two children: the portrait is child 0 and the text
    // is child 1 of an entry.
    GameObject& entry = f.engine().defineTemplate("ChatEntry");
    f.object("Portrait", &entry).addComponent<Image>();
    f.object("Text", &entry).addComponent<Text>();
    GameObject& chat = f.object("Chat", root);
    msgList = &f.object("MsgList", &chat);
    auto& channel = chat.addComponent<PassengerMsgsController>();
    channel.driverProfileIcon = {"driver0"};
    channel.driverMsgTemplate = &entry;
    channel.MsgContainerParent = &msgList->transform();
    channel.psngrFeedBacksMsgsText = &f.object("Banner", &chat).addComponent<Text>();
    channel.sliderBar = &f.object("ChatBar", &chat).addComponent<Scrollbar>();
    channel.notificationIcon = &f.object("ChatMarker", &chat);

    panel = &f.object("Panel", root);
    panel->setActive(false);
    horizontal = &f.object("HorizontalSlider", panel).addComponent<Slider>();
    vertical = &f.object("VerticalSlider", panel).addComponent<Slider>();
    // The vertical slider starts hidden, so finding it shown later means the operation showed it.
    vertical->gameObject().setActive(false);
    f.step();
  }

  GameObject& hidden(const std::string& name) {
    GameObject& go = f.object(name, root);
    go.setActive(false);
    return go;
  }

  // The operation, on the panel, with both sliders' changes bound to `handler` by name.
  template <class T>
  T& addOperation(const std::string& handler, bool withVertical = true) {
    T& op = panel->addComponent<T>();
    horizontal->onValueChanged.push_back(UiBinding{AnyHandle(&op), handler, Value{}});
    set(op, "horizontalSlider", *horizontal);
    // Without the vertical slider, the object still exists under the panel but is neither bound
    // nor handed to the operation.
    if (withVertical) {
      vertical->onValueChanged.push_back(UiBinding{AnyHandle(&op), handler, Value{}});
      set(op, "verticalSlider", *vertical);
    }
    return op;
  }

  // Sets a setting by its registered name, as content does.
  void set(Component& c, const std::string& field, const Object& target) {
    const TypeInfo* type = f.engine().types().typeOf(c);
    // A failed ASSERT returns from this function alone: the field stays unset and the calling test
    // goes on.
    ASSERT_NE(type, nullptr) << c.typeName() << " is not registered";
    const FieldInfo* info = type->field(field);
    ASSERT_NE(info, nullptr) << c.typeName() << " has no field " << field;
    ASSERT_TRUE(info->set(c, Value(AnyHandle(&target)))) << field;
  }

  // An animator with float parameters starting at -1 (so a primed 0 shows) and an idle state.
  Animator& animator(const std::string& name, const std::vector<std::string>& params,
                     const std::vector<std::string>& states) {
    // The controller gets no transitions, so a state from `states` is not entered through a
    // parameter; something has to play it.
    AnimatorController c;
    c.name = name;
    for (const std::string& p : params) c.parameters.push_back({p, ParameterType::Float, kUnset, 0, false});
    c.states.push_back({"Idle", {}, false, 1.0f, "", {}});
    for (const std::string& s : states) c.states.push_back({s, {}, false, 1.0f, "", {}});
    Animator& a = f.object(name, root).addComponent<Animator>();
    a.setController(std::make_shared<const AnimatorController>(std::move(c)));
    return a;
  }

  // A virtual camera object; the first of a set starts active.
  GameObject& camera(const std::string& name, bool active) {
    GameObject& go = f.object(name, root);
    go.setActive(active);
    return go;
  }

  void open() {
    panel->setActive(true);
    f.step();
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (int i = 0; i < msgList->childCount(); ++i) {
      const GameObject* entry = msgList->child(i);
      // An entry whose text can't be found still adds a placeholder, so the size of the result
      // equals the number of chat entries and the waiting helpers can count on it.
      const Text* t = entry && entry->childCount() > 1 ? entry->child(1)->getComponent<Text>() : nullptr;
      out.push_back(t ? t->text : "<no text>");
    }
    return out;
  }

  // The message appears exactly `delay` seconds after now: not before, and in
  // the first frame after (a wait of 0 means the next frame).
  void expectMessageAfter(const std::string& text, double delay) {
    // The arrival is bracketed. For a delay of 2 s the clock runs 1.95 s with no new message, then
    // 0.1 s more, and by 2.05 s exactly one must have come. A call uses up delay + 0.05 s of game
    // time, or one frame for a delay of 0, so successive calls add up. A positive delay has to be
    // above 0.05 s, or the first advance would not be positive.
    const std::size_t before = messages().size();
    EXPECT_EQ(messages().size(), before) << "\"" << text << "\" came at once";
    if (delay > 0.0) {
      f.advance(delay - 0.05);
      EXPECT_EQ(messages().size(), before) << "\"" << text << "\" came before " << delay << " s";
      f.advance(0.1);
    } else {
      f.step();
    }
    const std::vector<std::string> now = messages();
    ASSERT_EQ(now.size(), before + 1) << "\"" << text << "\" did not come after " << delay << " s";
    EXPECT_EQ(now.back(), text);
  }

  void expectNoMessageFor(double seconds) {
    const std::size_t before = messages().size();
    f.advance(seconds);
    EXPECT_EQ(messages().size(), before);
  }

  // The celebration runs 3 s of particles and 5 s of the congratulations panel.
  void expectLevelClear() {
    // The caller may already be almost 3 s into the celebration. Called 1 s in, the checks fall at
    // 4.1 s, inside the panel's span from 3 to 8 s, and at 9.2 s, when the dialogue has taken
    // over.
    EXPECT_FALSE(congratulationsPanel->activeSelf());
    f.advance(3.1);
    EXPECT_TRUE(congratulationsPanel->activeSelf());
    EXPECT_FALSE(levelClearDialogue->activeSelf());
    f.advance(5.1);
    EXPECT_TRUE(levelClearDialogue->activeSelf());
    EXPECT_EQ(gc->currentState, GameControllerScript::GameState::isLevelClear);
  }

  bool shown(const Slider* s) const { return s->gameObject().activeSelf(); }

  // Matches a substring in error lines and ignores warnings. The log is not cleared beforehand, so
  // errors logged during set-up count too.
  int errorsMentioning(const std::string& what) const {
    int n = 0;
    for (const LogLine& line : f.log.lines())
      if (line.level == LogLevel::Error && line.text.find(what) != std::string::npos) ++n;
    return n;
  }

  // Lies outside the 0 to 1 that the sliders are moved through, so reading it back means nothing
  // has written the parameter.
  static constexpr float kUnset = -1.0f;

  // Holds the objects that the raw pointers below refer to; they are good only as long as this
  // fixture lives.
  Fixture f;
  GameObject* root = nullptr;
  GameControllerScript* gc = nullptr;
  GameObject* levelClearDialogue = nullptr;
  GameObject* congratulationsPanel = nullptr;
  CameraBlender* blender = nullptr;
  FeedbackPlayer* impulse = nullptr;
  GameObject* msgList = nullptr;
  GameObject* panel = nullptr;
  Slider* horizontal = nullptr;
  Slider* vertical = nullptr;
};

}  // namespace lh::test
