#pragma once
// Reading and writing a component's registered field from a scenario:
// "TYPE.FIELD" with an optional list element and vector part after it
// ("Transform.position.y", "CheckPointsManager.checkPoints[2]",
// "Route.points.length"), compared the way content files write values.
#include <optional>
#include <string>

#include "platform/Value.h"

namespace lh {

class Engine;
class GameObject;
struct FieldInfo;

namespace scenario {

struct FieldPath {
  std::string text;  // as the script wrote it
  std::string type;  // a registered type, or Transform / GameObject
  std::string name;
  const FieldInfo* field = nullptr;  // for registered types
  std::optional<std::size_t> index;  // [n], 0-based
  std::string part;                  // x, y, z, w or length; empty for the whole value
};

bool parseFieldPath(Engine& engine, const std::string& text, FieldPath& out, std::string& error);

struct FieldRead {
  Value value;
  ValueKind kind = ValueKind::None;
  ValueKind elementKind = ValueKind::None;
  std::string error;  // why nothing could be read
};
FieldRead readField(GameObject& go, const FieldPath& path);

// Sets the whole field from text written as in content; false with error set.
bool writeField(GameObject& go, const FieldPath& path, const std::string& text, std::string& error);

bool numberOf(const Value& v, double& out);
// ==, != on any value (with the usual tolerance for numbers); the other
// operators on numbers. Error set when the wanted text is not of the field's kind.
bool compareValue(const FieldRead& have, const std::string& op, const std::string& want, std::string& error);

}  // namespace scenario
}  // namespace lh
