#pragma once
// Values written as text, the way content files and scenarios write them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace lh {

class Engine;
class Component;
struct FieldInfo;

// Parses JSON text ("3", "2.5", "true", "[1, 2, 3]", "\"text\"") into a Value
// of the wanted kind; a bare word counts as a string. References cannot be
// written this way.
bool parseContentValue(std::string_view text, ValueKind kind, ValueKind elementKind, Value& out, std::string& err);

// Checks that go beyond the value's type, run once a field is set from
// content: bindings must name operations their targets have, with the right
// argument. Empty when all is well.
std::string checkContentField(Engine& engine, const Component& component, const FieldInfo& field);

// The same for settings that only make sense together, once every field of
// the component is set (a timeline's signal lists name target, operation and
// argument in parallel). Each problem comes with the field it concerns.
struct ContentProblem {
  std::string field;
  std::string message;
};
std::vector<ContentProblem> checkContentComponent(Engine& engine, const Component& component);

}  // namespace lh
