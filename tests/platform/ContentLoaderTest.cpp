/*
 * Feeds JSON text to the content loader and checks either the live objects it makes or the exact
 * wording of its errors. The fixture holds an engine, a content library, a log and a list of
 * errors that grows from call to call, so tests with several phases clear it in between. Templates
 * are added as text and then defined in the engine before code copies them from there, while
 * scenes go through load. The tests of animation controllers write real files to a temporary
 * folder and remove it at the end.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ContentProbe.h"
#include "platform/anim/AnimationSystem.h"

namespace lh::test {
namespace {

// --- a scene with every kind of value -------------------------------------------

TEST(ContentLoader, SetsEveryKindOfValueAndObjectSetting) {
  ContentFixture f;
  // One scene covers the value kinds together with the ways to write a reference: a path below the
  // object itself (B/C), a path from the top (/D), an id (#dee) and the object itself (a single
  // dot). A refers to D, which comes later in the file, so references can only be resolved once
  // the objects exist.
  const bool ok = f.load(R"({
    "objects": [
      { "name": "A", "tag": "Player", "layer": 8, "id": "first",
        "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2] },
        "components": [{ "ContentProbe": {
          "count": 7, "speed": 3, "flag": true, "label": "hello", "size2": [1, 2],
          "offset": [0.5, -1, 2], "tint": "#ff000080", "turn": [0, 0, 90], "mode": 2,
          "numbers": [1, 2, 3], "words": ["x", "y"],
          "other": "B/C", "where": "/D", "peer": "#dee", "group": ["/D", "B", "."] } }],
        "children": [
          { "name": "B", "children": [{ "name": "C" }] }
        ] },
      { "name": "D", "id": "dee", "active": false, "components": [{ "ContentProbe": { "enabled": false } }] }
    ] })");
  ASSERT_TRUE(ok) << f.allErrors();
  ContentProbe* p = f.probeAt("A");
  ASSERT_NE(p, nullptr);
  GameObject& a = p->gameObject();
  EXPECT_EQ(a.tag(), "Player");
  EXPECT_EQ(a.layer(), 8);
  EXPECT_FLOAT_EQ(a.transform().localPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(a.transform().localScale().x, 2.0f);
  EXPECT_NEAR(a.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 3.0f);  // a whole number where a float is wanted
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->size2, Vec2(1, 2));
  EXPECT_EQ(p->offset, Vec3(0.5f, -1, 2));
  EXPECT_NEAR(p->tint.x, 1.0f, 1e-6f);
  // The colour's fourth pair of digits is alpha: hex 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(p->tint.w, 128.0f / 255.0f, 1e-6f);
  // A quaternion and its negation are the same turn, so the absolute dot product is compared with
  // 1 instead of the four components.
  EXPECT_NEAR(std::fabs(glm::dot(p->turn, quatFromEuler(Vec3(0, 0, 90)))), 1.0f, 1e-5f);
  EXPECT_EQ(p->mode, ProbeMode::Auto);
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->words, (std::vector<std::string>{"x", "y"}));

  // D is inactive, and the engine's find does not return inactive objects (the Panel check in the
  // bindings test relies on that), so D is looked up among the roots of the loaded scenes.
  GameObject* d = nullptr;
  for (Scene* s : f.engine().loadedScenes())
    if (GameObject* r = s->findRoot("D")) d = r;
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->activeSelf());
  EXPECT_FALSE(d->getComponent<ContentProbe>()->enabled());
  EXPECT_EQ(p->other.get(), a.find("B/C"));
  EXPECT_EQ(p->where.get(), &d->transform());  // a transform reference picks the transform
  EXPECT_EQ(p->peer.get(), d->getComponent<ContentProbe>());  // by id, picking the component
  ASSERT_EQ(p->group.size(), 3u);
  EXPECT_EQ(p->group[0].get(), d);
  EXPECT_EQ(p->group[1].get(), a.find("B"));
  EXPECT_EQ(p->group[2].get(), &a);
}

TEST(ContentLoader, RelativeReferencesClimbWithDotDot) {
  ContentFixture f;
  // From Left, two dots lead to its parent Root and the next part to Right. The suffix after the
  // colon names the component to pick; the plain form gives the object because the field wants
  // one.
  ASSERT_TRUE(f.load(R"({ "objects": [
      { "name": "Root", "children": [
        { "name": "Left", "components": [{ "ContentProbe": { "other": "../Right", "peer": "../Right:ContentProbe" } }] },
        { "name": "Right", "components": [{ "ContentProbe": {} }] } ] } ] })"))
      << f.allErrors();
  ContentProbe* left = f.probeAt("Root/Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->other.get(), f.engine().find("Root/Right"));
  EXPECT_EQ(left->peer.get(), f.probeAt("Root/Right"));
}

// --- one case per kind of error ------------------------------------------------------

struct ErrorCase {
  // Labels the case in failure messages and, with other characters turned into underscores,
  // becomes its test name, so two rows must still differ after that change.
  const char* what;
  const char* scene;
  const char* expected;  // a fragment of the error line
};

class ContentErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Runs once for each row of kErrorCases. A row passes only if the load fails, the expected
// fragment is among the errors, and nothing of the scene has come alive.
TEST_P(ContentErrorTest, IsReportedWithFileObjectAndFieldAndTheSceneDoesNotLoad) {
  const ErrorCase& c = GetParam();
  ContentFixture f;
  // The template cycle row needs a template that contains itself. Adding it is not where the cycle
  // is found; it shows up when a scene uses the template, so the other rows are not disturbed by
  // it.
  f.addTemplate("Loop", R"({ "name": "Loop", "children": [{ "template": "Loop" }] })");
  const bool ok = f.load(c.scene, "content/scenes/Case.json");
  EXPECT_FALSE(ok);
  ASSERT_FALSE(f.errors.empty()) << c.what;
  const std::string text = f.allErrors();
  EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": got\n" << text;
  // Beyond the expected fragment, each listed error must name a file: the scene's, or one under
  // templates/, since a scene can also fail because of a template it uses.
  for (const ContentError& e : f.errors)
    EXPECT_TRUE(e.file == "content/scenes/Case.json" || e.file.rfind("templates/", 0) == 0) << e.text();
  // Nothing of a broken scene is live: no objects, no Awake.
  EXPECT_EQ(f.engine().scenes().sceneByName("Test"), nullptr);
  // A component that had been created and woken would have left this line in the log, so its
  // absence shows the scene was refused before its Awake calls.
  EXPECT_FALSE(f.log.contains("ContentProbe awake"));
}

// Error lines read as file, then object path with component and field, then the reason. An object
// without a name appears as a question mark, and an unnamed instance goes by its template's name,
// as in /Ghost/template. Columns count from 1: in the malformed JSON row the second comma is the
// 27th character. Where the wording is not the point, as for the number beyond double, the row
// expects only the file name. New rows should give enough of the path to show the right place was
// blamed.
const ErrorCase kErrorCases[] = {
    {"unknown type", R"({"objects": [{"name": "A", "components": [{"Nope": {}}]}]})",
     "content/scenes/Case.json: /A/Nope: unknown type 'Nope'"},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"cuont": 1}}]}]})",
     "/A/ContentProbe.cuont: unknown field (known: count,"},
    {"wrong type", R"({"objects": [{"name": "GameController", "components": [{"ContentProbe": {"speed": "fast"}}]}]})",
     "content/scenes/Case.json: /GameController/ContentProbe.speed: expected float, found string"},
    {"float for an int", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"count": 2.5}}]}]})",
     "/A/ContentProbe.count: expected int, found float 2.5"},
    {"enormous int", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"count": 99999999999}}]}]})",
     "/A/ContentProbe.count: number 99999999999 is out of range for int"},
    {"int beyond 64 bits", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"count": 123456789012345678901234567890}}]}]})",
     "/A/ContentProbe.count: number 1.2345678901234568e+29 is out of range for int"},
    {"enormous float", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"speed": 1e300}}]}]})",
     "/A/ContentProbe.speed: number 1e+300 is out of range for float"},
    {"number beyond double", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"speed": 1e999}}]}]})",
     "content/scenes/Case.json: "},
    {"short vector", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"offset": [1, 2]}}]}]})",
     "/A/ContentProbe.offset: expected array of 3 numbers, found array of 2"},
    {"bad list element", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"numbers": [1, "two"]}}]}]})",
     "/A/ContentProbe.numbers: [1]: expected int, found string"},
    {"bad colour", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"tint": "#zz0000"}}]}]})",
     "/A/ContentProbe.tint: expected a colour"},
    {"unresolved reference", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"other": "/Missing"}}]}]})",
     "/A/ContentProbe.other: reference '/Missing' does not resolve"},
    {"reference to the wrong type", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"peer": "/B"}}]}, {"name": "B"}]})",
     "/A/ContentProbe.peer: 'B' has no ContentProbe"},
    {"unknown id", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"other": "#nobody"}}]}]})",
     "no object has id 'nobody'"},
    {"reference above the top", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"other": "../../X"}}]}]})",
     "leaves the file's top level"},
    {"ambiguous path", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"other": "/B"}}]}, {"name": "B"}, {"name": "B"}]})",
     "is ambiguous"},
    {"missing template", R"({"objects": [{"template": "Ghost"}]})", "/Ghost/template: missing template 'Ghost'"},
    {"missing template reference", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"other": "@Ghost"}}]}]})",
     "missing template 'Ghost'"},
    {"template cycle", R"({"objects": [{"template": "Loop"}]})", "template cycle: Loop -> Loop"},
    {"unknown operation", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {}}, {"Button": {"onClick": [[".", "Jump"]]}}]}]})",
     "/A/Button.onClick: [0]: 'A' has no operation named 'Jump'"},
    {"wrong argument", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {}}, {"Button": {"onClick": [[".", "Pick", "three"]]}}]}]})",
     "/A/Button.onClick: [0]: operation 'Pick' takes a int argument but the action gives a string"},
    {"missing argument", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {}}, {"Button": {"onClick": [[".", "Pick"]]}}]}]})",
     "operation 'Pick' takes a int argument but the action gives none"},
    {"malformed action", R"({"objects": [{"name": "A", "components": [{"Button": {"onClick": [["."]]}}]}]})",
     "/A/Button.onClick: [0]: expected [target, \"Operation\"]"},
    {"timeline signal naming nothing", R"({"objects": [{"name": "A", "components": [{"Timeline": {"signalTimes": [1], "signalTargets": ["."], "signalOperations": ["Fly"], "signalArguments": [""]}}]}]})",
     "/A/Timeline.signalOperations: [0]: nothing on 'A' has an operation named 'Fly'"},
    {"timeline lists differ", R"({"objects": [{"name": "A", "components": [{"Timeline": {"signalTimes": [1, 2], "signalTargets": ["."], "signalOperations": ["SetActive"]}}]}]})",
     "the signal lists differ in length"},
    {"duplicate id", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})", "/B/id: id 'x' is given to two objects"},
    {"layer out of range", R"({"objects": [{"name": "A", "layer": 40}]})", "/A/layer: layer 40 is outside 0..31"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "/A/colour: unknown key"},
    {"missing name", R"({"objects": [{"tag": "x"}]})", "/?/name: missing"},
    {"transform typo", R"({"objects": [{"name": "A", "transform": {"postion": [0, 0, 0]}}]})", "/A/transform.postion: unknown key"},
    {"settings not an object", R"({"objects": [{"name": "A", "components": [{"ContentProbe": 3}]}]})",
     "/A/ContentProbe: expected an object of settings, found int"},
    {"the transform as a component", R"({"objects": [{"name": "A", "components": [{"Transform": {}}]}]})",
     "cannot be added as a component"},
    {"malformed JSON", R"({"objects": [{"name": "A",, }]})", "content/scenes/Case.json: line 1, column 27: malformed JSON"},
    {"truncated file", R"({"objects": [{"name": "A", "components": [{"Con)", "the file ends too early (truncated?)"},
    {"empty file", "", "the file ends too early"},
    {"not a scene", R"([1, 2, 3])", "a scene file holds {\"objects\": [...]}"},
    {"enum beyond its members", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"mode": 3}}]}]})",
     "/A/ContentProbe.mode: value 3 does not fit this field (one of 0..2)"},
    {"negative enum", R"({"objects": [{"name": "A", "components": [{"Light": {"type": -1}}]}]})",
     "/A/Light.type: value -1 does not fit this field (one of 0..2)"},
    {"enum in a list", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"modes": [1, 9]}}]}]})",
     "/A/ContentProbe.modes: value [1,9] does not fit this field (one of 0..2)"},
    {"key given twice", R"({"objects": [{"name": "A", "components": [{"ContentProbe": {"count": 1, "count": 2}}]}]})",
     "content/scenes/Case.json: count: the key 'count' appears twice in one object"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& param) {
                           std::string n;
                           // Test names may hold only letters, digits and underscores, so "int
                           // beyond 64 bits" becomes int_beyond_64_bits. The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (const char* c = param.param.what; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return n;
                         });

TEST(ContentLoader, DeepNestingIsRefusedBeforeParsing) {
  ContentFixture f;
  // The brackets are balanced, so depth is the only thing to object to at this point. Parsing
  // 100,000 levels by recursion could use up the stack, which is why the refusal has to come
  // first.
  std::string deep = "{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(f.load(deep));
  EXPECT_NE(f.allErrors().find("nested too deeply"), std::string::npos) << f.allErrors();
}

TEST(ContentLoader, DeeplyNestedChildrenAreRefused) {
  ContentFixture f;
  std::string text = "{\"objects\": [";
  // Builds 40 objects, each the only child of the one before, with a leaf inside the last. Each
  // level opens a brace and a bracket, and the second loop closes them in reverse order, so the
  // text is well formed and only its depth is wrong.
  for (int i = 0; i < 40; ++i) text += "{\"name\": \"N\", \"children\": [";
  text += "{\"name\": \"Leaf\"}";
  for (int i = 0; i < 40; ++i) text += "]}";
  text += "]}";
  EXPECT_FALSE(f.load(text));
  EXPECT_NE(f.allErrors().find("nested too deeply"), std::string::npos) << f.allErrors();
}

TEST(ContentLoader, EveryErrorOfAFileIsListedNotOnlyTheFirst) {
  ContentFixture f;
  EXPECT_FALSE(f.load(R"({"objects": [
      {"name": "A", "components": [{"ContentProbe": {"count": "x", "speed": true}}, {"Nope": {}}]}]})"));
  // The three are the string for count, the boolean for speed and the unknown type Nope: reading
  // goes on after a bad field and after a bad component, so an author can mend a file in one pass.
  EXPECT_EQ(f.errors.size(), 3u) << f.allErrors();
}

// --- templates ----------------------------------------------------------------------

const char* kCrate = R"({
  "name": "Crate",
  "components": [{ "ContentProbe": { "other": "/Crate/Lid", "where": "Lid", "count": 4 } }],
  "children": [{ "name": "Lid" }]
})";

// A path from the top inside a template starts at the template's own root. The definition must
// resolve it to the template's Lid, and copying must then move it to the copy's Lid.
TEST(ContentTemplates, ReferencesInsideATemplatePointIntoTheCopy) {
  ContentFixture f;
  ASSERT_TRUE(f.addTemplate("Crate", kCrate)) << f.allErrors();
  ASSERT_TRUE(f.lib->defineTemplates(f.engine(), f.errors)) << f.allErrors();
  GameObject* tpl = f.engine().findTemplate("Crate");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(tpl->getComponent<ContentProbe>()->other.get(), tpl->find("Lid"));

  ASSERT_TRUE(f.load(R"({"objects": [{"name": "World"}]})")) << f.allErrors();
  GameObject* copy = f.engine().instantiate("Crate", Pose{Vec3(5, 0, 0), kIdentity});
  ASSERT_NE(copy, nullptr);
  ContentProbe* p = copy->getComponent<ContentProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 4);
  EXPECT_EQ(p->other.get(), copy->find("Lid"));
  // Guards against a reference that was copied as it stood: it would still find a Lid, but the one
  // belonging to the template, shared by all the copies.
  EXPECT_NE(p->other.get(), tpl->find("Lid"));
  EXPECT_EQ(p->where.get(), &copy->find("Lid")->transform());
}

TEST(ContentTemplates, AnInstanceInASceneIsItsOwnCopyWithOverrides) {
  ContentFixture f;
  ASSERT_TRUE(f.addTemplate("Crate", kCrate));
  ASSERT_TRUE(f.lib->defineTemplates(f.engine(), f.errors));
  // C1 and C2 rename their copies, yet the template's /Crate/Lid must follow each copy to its own
  // Lid. On C2 the override flag changes the component the template brought along: count goes from
  // 4 to 9 and peer is set, while other keeps what the template gave it. Extra is added beside Lid
  // and does not replace it.
  ASSERT_TRUE(f.load(R"({"objects": [
      {"template": "Crate", "name": "C1", "transform": {"position": [1, 0, 0]}},
      {"template": "Crate", "name": "C2", "active": true,
       "components": [{"ContentProbe": {"count": 9, "peer": "/C1"}, "override": true}],
       "children": [{"name": "Extra"}]},
      {"name": "Picker", "components": [{"ContentProbe": {"other": "/C2/Lid", "peer": "@Crate"}}]}
  ]})")) << f.allErrors();
  ContentProbe* c1 = f.probeAt("C1");
  ContentProbe* c2 = f.probeAt("C2");
  ASSERT_TRUE(c1 && c2);
  EXPECT_EQ(c1->other.get(), f.engine().find("C1/Lid"));
  EXPECT_EQ(c2->other.get(), f.engine().find("C2/Lid"));
  EXPECT_EQ(c1->count, 4);
  EXPECT_EQ(c2->count, 9);
  EXPECT_EQ(c2->peer.get(), c1);
  EXPECT_EQ(c2->gameObject().getComponents<ContentProbe>().size(), 1u);  // overridden, not doubled
  EXPECT_NE(f.engine().find("C2/Extra"), nullptr);
  ContentProbe* picker = f.probeAt("Picker");
  EXPECT_EQ(picker->other.get(), f.engine().find("C2/Lid"));
  // A reference with @ means the template itself and not one of its instances, so peer is the
  // component on the template's root, although the scene holds two copies.
  EXPECT_EQ(picker->peer.get(), f.engine().findTemplate("Crate")->getComponent<ContentProbe>());
}

TEST(ContentTemplates, ATemplateThatWouldMakeTooManyObjectsIsRefusedByName) {
  ContentFixture f;
  // Five levels of ten copies: 111,111 objects from one instance.
  ASSERT_TRUE(f.addTemplate("T0", R"({"name": "T0"})"));
  // Each level holds ten copies of the level below plus its own root, so the sizes run 1, 11, 111,
  // 1,111, 11,111 and 111,111. Only T5 passes the limit of 100,000.
  for (int level = 1; level <= 5; ++level) {
    std::string children;
    for (int i = 0; i < 10; ++i) children += std::string(i ? ", " : "") + "{\"template\": \"T" + std::to_string(level - 1) + "\"}";
    const std::string name = "T" + std::to_string(level);
    ASSERT_TRUE(f.addTemplate(name, "{\"name\": \"" + name + "\", \"children\": [" + children + "]}"));
  }
  EXPECT_FALSE(f.lib->defineTemplates(f.engine(), f.errors));
  EXPECT_NE(f.allErrors().find("template 'T5' would create more than 100000 objects"), std::string::npos) << f.allErrors();
  EXPECT_EQ(f.allErrors().find("'T4'"), std::string::npos) << "11,111 objects are fine";
  // Emptied so that the next check can only be met by the scene load. The limit is applied there
  // again, and T5 is named although the T3 in the same scene, at 1,111 objects, is within bounds.
  f.errors.clear();
  EXPECT_FALSE(f.load(R"({"objects": [{"name": "Ok", "children": [{"template": "T3"}]}, {"template": "T5"}]})"));
  EXPECT_NE(f.allErrors().find("template 'T5' would create more than"), std::string::npos) << f.allErrors();
}

TEST(ContentLoader, ANulByteIsReportedAsOne) {
  ContentFixture f;
  // The NUL is added as a single character because a string built from a plain literal would end
  // at it. The text before it has 24 characters, which makes it column 25.
  const std::string text = std::string(R"({"objects": [{"name": "A)") + '\0' + R"("}]})";
  EXPECT_FALSE(f.load(text, "content/scenes/Nul.json"));
  EXPECT_NE(f.allErrors().find("content/scenes/Nul.json: line 1, column 25: a NUL byte"), std::string::npos) << f.allErrors();
}

TEST(ContentTemplates, ACycleThroughTwoTemplatesIsAnErrorNotACrash) {
  ContentFixture f;
  // A names B before B exists, and both are accepted: references between templates are followed
  // only when they are defined, so files can be added in any order and the cycle comes out there.
  ASSERT_TRUE(f.addTemplate("A", R"({"name": "A", "children": [{"template": "B"}]})"));
  ASSERT_TRUE(f.addTemplate("B", R"({"name": "B", "children": [{"template": "A"}]})"));
  EXPECT_FALSE(f.lib->defineTemplates(f.engine(), f.errors));
  EXPECT_NE(f.allErrors().find("template cycle: A -> B -> A"), std::string::npos) << f.allErrors();
}

TEST(ContentTemplates, TemplateFileErrorsNameTheFile) {
  ContentFixture f;
  EXPECT_FALSE(f.addTemplate("Bad", R"({"name": "Bad", )"));
  EXPECT_FALSE(f.addTemplate("Nameless", R"({"children": []})"));
  ASSERT_TRUE(f.addTemplate("Crate", kCrate));
  // The clash is judged by the name inside the text, not by the file: the file is called Crate2,
  // but its content is again named Crate.
  EXPECT_FALSE(f.addTemplate("Crate2", kCrate));  // the same name twice
  const std::string text = f.allErrors();
  EXPECT_NE(text.find("templates/Bad.json: line 1"), std::string::npos) << text;
  EXPECT_NE(text.find("templates/Nameless.json: name: a template needs a name"), std::string::npos) << text;
  EXPECT_NE(text.find("is also defined in templates/Crate.json"), std::string::npos) << text;
}

// --- bindings ------------------------------------------------------------------------

TEST(ContentBindings, ControlsCallTheNamedOperationWithTheirArgument) {
  ContentFixture f;
  // The actions cover the accepted forms: a list with or without an argument, an object with named
  // keys, and a target narrowed to one component. Panel has no components, so its SetActive is an
  // operation of the object itself.
  ASSERT_TRUE(f.load(R"({"objects": [
      {"name": "Target", "components": [{"ContentProbe": {}}]},
      {"name": "Panel"},
      {"name": "Controls", "children": [
        {"name": "Go", "components": [{"Button": {
           "onClick": [["/Target", "Hit"], ["/Target", "Pick", 3], {"target": "/Target", "operation": "Named", "argument": "garage"},
                       ["/Target:ContentProbe", "Scale", 2], ["/Target", "Toggle", true], ["/Panel", "SetActive", false]],
           "onPointerDown": [["/Target", "Pick", 1]],
           "onPointerUp": [["/Target", "Pick", 0]] }}]},
        {"name": "Volume", "components": [{"Slider": {"onValueChanged": [["/Target", "Scale"]]}}]}
      ]}
  ]})")) << f.allErrors();
  ContentProbe* t = f.probeAt("Target");
  Button* go = f.engine().find("Controls/Go")->getComponent<Button>();
  go->invokeClick();
  // The order is that of the list in the file. There are six actions but five calls, because the
  // last one goes to Panel and not to the probe.
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Hit", "Pick 3", "Named garage", "Scale 2", "Toggle true"}));
  EXPECT_EQ(f.engine().find("Panel"), nullptr);  // switched off by the click
  t->calls.clear();
  go->pointerDown();
  go->pointerUp();
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Pick 1", "Pick 0"}));
  t->calls.clear();
  // The slider's action gives no argument, so the operation receives the slider's new value. A
  // button has no value to pass, which is why the same short form is an error there when the
  // operation needs an argument.
  f.engine().find("Controls/Volume")->getComponent<Slider>()->setValue(0.25f);
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Scale 0.25"}));
}

TEST(ContentBindings, TimelineSignalsFromContentReachTheirTargets) {
  ContentFixture f;
  // The four lists belong together by index: the second signal is at 0.2 s, on /Target, with Named
  // and "late". Arguments are written as text and converted to what the operation takes, so "5"
  // arrives as the number 5. The prefix in ContentProbe.Named says which component's operation is
  // meant.
  ASSERT_TRUE(f.load(R"({"objects": [
      {"name": "Target", "components": [{"ContentProbe": {}}]},
      {"name": "Show", "components": [{"Timeline": {"signalTimes": [0.1, 0.2], "signalTargets": ["/Target", "/Target"],
         "signalOperations": ["Pick", "ContentProbe.Named"], "signalArguments": ["5", "late"]}}]}
  ]})")) << f.allErrors();
  // Half a second takes the timeline past both signals, at 0.1 and 0.2 s, and nothing in the test
  // starts it by hand.
  f.advance(0.5);
  EXPECT_EQ(need(f.probeAt("Target"), "Target").calls, (std::vector<std::string>{"Pick 5", "Named late"}));
}

// --- the build list and files -----------------------------------------------------

TEST(ContentLibraryTest, BuildListErrorsAreReported) {
  ContentFixture f;
  // Both faults must come out of one call: the repeated name A, and the third entry, which has no
  // name and a number for its file. Entries are counted from 0, so that one is scenes[2].
  EXPECT_FALSE(f.lib->setBuildListText("build.json", R"({"scenes": [{"name": "A", "file": "a.json"}, {"name": "A", "file": "b.json"}, {"file": 3}]})", f.errors));
  const std::string text = f.allErrors();
  EXPECT_NE(text.find("scene name 'A' is listed twice"), std::string::npos) << text;
  EXPECT_NE(text.find("build.json: scenes[2]: expected"), std::string::npos) << text;
  f.errors.clear();
  // Misspelt or extra keys are refused both inside an entry and at the top level, even though the
  // entry's name and file are both there; otherwise a typing error would be passed over in
  // silence.
  EXPECT_FALSE(f.lib->setBuildListText("build.json", R"({"scenes": [{"name": "A", "file": "a.json", "fiel": "b.json"}], "start": "A"})", f.errors));
  EXPECT_NE(f.allErrors().find("build.json: scenes[0].fiel: unknown key"), std::string::npos) << f.allErrors();
  EXPECT_NE(f.allErrors().find("build.json: start: unknown key"), std::string::npos) << f.allErrors();
  f.errors.clear();
  EXPECT_FALSE(f.lib->setBuildListText("build.json", R"({"scenes": []})", f.errors));
  EXPECT_NE(f.allErrors().find("the build list is empty"), std::string::npos);
}

TEST(ContentLibraryTest, AMissingFileIsAnErrorAndTheSceneRefusesToLoad) {
  ContentFixture f;
  f.lib = ContentLibrary::create("/nonexistent-content");
  // The list itself is accepted, since setting it does not look for the files it names. The
  // missing file shows up only when the scene is loaded, and then in the log rather than in
  // f.errors.
  ASSERT_TRUE(f.lib->setBuildListText("build.json", R"({"scenes": [{"name": "Gone", "file": "scenes/Gone.json"}]})", f.errors));
  f.engine().scenes().setBuildList(f.lib->buildEntries());
  f.engine().scenes().loadScene("Gone");
  f.step();
  EXPECT_EQ(f.engine().scenes().sceneByName("Gone"), nullptr);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "/nonexistent-content/scenes/Gone.json: cannot be read"));
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "scene 'Gone' could not be built"));
}

TEST(ContentLibraryTest, AnimationControllersLoadFromTheirFolderAndBadFilesAreNamed) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("lh-anim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(root / "animations");
  std::ofstream(root / "animations" / "Lift.json") << R"({"name": "Lift", "parameters": [{"name": "Up", "type": "float"}],
    "states": [{"name": "Raise", "length": 2, "timeParameter": "Up", "curves": []}]})";
  std::ofstream(root / "animations" / "Broken.json") << R"({"name": "Broken", "states": [{"name": 3}]})";
  std::ofstream(root / "animations" / "notes.txt") << "not a controller";
  std::ofstream(root / "animations" / "LiftCopy.json") << R"({"name": "Lift", "states": [{"name": "Other", "length": 1, "curves": []}]})";
  ContentFixture f;
  registerAnimationTypes(f.engine().types());
  installAnimation(f.engine());
  // Of the four files only Lift.json counts. The text file is passed over without an error,
  // Broken.json has a number for a state's name, and LiftCopy.json repeats a name already taken.
  // The checks below also rely on the errors coming in the order of the file names.
  EXPECT_EQ(loadAnimationControllers(f.engine(), root.string(), f.errors), 1);
  ASSERT_EQ(f.errors.size(), 2u) << f.allErrors();
  EXPECT_EQ(f.errors[0].file, "animations/Broken.json");
  EXPECT_EQ(f.errors[1].text(), "animations/LiftCopy.json: name: animation controller 'Lift' is also defined in "
                                "animations/Lift.json; names must be unique");
  EXPECT_EQ(f.errors[0].text().rfind("animations/Broken.json: ", 0), 0u) << "the file is named once, first";
  auto* anim = f.engine().module<AnimationSystem>();
  ASSERT_TRUE(anim);
  ASSERT_TRUE(anim->find("Lift"));
  // Raise is the state in Lift.json, while LiftCopy.json has Other, so this shows that the first
  // definition stayed in place.
  EXPECT_TRUE(anim->find("Lift")->findState("Raise"));
  EXPECT_FALSE(anim->find("Broken"));
  f.errors.clear();
  EXPECT_EQ(loadAnimationControllers(f.engine(), (root / "missing").string(), f.errors), 0);
  EXPECT_TRUE(f.errors.empty()) << "content without animations is fine";
  fs::remove_all(root);
}

// The game reads a controller when an animator first names it; the content
// check reads them all and holds each to its file's name.
TEST(ContentLibraryTest, AnimationControllersAreReadWhenFirstAskedFor) {
  namespace fs = std::filesystem;
  const fs::path root =
      fs::temp_directory_path() / ("lh-anim-lazy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(root / "animations");
  std::ofstream(root / "animations" / "Lift.json") << R"({"name": "Lift", "states": [{"name": "Raise", "length": 2, "curves": []}]})";
  std::ofstream(root / "animations" / "Broken.json") << R"({"name": "Broken", "states": [{"name": 3}]})";
  std::ofstream(root / "animations" / "Misnamed.json") << R"({"name": "Crane", "states": [{"name": "Up", "curves": []}]})";
  {
    ContentFixture f;
    installAnimation(f.engine());
    // The three are files, not controllers known to be good: Broken.json is counted too, because
    // its text has not been looked at yet.
    EXPECT_EQ(declareAnimationControllers(f.engine(), root.string()), 3);
    EXPECT_FALSE(f.log.contains(LogLevel::Error, "Broken")) << "nothing is read before it is asked for";
    auto* anim = f.engine().module<AnimationSystem>();
    ASSERT_TRUE(anim->find("Lift"));
    EXPECT_TRUE(anim->find("Lift")->findState("Raise"));
    EXPECT_FALSE(anim->find("Broken"));
    EXPECT_TRUE(f.log.contains(LogLevel::Error, "animations/Broken.json: "));
    // Asking for Misnamed does read Misnamed.json, but the controller inside is called Crane, so
    // it is refused. Asking for Crane finds nothing either, as there is no Crane.json.
    EXPECT_FALSE(anim->find("Misnamed"));
    EXPECT_FALSE(anim->find("Crane")) << "found by its file's name only";
    EXPECT_TRUE(f.log.contains(LogLevel::Error, "animation controller 'Crane' must be in a file named Crane.json"));
  }
  {
    // A new fixture with its own engine and error list, so nothing read or logged in the first
    // half can affect the count here.
    ContentFixture f;
    installAnimation(f.engine());
    // Loading everything treats the wrong file name more mildly: it is reported, yet the
    // controller still counts. That gives 2, for Lift and Crane, along with two errors, for
    // Broken.json and Misnamed.json.
    EXPECT_EQ(loadAnimationControllers(f.engine(), root.string(), f.errors), 2);
    ASSERT_EQ(f.errors.size(), 2u) << f.allErrors();
    EXPECT_EQ(f.errors[1].text(), "animations/Misnamed.json: name: animation controller 'Crane' must be in a file named "
                                  "Crane.json, where the game looks for it");
  }
  fs::remove_all(root);
}

TEST(ContentValuesTest, ParsesScenarioValuesByKind) {
  Value v;
  std::string err;
  ASSERT_TRUE(parseContentValue("3", ValueKind::Int, ValueKind::None, v, err));
  EXPECT_EQ(std::get<int>(v.v), 3);
  ASSERT_TRUE(parseContentValue("[1, 2, 3]", ValueKind::Vector3, ValueKind::None, v, err));
  EXPECT_EQ(std::get<Vec3>(v.v), Vec3(1, 2, 3));
  // Text for a string needs no quotes: these words are not valid JSON, yet they are taken as they
  // stand.
  ASSERT_TRUE(parseContentValue("plain words", ValueKind::String, ValueKind::None, v, err));
  EXPECT_EQ(std::get<std::string>(v.v), "plain words");
  // 1e50 fits a double but not a float, whose largest value is about 3.4e38, so it must be refused
  // and not turned into infinity.
  EXPECT_FALSE(parseContentValue("1e50", ValueKind::Float, ValueKind::None, v, err));
  EXPECT_NE(err.find("out of range for float"), std::string::npos);
  // The call gets neither a scene nor an engine in which to look up a path, so a reference cannot
  // be read this way.
  EXPECT_FALSE(parseContentValue("/Some/Object", ValueKind::Ref, ValueKind::None, v, err));
}

}  // namespace
}  // namespace lh::test
