/*
 * Resolves text such as Transform.position.y to a FieldPath, then reads, writes or compares the
 * value it names on a game object. parseFieldPath has to succeed first, since writeField follows
 * its FieldInfo pointer for registered types without testing it. readField narrows in a fixed
 * order, whole field, list element, then part, and keeps the kind in step with the value.
 * compareValue depends on that kind to parse the expected text. Problems come back as error text.
 */
#include "app/core/ScenarioFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/core/ScenarioImpl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/content/ContentValues.h"

namespace lh::scenario {

namespace {

// These two have no FieldInfo lookup, so their field names are checked in readField and
// writeField.
bool isBuiltIn(const std::string& type) { return type == "Transform" || type == "GameObject"; }

// Numbers are tried first so that an int and a float can be equal; every other pairing needs the
// same type on both sides. Lists must match in length and are compared element by element through
// this same function.
bool approxEqual(const Value& a, const Value& b) {
  double x = 0, y = 0;
  if (numberOf(a, x) && numberOf(b, y)) return compareNumbers(x, "==", y);
  // The tolerance is 1e-4 up to magnitude 1 and grows with the larger value beyond that: near 1000
  // it is about 0.1, so 1000.05 equals 1000 but 1000.2 does not.
  auto close = [](float p, float q) { return std::fabs(p - q) <= 1e-4f * std::max(1.0f, std::max(std::fabs(p), std::fabs(q))); };
  if (auto* p = a.as<Vec2>()) { auto* q = b.as<Vec2>(); return q && close(p->x, q->x) && close(p->y, q->y); }
  if (auto* p = a.as<Vec3>()) { auto* q = b.as<Vec3>(); return q && close(p->x, q->x) && close(p->y, q->y) && close(p->z, q->z); }
  if (auto* p = a.as<Vec4>()) {
    auto* q = b.as<Vec4>();
    return q && close(p->x, q->x) && close(p->y, q->y) && close(p->z, q->z) && close(p->w, q->w);
  }
  // q and -q are the same rotation, hence the absolute value. For unit quaternions the dot is the
  // cosine of half the angle between them, so 1e-4 admits about 1.6 degrees.
  if (auto* p = a.as<Quat>()) { auto* q = b.as<Quat>(); return q && std::fabs(std::fabs(glm::dot(*p, *q)) - 1.0f) < 1e-4f; }
  if (auto* p = a.as<ValueList>()) {
    auto* q = b.as<ValueList>();
    if (!q || p->size() != q->size()) return false;
    for (std::size_t i = 0; i < p->size(); ++i)
      if (!approxEqual((*p)[i], (*q)[i])) return false;
    return true;
  }
  if (auto* p = a.as<AnyHandle>()) { auto* q = b.as<AnyHandle>(); return q && *p == *q; }
  if (auto* p = a.as<bool>()) { auto* q = b.as<bool>(); return q && *p == *q; }
  if (auto* p = a.as<std::string>()) { auto* q = b.as<std::string>(); return q && *p == *q; }
  // Mismatched types end here as unequal. A new Value type needs its own branch above, or it will
  // not even equal itself.
  return a.empty() && b.empty();
}

Component* componentOf(GameObject& go, const std::string& type) {
  // Matches the exact type name and stops at the first hit, so of two components with one type
  // only the earlier is reachable.
  for (const auto& c : go.components())
    if (c->typeName() == type) return c.get();
  return nullptr;
}

}  // namespace

// A bool is not a number here. When the result is false, out is left untouched.
bool numberOf(const Value& v, double& out) {
  if (const int* i = v.as<int>()) return out = *i, true;
  if (const float* f = v.as<float>()) return out = *f, true;
  return false;
}

// For example, "Route.points[2].x" gives type Route, name points, index 2 and part x. On failure
// out may be partly filled and must not be used.
bool parseFieldPath(Engine& engine, const std::string& text, FieldPath& out, std::string& error) {
  // Clears an index, part or field pointer left from an earlier parse into the same object.
  out = {};
  out.text = text;
  const auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
    error = "field: expected TYPE.FIELD, found '" + text + "'";
    return false;
  }
  out.type = text.substr(0, dot);
  std::string rest = text.substr(dot + 1);
  const auto end = rest.find_first_of(".[");
  out.name = rest.substr(0, end);
  rest = end == std::string::npos ? "" : rest.substr(end);
  if (!rest.empty() && rest[0] == '[') {
    const auto close = rest.find(']');
    std::size_t n = 0;
    // Without a closing bracket e equals b, giving from_chars an empty range. It takes no sign or
    // leading space for an unsigned number, so [-1] and [ 2] fail; p != e catches [2x], and ec an
    // overflowing number.
    const char* b = rest.data() + 1;
    const char* e = close == std::string::npos ? b : rest.data() + close;
    auto [p, ec] = std::from_chars(b, e, n);
    if (close == std::string::npos || ec != std::errc() || p != e || b == e) {
      error = "field: '" + text + "': a list element is written [N]";
      return false;
    }
    out.index = n;
    rest = rest.substr(close + 1);
  }
  // Only one part may remain, so a second index as in [1][2] is refused here, as is a lone dot.
  if (!rest.empty()) {
    out.part = rest.substr(1);
    if (rest[0] != '.' || (out.part != "x" && out.part != "y" && out.part != "z" && out.part != "w" && out.part != "length")) {
      error = "field: '" + text + "': after the field comes [N], .x, .y, .z, .w or .length";
      return false;
    }
  }
  if (isBuiltIn(out.type)) return true;
  const TypeInfo* ti = engine.types().find(out.type);
  if (!ti) {
    error = "field: unknown type '" + out.type + "'";
    return false;
  }
  // The path only borrows this pointer from the type registry and never frees it.
  out.field = ti->field(out.name);
  if (!out.field) {
    error = "field: " + out.type + " has no field '" + out.name + "'";
    return false;
  }
  return true;
}

