// Content JSON turned into field values.
#include "platform/content/ContentConvert.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/content/ContentValues.h"

namespace lh::content {

// Converts JSON into the Value that a field of a given kind takes. contentValueFromJson() chooses
// by kind: the number helpers check range and type, lists convert element by element or as
// actions, and references go to the resolver in the context. A failure returns false with a
// message in err, to which each enclosing list adds the index of the element. parseContentValue()
// feeds plain text through the same path.
std::string kindName(ValueKind k) {
  switch (k) {
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::Bool: return "bool";
    case ValueKind::String: return "string";
    case ValueKind::Vector2: return "array of 2 numbers";
    case ValueKind::Vector3: return "array of 3 numbers";
    case ValueKind::Vector4: return "array of 4 numbers";
    case ValueKind::Rotation: return "array of 3 angles in degrees";
    case ValueKind::Ref: return "reference (path string or null)";
    case ValueKind::List: return "array";
    default: return "nothing";
  }
}

// Takes integers as well as floats. The range is tested on the double before the cast, so 1e39 is
// an error and does not become infinity.
bool numberToFloat(const Json& j, float& out, std::string& err) {
  if (!j.is_number()) {
    err = "expected float, found " + jsonTypeName(j);
    return false;
  }
  const double d = j.number();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    err = "number " + shortDump(j) + " is out of range for float";
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

// Never rounds: a number held as a float is refused even if it is whole, as 3.0 is. out is written
// only on success.
bool numberToInt(const Json& j, int& out, std::string& err) {
  if (j.is_number_integer()) {
    // Unsigned values are compared as unsigned, since a very large one would not fit the signed
    // 64-bit type used below. 2147483647 passes, 2147483648 does not.
    if (j.is_number_unsigned()) {
      const auto u = j.uint64();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        err = "number " + shortDump(j) + " is out of range for int";
        return false;
      }
      out = static_cast<int>(u);
      return true;
    }
    const auto i = j.int64();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
      err = "number " + shortDump(j) + " is out of range for int";
      return false;
    }
    out = static_cast<int>(i);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.number();
    // Both ways out of this branch fail; the test only chooses the message. 3000000000.0 is called
    // out of range, while 2.5 and 3.0 are told that an int is expected.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) > 2147483647.0) {
      err = "number " + shortDump(j) + " is out of range for int";
      return false;
    }
    err = "expected int, found float " + shortDump(j);
    return false;
  }
  err = "expected int, found " + jsonTypeName(j);
  return false;
}

// Needs exactly n elements and room for n floats in out. When an element fails, the ones before it
// have already been written, so out is of use only if this returns true. The kind serves only to
// word the error.
bool numbersToFloats(const Json& j, std::size_t n, float* out, std::string& err, ValueKind kind) {
  if (!j.is_array() || j.size() != n) {
    err = "expected " + kindName(kind) + ", found " + (j.is_array() ? "array of " + std::to_string(j.size()) : jsonTypeName(j));
    return false;
  }
  std::size_t i = 0;
  for (Json e : j.elements()) {
    if (!numberToFloat(e, out[i], err)) {
      // The index counts from 0, so a bad second element gives a message that starts with "[1]: ".
      err = "[" + std::to_string(i) + "]: " + err;
      return false;
    }
    ++i;
  }
  return true;
}

