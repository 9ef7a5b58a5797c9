/*
 * Compares the registered names of the text, message and fade behaviours with a table, using the
 * shared expectSurfaces helper in place of a loop of its own. The argument kind of one operation
 * is then checked separately, because the table holds only names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment/EnvironmentTypes.h"
#include "platform/TypeRegistry.h"
#include "support/TypeSurface.h"

namespace lh::test {
namespace {

// Content, controls, timelines and delayed calls reach these by name.
TEST(PresentationTypes, EveryFieldAndOperationIsRegisteredByItsName) {
  TypeRegistry registry;
  registerEnvironmentTypes(registry);
  const std::vector<TypeSurface> cases = {
      {"TypeWriterEffect",
       {"delay", "context", "textComponent", "typerTick", "fullText", "currentText", "counter", "breakContext"},
       {"Context", "ShowText"}},
      {"TextTyper", {"textTypeDelay", "delay", "fullText", "currentText"}, {"TextManager", "ShowText", "Context"}},
      {"MessageController", {}, {"ShowMessage", "ShowMessageForTimeline"}},
      {"FadeCanvasOnDrag", {"toFadeOnDrag"}, {"HideCanvasesNow", "ShowCanvases"}},
  };
  expectSurfaces(registry, cases);
  const TypeInfo* info = registry.find("TextTyper");
  // Both null checks are fatal because the next lines dereference the pointers.
  ASSERT_NE(info, nullptr);
  const OpInfo* op = info->op("TextManager");
  ASSERT_NE(op, nullptr);
  // Callers that pass a number by name depend on this kind.
  EXPECT_EQ(op->argKind, ValueKind::Int);
}

}  // namespace
}  // namespace lh::test
