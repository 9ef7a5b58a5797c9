#pragma once
// Checks what content can reach of registered types: that each can be added
// by content and has exactly the named settings and operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TypeRegistry.h"

namespace lh::test {

struct TypeSurface {
  const char* type;
  std::vector<std::string> fields;
  std::vector<std::string> ops;
};

inline void expectSurfaces(const TypeRegistry& registry, const std::vector<TypeSurface>& surfaces) {
  for (const TypeSurface& s : surfaces) {
    SCOPED_TRACE(s.type);
    const TypeInfo* info = registry.find(s.type);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->create) << "content can add it";
    EXPECT_EQ(info->fields.size(), s.fields.size());
    for (const auto& f : s.fields) EXPECT_NE(info->field(f), nullptr) << f;
    EXPECT_EQ(info->ops.size(), s.ops.size());
    for (const auto& o : s.ops) EXPECT_NE(info->op(o), nullptr) << o;
  }
}

}  // namespace lh::test