namespace {

bool hexColor(std::string_view s, Vec4& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Alpha starts at 1 and stays so when only six digits are given.
  float c[4] = {1, 1, 1, 1};
  // Each turn reads two digits, starting at 1 + 2 * i. "#ff8000" has 7 characters, so i runs from
  // 0 to 2 and gives 255, 128 and 0, which become 1, about 0.502 and 0.
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    unsigned v = 0;
    for (std::size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
      const char ch = s[k];
      v *= 16;
      if (ch >= '0' && ch <= '9') v += static_cast<unsigned>(ch - '0');
      else if (ch >= 'a' && ch <= 'f') v += static_cast<unsigned>(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F') v += static_cast<unsigned>(ch - 'A' + 10);
      else return false;
    }
    c[i] = static_cast<float>(v) / 255.0f;
  }
  out = Vec4(c[0], c[1], c[2], c[3]);
  return true;
}

// The JSON type decides the type of the argument, as no field kind is known here: 3 becomes an
// int, 3.0 a float and null an empty value. An integer too large for int is an error and does not
// turn into a float.
bool scalarArgument(const Json& j, Value& out, std::string& err) {
  if (j.is_null()) out = Value();
  else if (j.is_boolean()) out = j.boolean();
  else if (j.is_string()) out = j.str();
  else if (j.is_number_integer()) {
    int i = 0;
    if (!numberToInt(j, i, err)) return false;
    out = i;
  } else if (j.is_number_float()) {
    float f = 0;
    if (!numberToFloat(j, f, err)) return false;
    out = f;
  } else {
    err = "an operation's argument is an int, float, string or bool, found " + jsonTypeName(j);
    return false;
  }
  return true;
}

// An action of a control or timeline: [target, "Operation"] or
// [target, "Operation", argument], or the same as an object with the keys
// target, operation and argument.
bool bindingFromJson(const Json& j, const ContentValueContext& ctx, Value& out, std::string& err) {
  // Both written forms fill these three, so the checks further down serve the array and the object
  // alike.
  std::optional<Json> target, op, arg;
  if (j.is_array()) {
    const std::size_t n = j.size();
    if (n < 2 || n > 3) {
      err = "expected [target, \"Operation\"] or [target, \"Operation\", argument], found an array of " +
            std::to_string(n);
      return false;
    }
    // The slots follow the written order. The size check above keeps i below 3.
    std::optional<Json>* slots[] = {&target, &op, &arg};
    std::size_t i = 0;
    for (Json e : j.elements()) *slots[i++] = e;
  } else if (j.is_object()) {
    for (auto [key, value] : j.members()) {
      if (key == "target") target = value;
      else if (key == "operation") op = value;
      else if (key == "argument") arg = value;
      else {
        err = "unknown key '" + std::string(key) + "' in an action (known: target, operation, argument)";
        return false;
      }
    }
    // Only the argument may be left out.
    if (!target || !op) {
      err = std::string("an action needs ") + (!target ? "a target" : "an operation");
      return false;
    }
  } else {
    err = "expected an action [target, \"Operation\", argument?], found " + jsonTypeName(j);
    return false;
  }
  // Only checks that there is a name; whether the target has such an operation is not tested here.
  if (!op->is_string() || op->view().empty()) {
    err = "an action's operation is a name, found " + jsonTypeName(*op);
    return false;
  }
  Value t;
  // The target is converted like any other reference, so it takes the same written forms.
  if (!contentValueFromJson(*target, ValueKind::Ref, ValueKind::None, ctx, t, err)) return false;
  // A null reference converts without error to an empty value, so it has to be refused separately.
  if (t.empty()) {
    err = "an action needs a target";
    return false;
  }
  ValueList l;
  l.push_back(std::move(t));
  l.emplace_back(op->str());
  // A missing argument gives a list of two, while a written null gives a list of three whose last
  // value is empty.
  if (arg) {
    Value a;
    if (!scalarArgument(*arg, a, err)) return false;
    l.push_back(std::move(a));
  }
  out = std::move(l);
  return true;
}

// All or nothing: the first bad action ends the conversion, and out is assigned only when every
// action has converted.
bool bindingsFromJson(const Json& j, const ContentValueContext& ctx, Value& out, std::string& err) {
  if (!j.is_array()) {
    err = "expected an array of actions, found " + jsonTypeName(j);
    return false;
  }
  ValueList list;
  std::size_t i = 0;
  for (Json e : j.elements()) {
    Value v;
    if (!bindingFromJson(e, ctx, v, err)) {
      err = "[" + std::to_string(i) + "]: " + err;
      return false;
    }
    list.push_back(std::move(v));
    ++i;
  }
  out = std::move(list);
  return true;
}

}  // namespace


