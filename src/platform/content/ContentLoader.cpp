#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/content/ContentValues.h"

namespace lh {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr int kMaxJsonDepth = 64;
constexpr int kMaxTemplateNesting = 16;
// Nesting alone does not bound a template: eight levels of ten copies each make a
// hundred million objects. One top-level object, with every template it expands,
// may make at most this many (the largest shipped scene object makes a few thousand).
constexpr int kMaxObjectsPerInstance = 100000;

// Deep nesting is refused before parsing, so no parser or destructor ever
// recurses that far.
int maxBracketDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

void lineColumn(std::string_view text, std::size_t byte, int& line, int& column) {
  line = 1;
  column = 1;
  const std::size_t end = std::min(byte, text.size());
  for (std::size_t i = 0; i + 1 < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

std::optional<Json> parseJson(const std::string& file, std::string_view text, ContentErrors& errors) {
  if (text.size() > kMaxFileBytes) {
    errors.push_back({file, "", "", "file too big (" + std::to_string(text.size()) + " bytes)"});
    return std::nullopt;
  }
  if (maxBracketDepth(text) > kMaxJsonDepth) {
    errors.push_back({file, "", "", "nested too deeply (more than " + std::to_string(kMaxJsonDepth) + " levels)"});
    return std::nullopt;
  }
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    int line = 0, column = 0;
    lineColumn(text, nul + 1, line, column);
    errors.push_back({file, "", "", "line " + std::to_string(line) + ", column " + std::to_string(column) +
                                        ": a NUL byte (content files are UTF-8 text)"});
    return std::nullopt;
  }
  try {
    // The parser keeps the last of two equal keys without a word; a second key is
    // nearly always a slip that silently drops the first value, so it is an error.
    std::vector<std::vector<std::string>> open;
    std::vector<std::string> duplicates;
    using Event = Json::parse_event_t;
    Json::parser_callback_t noteKeys = [&](int, Event event, Json& parsed) {
      if (event == Event::object_start) open.emplace_back();
      else if (event == Event::object_end && !open.empty()) open.pop_back();
      else if (event == Event::key && !open.empty()) {
        const std::string key = parsed.get<std::string>();
        auto& seen = open.back();
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) duplicates.push_back(key);
        else seen.push_back(key);
      }
      return true;
    };
    Json doc = Json::parse(text.begin(), text.end(), noteKeys, true, true);
    for (const std::string& key : duplicates)
      errors.push_back({file, "", key, "the key '" + key + "' appears twice in one object; the first value would be lost"});
    if (!duplicates.empty()) return std::nullopt;
    return doc;
  } catch (const Json::parse_error& e) {
    int line = 0, column = 0;
    lineColumn(text, e.byte, line, column);
    std::string what = e.what();
    const bool atEnd = e.byte >= text.size() || what.find("unexpected end of input") != std::string::npos;
    std::string msg = atEnd ? "the file ends too early (truncated?)" : "malformed JSON";
    // nlohmann's own text after "; " is the useful part.
    auto semi = what.find(": ");
    if (!atEnd && semi != std::string::npos) msg += ": " + what.substr(semi + 2);
    errors.push_back({file, "", "", "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + msg});
  } catch (const Json::exception& e) {
    std::string what = e.what();
    auto pos = what.find("] ");
    errors.push_back({file, "", "", "malformed JSON: " + (pos == std::string::npos ? what : what.substr(pos + 2))});
  }
  return std::nullopt;
}

std::string jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "int";
    case Json::value_t::number_float: return "float";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    default: return "value";
  }
}

std::string shortDump(const Json& j) {
  std::string s;
  try {
    s = j.dump();
  } catch (const Json::exception&) {
    s = "(unprintable)";
  }
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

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

bool numberToFloat(const Json& j, float& out, std::string& err) {
  if (!j.is_number()) {
    err = "expected float, found " + jsonTypeName(j);
    return false;
  }
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    err = "number " + shortDump(j) + " is out of range for float";
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool numberToInt(const Json& j, int& out, std::string& err) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        err = "number " + shortDump(j) + " is out of range for int";
        return false;
      }
      out = static_cast<int>(u);
      return true;
    }
    const auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
      err = "number " + shortDump(j) + " is out of range for int";
      return false;
    }
    out = static_cast<int>(i);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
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