// After an error the value may still hold an earlier stage, such as the whole list, so test error
// before using it.
FieldRead readField(GameObject& go, const FieldPath& path) {
  FieldRead r;
  if (path.type == "Transform") {
    Transform& t = go.transform();
    r.kind = ValueKind::Vector3;
    if (path.name == "position") r.value = t.position();
    else if (path.name == "localPosition") r.value = t.localPosition();
    else if (path.name == "eulerAngles") r.value = t.eulerAngles();
    else if (path.name == "localScale") r.value = t.localScale();
    else return r.error = "Transform has position, localPosition, eulerAngles and localScale", r;
  } else if (path.type == "GameObject") {
    if (path.name == "activeSelf") r.value = go.activeSelf(), r.kind = ValueKind::Bool;
    else if (path.name == "tag") r.value = go.tag(), r.kind = ValueKind::String;
    else if (path.name == "layer") r.value = go.layer(), r.kind = ValueKind::Int;
    else return r.error = "GameObject has activeSelf, tag and layer", r;
  } else {
    Component* comp = componentOf(go, path.type);
    if (!comp || !path.field || !path.field->get) return r.error = "'" + go.path() + "' has no " + path.type, r;
    r.value = path.field->get(*comp);
    r.kind = path.field->kind;
    r.elementKind = path.field->elementKind;
  }
  if (path.index) {
    const ValueList* list = r.value.as<ValueList>();
    if (!list) return r.error = toDisplayString(r.value) + " is not a list", r;
    if (*path.index >= list->size())
      return r.error = "a list of " + std::to_string(list->size()) + " has no element [" + std::to_string(*path.index) + "]", r;
    // list points into r.value, so the element is copied out before r.value is overwritten.
    const Value element = (*list)[*path.index];
    r.value = element;
    // The element's own kind takes over; what a nested list holds is not known, hence None.
    r.kind = r.elementKind;
    r.elementKind = ValueKind::None;
  }
  if (path.part == "length") {
    // Length counts elements for a list and bytes for a string, so a non-ASCII character in UTF-8
    // counts more than once.
    if (const ValueList* list = r.value.as<ValueList>()) r.value = static_cast<int>(list->size());
    else if (const std::string* s = r.value.as<std::string>()) r.value = static_cast<int>(s->size());
    else return r.error = toDisplayString(r.value) + " has no length", r;
    r.kind = ValueKind::Int;
  } else if (!path.part.empty()) {
    // The fallback 3 can only mean w, because parseFieldPath admits no other part.
    const int i = path.part == "x" ? 0 : path.part == "y" ? 1 : path.part == "z" ? 2 : 3;
    float f = 0;
    bool ok = true;
    // The range test comes before the indexing: .z on a Vec2 gives i = 2, so ok turns false and
    // nothing is read past its end.
    if (auto* v2 = r.value.as<Vec2>()) ok = i < 2, f = ok ? (*v2)[i] : 0.0f;
    else if (auto* v3 = r.value.as<Vec3>()) ok = i < 3, f = ok ? (*v3)[i] : 0.0f;
    else if (auto* v4 = r.value.as<Vec4>()) f = (*v4)[i];
    else ok = false;
    if (!ok) return r.error = toDisplayString(r.value) + " has no ." + path.part, r;
    r.value = f;
    r.kind = ValueKind::Float;
  }
  return r;
}

