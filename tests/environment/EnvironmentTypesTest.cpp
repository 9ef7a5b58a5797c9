/*
 * Pins the registered surface of the text, message and fade behaviours. A table gives the names
 * for each type, and the loop compares counts first and then single names. After the loop one
 * operation gets a closer look, since a name says nothing about the argument it takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes.h"
#include "platform/TypeRegistry.h"

namespace lh::test {
namespace {

// Content, controls, timelines and delayed calls reach these by name.
TEST(EnvironmentTypes, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerEnvironmentTypes(registry);
  const struct {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> ops;
  } cases[] = {
      {"TypeWriterEffect",
       {"delay", "context", "textComponent", "typerTick", "fullText", "currentText", "counter", "breakContext"},
       {"Context", "ShowText"}},
      {"TextTyper", {"textTypeDelay", "delay", "fullText", "currentText"}, {"TextManager", "ShowText", "Context"}},
      {"MessageController", {}, {"ShowMessage", "ShowMessageForTimeline"}},
      {"FadeCanvasOnDrag", {"toFadeOnDrag"}, {"HideCanvasesNow", "ShowCanvases"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* info = registry.find(c.type);
    // A null here would be dereferenced on the next line, so the test stops instead of carrying
    // on.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->create) << "content can add it";
    EXPECT_EQ(info->fields.size(), c.fields.size());
    for (const auto& f : c.fields) EXPECT_NE(info->field(f), nullptr) << f;
    EXPECT_EQ(info->ops.size(), c.ops.size());
    for (const auto& o : c.ops) EXPECT_NE(info->op(o), nullptr) << o;
  }
  const TypeInfo* info = registry.find("TextTyper");
  ASSERT_NE(info, nullptr);
  const OpInfo* op = info->op("TextManager");
  ASSERT_NE(op, nullptr);
  // Changing the parameter of TextManager to text would keep its name and pass the loop above;
  // only this check would fail.
  EXPECT_EQ(op->argKind, ValueKind::Int);
}

}  // namespace
}  // namespace lh::test