bool numbersToFloats(const Json& j, std::size_t n, float* out, std::string& err, ValueKind kind) {
  if (!j.is_array() || j.size() != n) {
    err = "expected " + kindName(kind) + ", found " + (j.is_array() ? "array of " + std::to_string(j.size()) : jsonTypeName(j));
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!numberToFloat(j[i], out[i], err)) {
      err = "[" + std::to_string(i) + "]: " + err;
      return false;
    }
  }
  return true;
}

bool hexColor(const std::string& s, Vec4& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float c[4] = {1, 1, 1, 1};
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

std::vector<std::string> splitPath(std::string_view p) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= p.size()) {
    auto slash = p.find('/', start);
    if (slash == std::string_view::npos) slash = p.size();
    if (slash > start) out.emplace_back(p.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

std::string joinPath(const std::vector<std::string>& parts) {
  std::string s;
  for (const auto& p : parts) s += "/" + p;
  return s;
}

}  // namespace

std::string ContentError::text() const {
  std::string s = file;
  std::string where = object;
  if (!field.empty()) where += (where.empty() ? "" : "/") + field;
  if (!where.empty()) s += ": " + where;
  return s + ": " + message;
}

// --- values ---------------------------------------------------------------------

namespace {

struct ContentValueContext {
  std::function<Object*(const std::string&, std::string&)> resolve;
};

bool contentValueFromJson(const Json& j, ValueKind kind, ValueKind elementKind, const ContentValueContext& ctx,
                          Value& out, std::string& err);

bool scalarArgument(const Json& j, Value& out, std::string& err) {
  if (j.is_null()) out = Value();
  else if (j.is_boolean()) out = j.get<bool>();
  else if (j.is_string()) out = j.get<std::string>();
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
  const Json* target = nullptr;
  const Json* op = nullptr;
  const Json* arg = nullptr;
  if (j.is_array()) {
    if (j.size() < 2 || j.size() > 3) {
      err = "expected [target, \"Operation\"] or [target, \"Operation\", argument], found an array of " +
            std::to_string(j.size());
      return false;
    }
    target = &j[0];
    op = &j[1];
    if (j.size() == 3) arg = &j[2];
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "target") target = &*it;
      else if (it.key() == "operation") op = &*it;
      else if (it.key() == "argument") arg = &*it;
      else {
        err = "unknown key '" + it.key() + "' in an action (known: target, operation, argument)";
        return false;
      }
    }
    if (!target || !op) {
      err = std::string("an action needs ") + (!target ? "a target" : "an operation");
      return false;
    }
  } else {
    err = "expected an action [target, \"Operation\", argument?], found " + jsonTypeName(j);
    return false;
  }
  if (!op->is_string() || op->get<std::string>().empty()) {
    err = "an action's operation is a name, found " + jsonTypeName(*op);
    return false;
  }
  Value t;
  if (!contentValueFromJson(*target, ValueKind::Ref, ValueKind::None, ctx, t, err)) return false;
  if (t.empty()) {
    err = "an action needs a target";
    return false;
  }
  ValueList l;
  l.push_back(std::move(t));
  l.emplace_back(op->get<std::string>());
  if (arg) {
    Value a;
    if (!scalarArgument(*arg, a, err)) return false;
    l.push_back(std::move(a));
  }
  out = std::move(l);
  return true;
}

bool bindingsFromJson(const Json& j, const ContentValueContext& ctx, Value& out, std::string& err) {
  if (!j.is_array()) {
    err = "expected an array of actions, found " + jsonTypeName(j);
    return false;
  }
  ValueList list;
  for (std::size_t i = 0; i < j.size(); ++i) {
    Value v;
    if (!bindingFromJson(j[i], ctx, v, err)) {
      err = "[" + std::to_string(i) + "]: " + err;
      return false;
    }
    list.push_back(std::move(v));
  }
  out = std::move(list);
  return true;
}

}  // namespace

bool parseContentValue(std::string_view text, ValueKind kind, ValueKind elementKind, Value& out, std::string& err) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::exception&) {
    // A bare word is a string.
    j = std::string(text);
  }
  if (kind == ValueKind::String && !j.is_string()) j = std::string(text);
  ContentValueContext ctx;
  return contentValueFromJson(j, kind, elementKind, ctx, out, err);
}

