#pragma once
// Content JSON turned into field values: numbers checked against the range of
// their field, vectors and colours, references through a resolver the
// builder supplies, and the actions of controls and timelines.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/Value.h"
#include "platform/content/ContentJson.h"

namespace lh {
class Object;
}

namespace lh::content {

// What a value kind is called in an error ("array of 3 numbers", ...).
std::string kindName(ValueKind k);

bool numberToFloat(const Json& j, float& out, std::string& err);
bool numberToInt(const Json& j, int& out, std::string& err);
// Exactly n numbers, as for vectors and rotations; kind names what was wanted.
bool numbersToFloats(const Json& j, std::size_t n, float* out, std::string& err, ValueKind kind);

struct ContentValueContext {
  // Turns a written reference into its target; empty where references cannot be written.
  std::function<Object*(const std::string&, std::string&)> resolve;
};

// The value of a field of the given kind (and element kind, for lists).
bool contentValueFromJson(const Json& j, ValueKind kind, ValueKind elementKind, const ContentValueContext& ctx,
                          Value& out, std::string& err);

}  // namespace lh::content