// out is assigned only on success, so a caller's value survives a failure. elementKind matters
// only when kind is List.
bool contentValueFromJson(const Json& j, ValueKind kind, ValueKind elementKind, const ContentValueContext& ctx,
                          Value& out, std::string& err) {
  switch (kind) {
    case ValueKind::Int: {
      int i = 0;
      if (!numberToInt(j, i, err)) return false;
      out = i;
      return true;
    }
    case ValueKind::Float: {
      float f = 0;
      if (!numberToFloat(j, f, err)) return false;
      out = f;
      return true;
    }
    case ValueKind::Bool:
      if (!j.is_boolean()) {
        err = "expected bool, found " + jsonTypeName(j);
        return false;
      }
      out = j.boolean();
      return true;
    case ValueKind::String:
      if (!j.is_string()) {
        err = "expected string, found " + jsonTypeName(j);
        return false;
      }
      out = j.str();
      return true;
    case ValueKind::Vector2: {
      float f[2];
      if (!numbersToFloats(j, 2, f, err, kind)) return false;
      out = Vec2(f[0], f[1]);
      return true;
    }
    case ValueKind::Vector3: {
      float f[3];
      if (!numbersToFloats(j, 3, f, err, kind)) return false;
      out = Vec3(f[0], f[1], f[2]);
      return true;
    }
    // Takes a colour string or four numbers. A string that is not a valid colour fails here and is
    // not tried as numbers.
    case ValueKind::Vector4: {
      if (j.is_string()) {
        Vec4 c;
        if (!hexColor(j.view(), c)) {
          err = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + j.str() + "\"";
          return false;
        }
        out = c;
        return true;
      }
      float f[4];
      if (!numbersToFloats(j, 4, f, err, kind)) return false;
      out = Vec4(f[0], f[1], f[2], f[3]);
      return true;
    }
    // Written as three angles in degrees but stored as a quaternion.
    case ValueKind::Rotation: {
      float f[3];
      if (!numbersToFloats(j, 3, f, err, kind)) return false;
      out = quatFromEuler(Vec3(f[0], f[1], f[2]));
      return true;
    }
    case ValueKind::Ref: {
      // Null means no target and succeeds even without a resolver.
      if (j.is_null()) {
        out = Value();
        return true;
      }
      if (!j.is_string()) {
        err = "expected reference (path string or null), found " + jsonTypeName(j);
        return false;
      }
      // Contexts may come without a resolver, as in parseContentValue(), and then null is the only
      // reference accepted.
      if (!ctx.resolve) {
        err = "references cannot be written here";
        return false;
      }
      // The resolver puts the reason in err when it finds nothing.
      Object* target = ctx.resolve(j.str(), err);
      if (!target) return false;
      out = AnyHandle(target);
      return true;
    }
    case ValueKind::List: {
      // A list whose elements are lists, or have no kind, is read as a list of actions.
      if (elementKind == ValueKind::List || elementKind == ValueKind::None) return bindingsFromJson(j, ctx, out, err);
      if (!j.is_array()) {
        err = "expected array, found " + jsonTypeName(j);
        return false;
      }
      ValueList list;
      list.reserve(j.size());
      std::size_t i = 0;
      for (Json e : j.elements()) {
        Value v;
        // Elements are converted by the same function. Messages nest: a bad second number in the
        // third vector of a list starts with "[2]: [1]: ".
        if (!contentValueFromJson(e, elementKind, ValueKind::None, ctx, v, err)) {
          err = "[" + std::to_string(i) + "]: " + err;
          return false;
        }
        list.push_back(std::move(v));
        ++i;
      }
      out = std::move(list);
      return true;
    }
    default:
      err = "this field cannot be set from content";
      return false;
  }
}

}  // namespace lh::content

namespace lh {

// Reads one value from plain text, with the same rules and messages as content files.
bool parseContentValue(std::string_view text, ValueKind kind, ValueKind elementKind, Value& out, std::string& err) {
  // Text that is not valid JSON is taken whole as a string, so #ff8000 works for a Vector4 without
  // quotes. For a String field the same goes for valid JSON of another type: 12 becomes the string
  // "12", while a quoted "12" loses its quotes in parsing.
  std::optional<content::JsonDocument> doc = content::parseJsonValue(text);
  // A bare word is a string.
  if (!doc || (kind == ValueKind::String && !doc->root().is_string())) doc = content::jsonString(text);
  content::ContentValueContext ctx;
  return content::contentValueFromJson(doc->root(), kind, elementKind, ctx, out, err);
}

}  // namespace lh