namespace {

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
      out = j.get<bool>();
      return true;
    case ValueKind::String:
      if (!j.is_string()) {
        err = "expected string, found " + jsonTypeName(j);
        return false;
      }
      out = j.get<std::string>();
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
    case ValueKind::Vector4: {
      if (j.is_string()) {
        Vec4 c;
        if (!hexColor(j.get<std::string>(), c)) {
          err = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + j.get<std::string>() + "\"";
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
    case ValueKind::Rotation: {
      float f[3];
      if (!numbersToFloats(j, 3, f, err, kind)) return false;
      out = quatFromEuler(Vec3(f[0], f[1], f[2]));
      return true;
    }
    case ValueKind::Ref: {
      if (j.is_null()) {
        out = Value();
        return true;
      }
      if (!j.is_string()) {
        err = "expected reference (path string or null), found " + jsonTypeName(j);
        return false;
      }
      if (!ctx.resolve) {
        err = "references cannot be written here";
        return false;
      }
      Object* target = ctx.resolve(j.get<std::string>(), err);
      if (!target) return false;
      out = AnyHandle(target);
      return true;
    }
    case ValueKind::List: {
      if (elementKind == ValueKind::List || elementKind == ValueKind::None) return bindingsFromJson(j, ctx, out, err);
      if (!j.is_array()) {
        err = "expected array, found " + jsonTypeName(j);
        return false;
      }
      ValueList list;
      list.reserve(j.size());
      for (std::size_t i = 0; i < j.size(); ++i) {
        Value v;
        if (!contentValueFromJson(j[i], elementKind, ValueKind::None, ctx, v, err)) {
          err = "[" + std::to_string(i) + "]: " + err;
          return false;
        }
        list.push_back(std::move(v));
      }
      out = std::move(list);
      return true;
    }
    default:
      err = "this field cannot be set from content";
      return false;
  }
}

}  // namespace

// --- the library -------------------------------------------------------------------

struct ContentLibrary::Impl {
  struct TemplateDoc {
    std::string file;
    Json root;
  };
  std::map<std::string, TemplateDoc, std::less<>> templates;
};

namespace {

// One file's worth of objects as built: paths as written in that file and ids.
struct Scope {
  std::string file;
  std::unordered_map<std::string, GameObject*> byPath;  // nullptr: two objects share the path
  std::unordered_map<std::string, GameObject*> byId;
};

class Builder {
 public:
  Builder(Engine& engine, const ContentLibrary::Impl& lib, ContentErrors& errors)
      : engine_(engine), lib_(lib), errors_(errors) {}

  Scope& newScope(std::string file) {
    scopes_.push_back(Scope{std::move(file), {}, {}});
    return scopes_.back();
  }

  using Maker = std::function<GameObject&(std::string)>;

