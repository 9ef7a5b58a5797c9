/*
 * Lets a test build scenes and templates from JSON text and read back what reached a live
 * component. ContentFixture registers the probe, UI, effect and content types and installs the UI
 * and effect systems; text then goes through its ContentLibrary, with one error list shared by
 * template and scene loads. The probe's reflect() ties names to its fields and operations. A test
 * finds the probe by object path, then reads its fields and the log of calls.
 */
#pragma once
// A component with a field of every kind content can set and a few
// operations, so that loader and scenario tests can see what arrived.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/TypeRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentValues.h"
#include "platform/content/TriggerActions.h"
#include "platform/fx/FxSystem.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"
#include "support/Fixture.h"

namespace lh::test {

enum class ProbeMode { Off = 0, On = 1, Auto = 2 };

class ContentProbe final : public Behaviour {
  LH_COMPONENT(ContentProbe)

 public:
  int count = 0;
  float speed = 0.0f;
  bool flag = false;
  std::string label;
  Vec2 size2{0.0f};
  Vec3 offset{0.0f};
  Vec4 tint{0.0f};
  Quat turn = kIdentity;
  ProbeMode mode = ProbeMode::Off;
  std::vector<ProbeMode> modes;
  std::vector<int> numbers;
  std::vector<std::string> words;
  Handle<GameObject> other;
  Handle<Transform> where;
  Handle<ContentProbe> peer;
  std::vector<Handle<GameObject>> group;

  // What the operations received.
  std::vector<std::string> calls;
  // Latches: once an update sees the key down it stays true, so a test can look many frames later.
  bool keySeen = false;

  void awake() override { Log::info("ContentProbe awake on " + gameObject().name()); }
  void update() override {
    if (engine().device().keyDown("l")) keySeen = true;
  }

  // Operations that succeed append their name and argument as text, so a test can compare order
  // and converted values in one go: Pick(3) and then Toggle(false) leave "Pick 3", "Toggle false".
  void Hit() { calls.push_back("Hit"); }
  void Pick(int i) { calls.push_back("Pick " + std::to_string(i)); }
  void Named(std::string s) { calls.push_back("Named " + s); }
  // std::to_string would write 0.5 as "0.500000"; expected strings must follow formatFloat's form
  // instead.
  void Scale(float f) { calls.push_back("Scale " + formatFloat(f)); }
  void Toggle(bool b) { calls.push_back(std::string("Toggle ") + (b ? "true" : "false")); }
  // Throws without adding to calls, so a failed operation leaves no entry there.
  void Fail() { throw ScriptError("the probe was told to fail"); }

  // A new field or operation needs an entry here to be reachable by name. calls and keySeen have
  // none, as they hold results and not settings.
  static void reflect(TypeBuilder<ContentProbe>& t) {
    t.field("count", &ContentProbe::count)
        .field("speed", &ContentProbe::speed)
        .field("flag", &ContentProbe::flag)
        .field("label", &ContentProbe::label)
        .field("size2", &ContentProbe::size2)
        .field("offset", &ContentProbe::offset)
        .field("tint", &ContentProbe::tint)
        .field("turn", &ContentProbe::turn)
        .field("mode", &ContentProbe::mode)
        .field("modes", &ContentProbe::modes)
        .field("numbers", &ContentProbe::numbers)
        .field("words", &ContentProbe::words)
        .field("other", &ContentProbe::other)
        .field("where", &ContentProbe::where)
        .field("peer", &ContentProbe::peer)
        .field("group", &ContentProbe::group)
        .op("Hit", &ContentProbe::Hit)
        .op("Pick", &ContentProbe::Pick)
        .op("Named", &ContentProbe::Named)
        .op("Scale", &ContentProbe::Scale)
        .op("Toggle", &ContentProbe::Toggle)
        .op("Fail", &ContentProbe::Fail);
  }
};

// A fixture that knows the probe and the UI, with helpers that build scenes
// and templates from text.
class ContentFixture : public Fixture {
 public:
  // lib and errors have initializers of their own, so both are ready before this body runs.
  ContentFixture() {
    registerType<ContentProbe>();
    registerUiTypes(engine().types());
    registerFxTypes(engine().types());
    registerContentTypes(engine().types());
    installUi(engine());
    installFx(engine());
  }

  std::shared_ptr<ContentLibrary> lib = ContentLibrary::create("mem");
  // addTemplate() and load() both pass this list on without clearing it first.
  ContentErrors errors;

  // The name carries neither folder nor extension: "Door" is stored as "templates/Door.json".
  bool addTemplate(const std::string& name, const std::string& text) {
    return lib->addTemplateText("templates/" + name + ".json", text, errors);
  }

  // Builds the scene as a load would; true when it loaded.
  bool load(const std::string& text, const std::string& file = "test.json") {
    // text and file are captured by value, but lib and errors are reached through this, so the
    // entry must not be run after the fixture is gone.
    BuildEntry entry{"Test", [this, text, file](Engine& e, Scene& s) {
                       return lib->buildSceneFromText(e, s, file, text, errors);
                     }};
    return engine().buildScene(0, entry, LoadMode::Single);
  }

  // One error to a line, and an empty string when there are none, which suits a failure message.
  std::string allErrors() const {
    std::string s;
    for (const auto& e : errors) s += e.text() + "\n";
    return s;
  }

  // Null when the path finds no object, so assert the pointer before reading fields through it.
  ContentProbe* probeAt(const std::string& path) {
    GameObject* go = engine().find(path);
    return go ? go->getComponent<ContentProbe>() : nullptr;
  }
};

}  // namespace lh::test