// Finds the target's kind, parses the text by it, and only then calls a setter, so text that does
// not parse changes nothing.
bool writeField(GameObject& go, const FieldPath& path, const std::string& text, std::string& error) {
  if (path.index || !path.part.empty()) {
    error = "set-field sets a whole field, not '" + path.text + "'";
    return false;
  }
  ValueKind kind = ValueKind::None, elem = ValueKind::None;
  Component* comp = nullptr;
  if (path.type == "Transform") {
    kind = ValueKind::Vector3;
  } else if (path.type == "GameObject") {
    // An unknown name passes as Int for now and is refused below, once no branch matches it.
    kind = path.name == "activeSelf" ? ValueKind::Bool : path.name == "tag" ? ValueKind::String : ValueKind::Int;
  } else {
    comp = componentOf(go, path.type);
    if (!comp) {
      error = "'" + go.path() + "' has no " + path.type;
      return false;
    }
    kind = path.field->kind;
    elem = path.field->elementKind;
    if (!path.field->set || kind == ValueKind::Ref) {
      error = path.type + "." + path.name + " cannot be set from a script";
      return false;
    }
  }
  Value v;
  if (!parseContentValue(text, kind, elem, v, error)) return false;
  if (path.type == "Transform") {
    const Vec3* pv = v.as<Vec3>();
    if (!pv) return error = "expected a vector", false;
    const Vec3 p = *pv;
    Transform& t = go.transform();
    if (path.name == "position") t.setPosition(p);
    else if (path.name == "localPosition") t.setLocalPosition(p);
    else if (path.name == "eulerAngles") t.setEulerAngles(p);
    else if (path.name == "localScale") t.setLocalScale(p);
    else return error = "Transform has position, localPosition, eulerAngles and localScale", false;
    return true;
  }
  if (path.type == "GameObject") {
    const bool* b = v.as<bool>();
    const std::string* tag = v.as<std::string>();
    const int* layer = v.as<int>();
    // Each pointer is set only if the parsed value has that type, so a setter runs only when both
    // name and type fit.
    if (path.name == "activeSelf" && b) go.setActive(*b);
    else if (path.name == "tag" && tag) go.setTag(*tag);
    else if (path.name == "layer" && layer) go.setLayer(*layer);
    else return error = "GameObject has activeSelf (true|false), tag (text) and layer (0..31)", false;
    return true;
  }
  // comp is not null here: the built-in types have returned and a missing component was refused
  // above.
  if (!path.field->set(*comp, v)) {
    error = "the value " + toDisplayString(v) + " does not fit " + path.type + "." + path.name;
    return false;
  }
  return true;
}

// False with error left alone means the comparison did not hold; false with error set means it
// could not be made.
bool compareValue(const FieldRead& have, const std::string& op, const std::string& want, std::string& error) {
  Value expected;
  if (!parseContentValue(want, have.kind, have.elementKind, expected, error)) {
    error = "and the expected value is wrong: " + error;
    return false;
  }
  // Comparing the equality result with (op == "==") negates it for !=, so both operators share one
  // tolerance.
  if (op == "==" || op == "!=") return approxEqual(have.value, expected) == (op == "==");
  double a = 0, b = 0;
  if (!numberOf(have.value, a) || !numberOf(expected, b)) {
    error = "only numbers compare with " + op;
    return false;
  }
  return compareNumbers(a, op, b);
}

}  // namespace lh::scenario