  // Builds one object (and its tree) from node. parentPath is the path as
  // written in the scope's file.
  GameObject* build(const Json& node, Scope& scope, const std::string& parentPath, const Maker& make, int depth) {
    const std::string guessPath = parentPath + "/" + nameOf(node);
    if (!node.is_object()) {
      error(scope, parentPath.empty() ? "" : parentPath, "", "expected an object, found " + jsonTypeName(node));
      return nullptr;
    }
    if (depth > kMaxJsonDepth) {
      error(scope, guessPath, "", "objects nested too deeply");
      return nullptr;
    }
    if (depth == 0) {
      created_ = 0;
      overLimit_ = false;
      topTemplate_.clear();
    }
    if (overLimit_) return nullptr;
    if (node.contains("template")) return buildInstance(node, scope, parentPath, make, depth);
    if (++created_ > kMaxObjectsPerInstance) {
      overLimit_ = true;
      error(scope, guessPath, "template",
            (topTemplate_.empty() ? std::string("this object") : "template '" + topTemplate_ + "'") +
                " would create more than " + std::to_string(kMaxObjectsPerInstance) +
                " objects; it is not built (a template repeated inside a repeated template?)");
      return nullptr;
    }

    auto nameIt = node.find("name");
    if (nameIt == node.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
      error(scope, guessPath, "name", nameIt == node.end() ? "missing" : "expected a non-empty string, found " + jsonTypeName(*nameIt));
      return nullptr;
    }
    const std::string name = nameIt->get<std::string>();
    if (name.find('/') != std::string::npos) {
      error(scope, guessPath, "name", "a name cannot contain '/'");
      return nullptr;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
      static const char* known[] = {"name", "tag", "layer", "active", "id", "transform", "components", "children"};
      if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }))
        error(scope, guessPath, it.key(), "unknown key (known: name, tag, layer, active, id, transform, components, children)");
    }
    GameObject& go = make(name);
    const std::string path = parentPath + "/" + name;
    registerPath(scope, path, go);
    applyCommon(node, go, scope, path);
    addComponents(node, go, scope, path);
    buildChildren(node, go, scope, path, depth);
    return &go;
  }

  // A template's own definition counts as an instance of it.
  GameObject* buildTemplate(const std::string& name, const Json& root, Scope& scope, const Maker& make) {
    created_ = 0;
    overLimit_ = false;
    topTemplate_ = name;
    return build(root, scope, "", make, 1);
  }

  // Sets every recorded field now that every object exists.
  void resolveAll() {
    for (const Pending& p : pending_) setFields(p);
    pending_.clear();
  }

 private:
  struct Pending {
    AnyHandle component;
    const TypeInfo* type;
    const Json* node;
    Scope* scope;
    std::string path;
    AnyHandle owner;
  };

  static std::string nameOf(const Json& node) {
    if (node.is_object()) {
      auto it = node.find("name");
      if (it != node.end() && it->is_string()) return it->get<std::string>();
      auto t = node.find("template");
      if (t != node.end() && t->is_string()) return t->get<std::string>();
    }
    return "?";
  }

  void error(const Scope& scope, const std::string& path, const std::string& field, const std::string& msg) {
    errors_.push_back({scope.file, path, field, msg});
  }

  void registerPath(Scope& scope, const std::string& path, GameObject& go) {
    auto [it, added] = scope.byPath.emplace(path, &go);
    if (!added) it->second = nullptr;
  }

  void registerSubtree(Scope& scope, const std::string& path, GameObject& go) {
    registerPath(scope, path, go);
    for (const auto& c : go.children()) registerSubtree(scope, path + "/" + c->name(), *c);
  }

  void applyCommon(const Json& node, GameObject& go, Scope& scope, const std::string& path) {
    std::string err;
    if (auto it = node.find("tag"); it != node.end()) {
      if (it->is_string()) go.setTag(it->get<std::string>());
      else error(scope, path, "tag", "expected string, found " + jsonTypeName(*it));
    }
    if (auto it = node.find("layer"); it != node.end()) {
      int layer = 0;
      if (!numberToInt(*it, layer, err)) error(scope, path, "layer", err);
      else if (layer < 0 || layer > 31) error(scope, path, "layer", "layer " + std::to_string(layer) + " is outside 0..31");
      else go.setLayer(layer);
    }
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean()) go.setActive(it->get<bool>());
      else error(scope, path, "active", "expected bool, found " + jsonTypeName(*it));
    }
    if (auto it = node.find("id"); it != node.end()) {
      if (!it->is_string() || it->get<std::string>().empty()) {
        error(scope, path, "id", "expected a non-empty string, found " + jsonTypeName(*it));
      } else if (!scope.byId.emplace(it->get<std::string>(), &go).second) {
        error(scope, path, "id", "id '" + it->get<std::string>() + "' is given to two objects");
      }
    }
    if (auto it = node.find("transform"); it != node.end()) {
      if (!it->is_object()) {
        error(scope, path, "transform", "expected object, found " + jsonTypeName(*it));
      } else {
        Transform& t = go.transform();
        for (auto f = it->begin(); f != it->end(); ++f) {
          float v[3];
          const std::string field = "transform." + f.key();
          if (f.key() != "position" && f.key() != "rotation" && f.key() != "scale") {
            error(scope, path, field, "unknown key (known: position, rotation, scale)");
          } else if (!numbersToFloats(*f, 3, v, err, f.key() == "rotation" ? ValueKind::Rotation : ValueKind::Vector3)) {
            error(scope, path, field, err);
          } else if (f.key() == "position") {
            t.setLocalPosition(Vec3(v[0], v[1], v[2]));
          } else if (f.key() == "rotation") {
            t.setLocalEulerAngles(Vec3(v[0], v[1], v[2]));
          } else {
            t.setLocalScale(Vec3(v[0], v[1], v[2]));
          }
        }
      }
    }
  }

  void addComponents(const Json& node, GameObject& go, Scope& scope, const std::string& path) {
    auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) {
      error(scope, path, "components", "expected array, found " + jsonTypeName(*it));
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& c = (*it)[i];
      const std::string where = "components[" + std::to_string(i) + "]";
      if (!c.is_object()) {
        error(scope, path, where, "expected object, found " + jsonTypeName(c));
        continue;
      }
      // {"TypeName": {settings}} and optionally "override": true.
      const Json* settings = nullptr;
      std::string typeName;
      bool override = false;
      bool bad = false;
      for (auto k = c.begin(); k != c.end(); ++k) {
        if (k.key() == "override") {
          if (!k->is_boolean()) {
            error(scope, path, where + ".override", "expected bool, found " + jsonTypeName(*k));
            bad = true;
          } else {
            override = k->get<bool>();
          }
        } else if (!settings) {
          typeName = k.key();
          settings = &*k;
        } else {
          error(scope, path, where, "a component is {\"TypeName\": {settings}}; found a second type '" + k.key() + "'");
          bad = true;
        }
      }
      if (bad) continue;
      if (!settings) {
        error(scope, path, where, "a component is {\"TypeName\": {settings}}; no type given");
        continue;
      }
      if (!settings->is_object()) {
        error(scope, path, typeName, "expected an object of settings, found " + jsonTypeName(*settings));
        continue;
      }
      const TypeInfo* type = engine_.types().find(typeName);
      if (!type || type->isTransform || typeName == GameObject::kTypeName) {
        error(scope, path, typeName, type ? "cannot be added as a component (use \"transform\" for the transform)"
                                          : "unknown type '" + typeName + "'");
        continue;
      }
      if (!type->create) {
        error(scope, path, typeName, "this type cannot be created from content");
        continue;
      }
      Component* comp = nullptr;
      // A component of a template instance is overridden rather than doubled.
      if (override) {
        for (const auto& existing : go.components())
          if (existing->typeName() == typeName) comp = existing.get();
        if (!comp) {
          error(scope, path, typeName, "'override' given but the object has no " + typeName);
          continue;
        }
      } else {
        comp = &type->create(go);
      }
      pending_.push_back({AnyHandle(comp), type, settings, &scope, path, AnyHandle(&go)});
    }
  }

  void buildChildren(const Json& node, GameObject& go, Scope& scope, const std::string& path, int depth) {
    auto it = node.find("children");
    if (it == node.end()) return;
    if (!it->is_array()) {
      error(scope, path, "children", "expected array, found " + jsonTypeName(*it));
      return;
    }
    Handle<GameObject> parent(go);
    for (const Json& child : *it) {
      build(child, scope, path, [this, parent](std::string n) -> GameObject& {
        return engine_.createObject(std::move(n), parent.get());
      }, depth + 1);
    }
  }

  GameObject* buildInstance(const Json& node, Scope& scope, const std::string& parentPath, const Maker& make, int depth) {
    const Json& t = node["template"];
    const std::string guessPath = parentPath + "/" + nameOf(node);
    if (!t.is_string()) {
      error(scope, guessPath, "template", "expected string, found " + jsonTypeName(t));
      return nullptr;
    }
    const std::string name = t.get<std::string>();
    auto doc = lib_.templates.find(name);
    if (doc == lib_.templates.end()) {
      error(scope, guessPath, "template", "missing template '" + name + "'");
      return nullptr;
    }
    if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
      std::string chain;
      for (const auto& s : stack_) chain += s + " -> ";
      error(scope, guessPath, "template", "template cycle: " + chain + name);
      return nullptr;
    }
    if (static_cast<int>(stack_.size()) >= kMaxTemplateNesting) {
      error(scope, guessPath, "template", "templates nested too deeply");
      return nullptr;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
      static const char* known[] = {"template", "name", "tag", "layer", "active", "id", "transform", "components", "children"};
      if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }))
        error(scope, guessPath, it.key(), "unknown key for a template instance");
    }
    if (stack_.empty() && topTemplate_.empty()) topTemplate_ = name;
    stack_.push_back(name);
    Scope& inner = newScope(doc->second.file);
    GameObject* go = build(doc->second.root, inner, "", make, depth + 1);
    stack_.pop_back();
    if (!go) return nullptr;
    if (auto n = node.find("name"); n != node.end()) {
      if (n->is_string() && !n->get<std::string>().empty() && n->get<std::string>().find('/') == std::string::npos)
        go->setName(n->get<std::string>());
      else
        error(scope, guessPath, "name", "expected a non-empty string without '/'");
    }
    const std::string path = parentPath + "/" + go->name();
    registerSubtree(scope, path, *go);
    applyCommon(node, *go, scope, path);
    addComponents(node, *go, scope, path);
    buildChildren(node, *go, scope, path, depth);
    return go;
  }

  GameObject* resolveObject(const std::string& ref, const Scope& scope, const std::string& ownerPath, std::string& err) {
    if (ref.empty()) {
      err = "empty reference (write null for none)";
      return nullptr;
    }
    if (ref[0] == '@') {
      const auto slash = ref.find('/');
      const std::string name = ref.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
      GameObject* root = engine_.findTemplate(name);
      if (!root) {
        err = "missing template '" + name + "'";
        return nullptr;
      }
      if (slash == std::string::npos) return root;
      GameObject* inner = root->find(ref.substr(slash + 1));
      if (!inner) err = "template '" + name + "' has no object '" + ref.substr(slash + 1) + "'";
      return inner;
    }
    if (ref[0] == '#') {
      auto it = scope.byId.find(ref.substr(1));
      if (it == scope.byId.end()) {
        err = "no object has id '" + ref.substr(1) + "'";
        return nullptr;
      }
      return it->second;
    }
    std::vector<std::string> parts;
    if (ref[0] != '/') parts = splitPath(ownerPath);
    for (const std::string& seg : splitPath(ref)) {
      if (seg == ".") continue;
      if (seg == "..") {
        if (parts.empty()) {
          err = "reference '" + ref + "' leaves the file's top level";
          return nullptr;
        }
        parts.pop_back();
      } else {
        parts.push_back(seg);
      }
    }
    const std::string path = joinPath(parts);
    auto it = scope.byPath.find(path);
    if (it == scope.byPath.end()) {
      err = "reference '" + ref + "' does not resolve (no object at '" + path + "')";
      return nullptr;
    }
    if (!it->second) {
      err = "reference '" + ref + "' is ambiguous (two objects at '" + path + "')";
      return nullptr;
    }
    return it->second;
  }

  void setFields(const Pending& p) {
    Component* comp = static_cast<Component*>(p.component.get());
    if (!comp) return;
    const TypeInfo& type = *p.type;
    const Json& node = *p.node;
    ContentValueContext ctx;
    ctx.resolve = [&](const std::string& written, std::string& err) -> Object* {
      // "path:Type" names one component of the object explicitly.
      std::string ref = written;
      std::string wantedType;
      const auto colon = ref.rfind(':');
      if (colon != std::string::npos && (ref.rfind('/') == std::string::npos || colon > ref.rfind('/'))) {
        wantedType = ref.substr(colon + 1);
        ref = ref.substr(0, colon);
      }
      GameObject* go = resolveObject(ref, *p.scope, p.path, err);
      if (!go) return nullptr;
      if (!wantedType.empty()) {
        Object* picked = nullptr;
        if (wantedType == GameObject::kTypeName) picked = go;
        for (const auto& c : go->components())
          if (!picked && c->typeName() == wantedType) picked = c.get();
        if (!picked) err = "'" + go->path() + "' has no " + wantedType;
        return picked;
      }
      if (!currentField_ || !currentField_->pickTarget) return go;
      Object* target = currentField_->pickTarget(*go);
      if (!target) err = "'" + go->path() + "' has no " + currentField_->targetType;
      return target;
    };
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      const std::string where = type.name + "." + key;
      const FieldInfo* field = type.field(key);
      if (!field && key == "enabled") {
        auto* b = dynamic_cast<Behaviour*>(comp);
        if (!b) error(*p.scope, p.path, where, type.name + " cannot be disabled");
        else if (!it->is_boolean()) error(*p.scope, p.path, where, "expected bool, found " + jsonTypeName(*it));
        else b->setEnabled(it->get<bool>());
        continue;
      }
      if (!field) {
        std::string known;
        for (const auto& [n, f] : type.fields) known += (known.empty() ? "" : ", ") + n;
        error(*p.scope, p.path, where, "unknown field" + (known.empty() ? std::string(" (") + type.name + " has none)" : " (known: " + known + ")"));
        continue;
      }
      if (!field->set) {
        error(*p.scope, p.path, where, "this field cannot be set from content");
        continue;
      }
      currentField_ = field;
      Value v;
      std::string err;
      const bool ok = contentValueFromJson(*it, field->kind, field->elementKind, ctx, v, err);
      currentField_ = nullptr;
      if (!ok) {
        error(*p.scope, p.path, where, err);
        continue;
      }
      if (!field->set(*comp, v)) {
        error(*p.scope, p.path, where, "value " + shortDump(*it) + " does not fit this field" +
                                           (field->targetType.empty() ? "" : " (wants a " + field->targetType + ")") +
                                           (field->allowed.empty() ? "" : " (one of " + field->allowed + ")"));
        continue;
      }
      if (const std::string problem = checkContentField(engine_, *comp, *field); !problem.empty())
        error(*p.scope, p.path, where, problem);
    }
    for (const ContentProblem& problem : checkContentComponent(engine_, *comp))
      error(*p.scope, p.path, type.name + "." + problem.field, problem.message);
  }

  Engine& engine_;
  const ContentLibrary::Impl& lib_;
  ContentErrors& errors_;
  std::deque<Scope> scopes_;
  std::vector<Pending> pending_;
  std::vector<std::string> stack_;
  int created_ = 0;            // objects made for the current top-level object
  bool overLimit_ = false;     // the current top-level object made too many: stop building it
  std::string topTemplate_;    // the template the current top-level object expands, if any

  const FieldInfo* currentField_ = nullptr;
};

}  // namespace

// --- library --------------------------------------------------------------------------

ContentLibrary::ContentLibrary(std::string root) : root_(std::move(root)), impl_(std::make_unique<Impl>()) {}
ContentLibrary::~ContentLibrary() = default;

std::shared_ptr<ContentLibrary> ContentLibrary::create(std::string root) {
  return std::shared_ptr<ContentLibrary>(new ContentLibrary(std::move(root)));
}

bool readContentFile(const std::string& path, std::string& out, ContentErrors& errors, const std::string& shownAs) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    errors.push_back({shownAs, "", "", "cannot be read (" + ec.message() + ")"});
    return false;
  }
  if (size > kMaxFileBytes) {
    errors.push_back({shownAs, "", "", "file too big (" + std::to_string(size) + " bytes)"});
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back({shownAs, "", "", "cannot be opened"});
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool ContentLibrary::addTemplateText(const std::string& file, std::string_view text, ContentErrors& errors) {
  auto doc = parseJson(file, text, errors);
  if (!doc) return false;
  if (!doc->is_object()) {
    errors.push_back({file, "", "", "a template file holds one object, found " + jsonTypeName(*doc)});
    return false;
  }
  auto n = doc->find("name");
  if (n == doc->end() || !n->is_string() || n->get<std::string>().empty()) {
    errors.push_back({file, "", "name", "a template needs a name"});
    return false;
  }
  const std::string name = n->get<std::string>();
  if (auto it = impl_->templates.find(name); it != impl_->templates.end()) {
    errors.push_back({file, "/" + name, "", "template '" + name + "' is also defined in " + it->second.file});
    return false;
  }
  impl_->templates.emplace(name, Impl::TemplateDoc{file, std::move(*doc)});
  return true;
}

bool ContentLibrary::addTemplateFile(const std::string& path, ContentErrors& errors) {
  std::string text;
  if (!readContentFile(path, text, errors, path)) return false;
  return addTemplateText(path, text, errors);
}

std::vector<std::string> ContentLibrary::templateNames() const {
  std::vector<std::string> out;
  for (const auto& [n, d] : impl_->templates) out.push_back(n);
  return out;
}

bool ContentLibrary::setBuildListText(const std::string& file, std::string_view text, ContentErrors& errors) {
  const std::size_t before = errors.size();
  auto doc = parseJson(file, text, errors);
  if (!doc) return false;
  auto scenes = doc->is_object() ? doc->find("scenes") : doc->end();
  if (!doc->is_object() || scenes == doc->end() || !scenes->is_array()) {
    errors.push_back({file, "", "scenes", "expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}"});
    return false;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "scenes") errors.push_back({file, "", it.key(), "unknown key (the build list holds only \"scenes\")"});
  std::vector<SceneFile> list;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const Json& e = (*scenes)[i];
    const std::string where = "scenes[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") || !e["file"].is_string()) {
      errors.push_back({file, "", where, "expected {\"name\": string, \"file\": string}"});
      continue;
    }
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "name" && it.key() != "file")
        errors.push_back({file, "", where + "." + it.key(), "unknown key (a scene entry holds \"name\" and \"file\")"});
    SceneFile s{e["name"].get<std::string>(), e["file"].get<std::string>()};
    if (std::any_of(list.begin(), list.end(), [&](const SceneFile& o) { return o.name == s.name; }))
      errors.push_back({file, "", where, "scene name '" + s.name + "' is listed twice"});
    list.push_back(std::move(s));
  }
  if (list.empty()) errors.push_back({file, "", "scenes", "the build list is empty"});
  scenes_ = std::move(list);
  return errors.size() == before;
}

std::shared_ptr<ContentLibrary> ContentLibrary::open(const std::string& root, ContentErrors& errors) {
  auto lib = create(root);
  std::string text;
  const std::string buildFile = root + "/build.json";
  if (readContentFile(buildFile, text, errors, buildFile)) lib->setBuildListText(buildFile, text, errors);
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(root + "/templates", ec)) {
    if (e.path().extension() == ".json") files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  for (const auto& f : files) lib->addTemplateFile(f, errors);
  return lib;
}

bool ContentLibrary::defineTemplates(Engine& engine, ContentErrors& errors) const {
  const std::size_t before = errors.size();
  Builder b(engine, *impl_, errors);
  for (const auto& [name, doc] : impl_->templates) {
    Scope& scope = b.newScope(doc.file);
    b.buildTemplate(name, doc.root, scope, [&engine](std::string n) -> GameObject& { return engine.defineTemplate(std::move(n)); });
  }
  b.resolveAll();
  return errors.size() == before;
}

bool ContentLibrary::buildSceneFromText(Engine& engine, Scene& scene, const std::string& file, std::string_view text,
                                        ContentErrors& errors) const {
  const std::size_t before = errors.size();
  auto doc = parseJson(file, text, errors);
  if (!doc) return false;
  auto objects = doc->is_object() ? doc->find("objects") : doc->end();
  if (!doc->is_object() || objects == doc->end() || !objects->is_array()) {
    errors.push_back({file, "", "objects", "a scene file holds {\"objects\": [...]}"});
    return false;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "objects") errors.push_back({file, "", it.key(), "unknown key (a scene file holds only \"objects\")"});
  Builder b(engine, *impl_, errors);
  Scope& scope = b.newScope(file);
  for (const Json& node : *objects)
    b.build(node, scope, "", [&engine, &scene](std::string n) -> GameObject& { return engine.createObjectIn(scene, std::move(n)); }, 0);
  b.resolveAll();
  return errors.size() == before;
}

bool ContentLibrary::buildScene(Engine& engine, Scene& scene, const std::string& file, ContentErrors& errors) const {
  const std::string path = root_ + "/" + file;
  std::string text;
  if (!readContentFile(path, text, errors, path)) return false;
  return buildSceneFromText(engine, scene, path, text, errors);
}

std::vector<BuildEntry> ContentLibrary::buildEntries() const {
  std::vector<BuildEntry> out;
  std::shared_ptr<const ContentLibrary> self = shared_from_this();
  for (const SceneFile& s : scenes_) {
    out.push_back({s.name, [self, file = s.file](Engine& engine, Scene& scene) {
                     ContentErrors errors;
                     const bool ok = self->buildScene(engine, scene, file, errors);
                     for (const ContentError& e : errors) Log::error(e.text());
                     return ok && errors.empty();
                   }});
  }
  return out;
}

int loadAnimationControllers(Engine& engine, const std::string& root, ContentErrors& errors) {
  namespace fs = std::filesystem;
  const std::string folder = root + "/animations";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return 0;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());  // a later duplicate name always wins the same way
  AnimationSystem* animation = engine.module<AnimationSystem>();
  int read = 0;
  std::map<std::string, std::string> fileOf;  // controller name -> the file that defined it
  for (const auto& f : files) {
    const std::string shown = "animations/" + f.filename().string();
    std::string text;
    if (!readContentFile(f.string(), text, errors, shown)) continue;
    std::string error;
    auto controller = parseAnimatorController(text, shown, error);
    if (!controller) {
      const std::string prefix = shown + ": ";
      if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
      errors.push_back({shown, "", "", error});
      continue;
    }
    if (auto [first, fresh] = fileOf.try_emplace(controller->name, shown); !fresh) {
      errors.push_back({shown, "", "name", "animation controller '" + controller->name + "' is also defined in " +
                                              first->second + "; names must be unique"});
      continue;
    }
    if (animation) animation->define(std::move(*controller));
    ++read;
  }
  return read;
}

std::shared_ptr<ContentLibrary> installContent(Engine& engine, const std::string& root, ContentErrors& errors) {
  const std::size_t before = errors.size();
  auto lib = ContentLibrary::open(root, errors);
  loadAnimationControllers(engine, root, errors);
  lib->defineTemplates(engine, errors);
  engine.scenes().setBuildList(lib->buildEntries());
  for (std::size_t i = before; i < errors.size(); ++i) Log::error(errors[i].text());
  return lib;
}

}  // namespace lh
