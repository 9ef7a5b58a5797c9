// Objects from content JSON; see ContentBuilder.h.
#include "platform/content/ContentBuilder.h"

#include <algorithm>
#include <iterator>

#include "platform/Engine.h"
#include "platform/content/ContentConvert.h"
#include "platform/content/ContentValues.h"

namespace lh::content {

namespace {

// Turns content JSON into engine objects in two phases. build() makes each object, files its path
// and id in a Scope and queues its component settings; resolveAll() then writes the queued
// settings, when references can be looked up. A node with a "template" key goes through
// buildInstance(), which calls build() on the template's root with a fresh scope and lays the
// instance's own settings over the result. The object count, the limit flag and the template stack
// are shared by the whole recursion, so a top-level object has to enter at depth 0 or through
// buildTemplate(), where the count and flag are reset.
std::vector<std::string> splitPath(std::string_view p) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= p.size()) {
    auto slash = p.find('/', start);
    if (slash == std::string_view::npos) slash = p.size();
    // Empty segments are dropped, so "/Car//Wheel" gives "Car" and "Wheel", and an empty path
    // gives no parts.
    if (slash > start) out.emplace_back(p.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

// Puts a slash before each part, which is the form of the keys in Scope::byPath. No parts give an
// empty string.
std::string joinPath(const std::vector<std::string>& parts) {
  std::string s;
  for (const auto& p : parts) s += "/" + p;
  return s;
}

}  // namespace

// The engine and the error list are held by reference and must outlive the builder.
Builder::Builder(Engine& engine, TemplateDocs templates, ContentErrors& errors)
    : engine_(engine), templates_(std::move(templates)), errors_(errors) {}

// The returned reference stays valid while more scopes are added, because a deque does not move
// its elements on push_back. Queued settings keep pointers to these scopes, so a vector would not
// do here.
Scope& Builder::newScope(std::string file) {
  scopes_.push_back(Scope{std::move(file), {}, {}});
  return scopes_.back();
}

// Returns nullptr when the node itself yields no object. Faults found after the object is made are
// recorded, and the object is still returned.
GameObject* Builder::build(const Json& node, Scope& scope, const std::string& parentPath, const Maker& make, int depth) {
  // Only errors name the object before it is made.
  const auto guessPath = [&] { return parentPath + "/" + nameOf(node); };
  if (!node.is_object()) {
    error(scope, parentPath.empty() ? "" : parentPath, "", "expected an object, found " + jsonTypeName(node));
    return nullptr;
  }
  // Each child level and each template expansion adds one to depth, so this bounds the recursion
  // through both.
  if (depth > kMaxJsonDepth) {
    error(scope, guessPath(), "", "objects nested too deeply");
    return nullptr;
  }
  // Depth 0 marks a new top-level object. buildTemplate() enters at depth 1 so that the template
  // name it has set is not cleared here.
  if (depth == 0) {
    created_ = 0;
    overLimit_ = false;
    topTemplate_.clear();
  }
  // Once the limit is passed, the remaining siblings and children return here without a word, so
  // the limit is reported once per top-level object.
  if (overLimit_) return nullptr;
  // Must come before the count: the template's root is counted when buildInstance() calls back
  // into build(), and counting here too would count each instance twice.
  if (node.contains("template")) return buildInstance(node, scope, parentPath, make, depth);
  // The 100000th object still passes; the next one sets the flag.
  if (++created_ > kMaxObjectsPerInstance) {
    overLimit_ = true;
    error(scope, guessPath(), "template",
          (topTemplate_.empty() ? std::string("this object") : "template '" + topTemplate_ + "'") +
              " would create more than " + std::to_string(kMaxObjectsPerInstance) +
              " objects; it is not built (a template repeated inside a repeated template?)");
    return nullptr;
  }

  auto nameIt = node.find("name");
  if (!nameIt || !nameIt->is_string() || nameIt->str().empty()) {
    error(scope, guessPath(), "name", !nameIt ? "missing" : "expected a non-empty string, found " + jsonTypeName(*nameIt));
    return nullptr;
  }
  const std::string name = nameIt->str();
  // Paths are split at '/', so a name containing one could not be found by a reference.
  if (name.find('/') != std::string::npos) {
    error(scope, guessPath(), "name", "a name cannot contain '/'");
    return nullptr;
  }
  // An unknown key is reported but does not stop the object from being built.
  for (auto [key, value] : node.members()) {
    static const char* known[] = {"name", "tag", "layer", "active", "id", "transform", "components", "children"};
    if (std::none_of(std::begin(known), std::end(known), [&key = key](const char* k) { return key == k; }))
      error(scope, guessPath(), std::string(key), "unknown key (known: name, tag, layer, active, id, transform, components, children)");
  }
  // The caller's maker decides where the object goes, such as under a parent. The name had to be
  // checked first, since it is both the maker's argument and the last part of the path.
  GameObject& go = make(name);
  const std::string path = parentPath + "/" + name;
  registerPath(scope, path, go);
  applyCommon(node, go, scope, path);
  addComponents(node, go, scope, path);
  buildChildren(node, go, scope, path, depth);
  return &go;
}

// Resets the shared counters itself and starts at depth 1, because depth 0 would clear the name
// that the limit message quotes. The empty parent path makes the root's path "/" plus its name.
GameObject* Builder::buildTemplate(const std::string& name, const Json& root, Scope& scope, const Maker& make) {
  created_ = 0;
  overLimit_ = false;
  topTemplate_ = name;
  return build(root, scope, "", make, 1);
}

// Call this after all objects that refer to each other are built. Entries run in the order they
// were queued: a template's settings are queued before those of the instance that overrides them,
// so the instance's values are written last and win.
void Builder::resolveAll() {
  for (const Pending& p : pending_) setFields(p);
  pending_.clear();
}


// A label for error messages: the name, else the template's name, else "?". It must cope with
// nodes that have not been checked yet.
std::string Builder::nameOf(const Json& node) {
  if (node.is_object()) {
    auto it = node.find("name");
    if (it && it->is_string()) return it->str();
    auto t = node.find("template");
    if (t && t->is_string()) return t->str();
  }
  return "?";
}

void Builder::error(const Scope& scope, const std::string& path, const std::string& field, const std::string& msg) {
  errors_.push_back({scope.file, path, field, msg});
}

// The first object takes the path. A second one turns the entry into nullptr, and it stays so for
// later ones, which lets resolveObject() report an ambiguous path instead of picking an object.
void Builder::registerPath(Scope& scope, const std::string& path, GameObject& go) {
  auto [it, added] = scope.byPath.emplace(path, &go);
  if (!added) it->second = nullptr;
}

// Files a finished template instance in the scope of the file that uses it, so that this file can
// refer to objects inside the copy. Ids are not carried over; they stay in the template's own
// scope.
void Builder::registerSubtree(Scope& scope, const std::string& path, GameObject& go) {
  registerPath(scope, path, go);
  for (const auto& c : go.children()) registerSubtree(scope, path + "/" + c->name(), *c);
}

// A missing key leaves the object as it is, which on a template instance means that the template's
// value stays. Each key is checked by itself, so one bad value does not keep the others from being
// applied.
void Builder::applyCommon(const Json& node, GameObject& go, Scope& scope, const std::string& path) {
  std::string err;
  if (auto it = node.find("tag"); it) {
    if (it->is_string()) go.setTag(it->str());
    else error(scope, path, "tag", "expected string, found " + jsonTypeName(*it));
  }
  if (auto it = node.find("layer"); it) {
    int layer = 0;
    // numberToInt() refuses floats, so 3.0 is an error as well. Of the integers, 0 and 31 pass, -1
    // and 32 do not.
    if (!numberToInt(*it, layer, err)) error(scope, path, "layer", err);
    else if (layer < 0 || layer > 31) error(scope, path, "layer", "layer " + std::to_string(layer) + " is outside 0..31");
    else go.setLayer(layer);
  }
  if (auto it = node.find("active"); it) {
    if (it->is_boolean()) go.setActive(it->boolean());
    else error(scope, path, "active", "expected bool, found " + jsonTypeName(*it));
  }
  // emplace does not replace an entry, so the first object keeps an id that is given twice.
  if (auto it = node.find("id"); it) {
    if (!it->is_string() || it->str().empty()) {
      error(scope, path, "id", "expected a non-empty string, found " + jsonTypeName(*it));
    } else if (!scope.byId.emplace(it->str(), &go).second) {
      error(scope, path, "id", "id '" + it->str() + "' is given to two objects");
    }
  }
  if (auto it = node.find("transform"); it) {
    if (!it->is_object()) {
      error(scope, path, "transform", "expected object, found " + jsonTypeName(*it));
    } else {
      Transform& t = go.transform();
      for (auto [key, f] : it->members()) {
        float v[3];
        const auto field = [key = key] { return "transform." + std::string(key); };
        // The order of this chain matters: the key is checked before the value is converted, and
        // the conversion in the second condition fills v for the branches after it. The kind
        // passed affects only the wording of the error.
        if (key != "position" && key != "rotation" && key != "scale") {
          error(scope, path, field(), "unknown key (known: position, rotation, scale)");
        } else if (!numbersToFloats(f, 3, v, err, key == "rotation" ? ValueKind::Rotation : ValueKind::Vector3)) {
          error(scope, path, field(), err);
        } else if (key == "position") {
          t.setLocalPosition(Vec3(v[0], v[1], v[2]));
        } else if (key == "rotation") {
          t.setLocalEulerAngles(Vec3(v[0], v[1], v[2]));
        } else {
          t.setLocalScale(Vec3(v[0], v[1], v[2]));
        }
      }
    }
  }
}

// Creates or finds the components now but only queues their settings, since these may refer to
// objects not built yet. A faulty entry is skipped and the rest are still handled.
void Builder::addComponents(const Json& node, GameObject& go, Scope& scope, const std::string& path) {
  auto it = node.find("components");
  if (!it) return;
  if (!it->is_array()) {
    error(scope, path, "components", "expected array, found " + jsonTypeName(*it));
    return;
  }
  std::size_t i = 0;
  for (Json c : it->elements()) {
    // Taken before any continue, so the index in an error matches the position in the array even
    // after skipped entries.
    const std::size_t index = i++;
    const auto where = [index] { return "components[" + std::to_string(index) + "]"; };
    if (!c.is_object()) {
      error(scope, path, where(), "expected object, found " + jsonTypeName(c));
      continue;
    }
    // {"TypeName": {settings}} and optionally "override": true.
    std::optional<Json> settings;
    std::string typeName;
    bool override = false;
    bool bad = false;
    // "override" may stand before or after the type. The first other key is taken as the type
    // name, and a second one spoils the entry. The loop runs on, so that every fault in the entry
    // is reported.
    for (auto [key, k] : c.members()) {
      if (key == "override") {
        if (!k.is_boolean()) {
          error(scope, path, where() + ".override", "expected bool, found " + jsonTypeName(k));
          bad = true;
        } else {
          override = k.boolean();
        }
      } else if (!settings) {
        typeName = key;
        settings = k;
      } else {
        error(scope, path, where(), "a component is {\"TypeName\": {settings}}; found a second type '" + std::string(key) + "'");
        bad = true;
      }
    }
    if (bad) continue;
    if (!settings) {
      error(scope, path, where(), "a component is {\"TypeName\": {settings}}; no type given");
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
      // The loop does not stop at a match, so with several components of the same type the last
      // one is overridden.
      for (const auto& existing : go.components())
        if (existing->typeName() == typeName) comp = existing.get();
      if (!comp) {
        error(scope, path, typeName, "'override' given but the object has no " + typeName);
        continue;
      }
    } else {
      // Without "override" a new component is made even if the object already has one of this
      // type.
      comp = &type->create(go);
    }
    // The path is kept both for error messages and as the starting point of relative references.
    // The component is held by a handle, which setFields() tests before use.
    pending_.push_back({AnyHandle(comp), type, *settings, &scope, path, AnyHandle(&go)});
  }
}

// On a template instance these children are added to those the template has already made.
void Builder::buildChildren(const Json& node, GameObject& go, Scope& scope, const std::string& path, int depth) {
  auto it = node.find("children");
  if (!it) return;
  if (!it->is_array()) {
    error(scope, path, "children", "expected array, found " + jsonTypeName(*it));
    return;
  }
  Handle<GameObject> parent(go);
  for (Json child : it->elements()) {
    // The result is not needed: build() has recorded why a child failed, and the next child is
    // tried regardless.
    build(child, scope, path, [this, parent](std::string n) -> GameObject& {
      return engine_.createObject(std::move(n), parent.get());
    }, depth + 1);
  }
}

// The template's root is made with the caller's maker, so the copy lands where a plain object
// would. Building it with an empty parent path keeps references written in the template relative
// to the template's own file.
GameObject* Builder::buildInstance(const Json& node, Scope& scope, const std::string& parentPath, const Maker& make, int depth) {
  // The key is certain to exist, because build() calls this only for nodes that contain it.
  const Json t = *node.find("template");
  // Only errors name the object before it is made.
  const auto guessPath = [&] { return parentPath + "/" + nameOf(node); };
  if (!t.is_string()) {
    error(scope, guessPath(), "template", "expected string, found " + jsonTypeName(t));
    return nullptr;
  }
  const std::string name = t.str();
  const TemplateDoc* doc = templates_(name);
  if (!doc) {
    error(scope, guessPath(), "template", "missing template '" + name + "'");
    return nullptr;
  }
  // The stack holds the templates now being expanded. If A uses B and B uses A, the stack is A, B
  // when A comes up again, and the message reads "A -> B -> A".
  if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
    std::string chain;
    for (const auto& s : stack_) chain += s + " -> ";
    error(scope, guessPath(), "template", "template cycle: " + chain + name);
    return nullptr;
  }
  // With 16 templates open, a further one inside them is refused.
  if (static_cast<int>(stack_.size()) >= kMaxTemplateNesting) {
    error(scope, guessPath(), "template", "templates nested too deeply");
    return nullptr;
  }
  for (auto [key, value] : node.members()) {
    static const char* known[] = {"template", "name", "tag", "layer", "active", "id", "transform", "components", "children"};
    if (std::none_of(std::begin(known), std::end(known), [&key = key](const char* k) { return key == k; }))
      error(scope, guessPath(), std::string(key), "unknown key for a template instance");
  }
  // Keeps the first template met under the top-level object for the limit message; nested and
  // later ones do not replace it.
  if (stack_.empty() && topTemplate_.empty()) topTemplate_ = name;
  stack_.push_back(name);
  // Every copy gets its own scope, so two instances of one template do not clash over paths or
  // ids.
  Scope& inner = newScope(doc->file);
  GameObject* go = build(doc->root(), inner, "", make, depth + 1);
  // Popped before the result is tested, so a failed template does not stay on the stack and look
  // like a cycle later.
  stack_.pop_back();
  if (!go) return nullptr;
  // Renaming has to come before the path is formed below. The inner scope keeps the template's
  // name: with root "Car" and instance "Taxi", the template's file still finds "/Car/Wheel" while
  // the using file writes "/Taxi/Wheel". A bad name is reported and the template's name stays.
  if (auto n = node.find("name"); n) {
    if (n->is_string() && !n->str().empty() && n->str().find('/') == std::string::npos)
      go->setName(n->str());
    else
      error(scope, guessPath(), "name", "expected a non-empty string without '/'");
  }
  const std::string path = parentPath + "/" + go->name();
  // Must run before buildChildren(). The instance's extra children register themselves, and
  // walking the tree after that would register them twice and make their paths ambiguous.
  registerSubtree(scope, path, *go);
  applyCommon(node, *go, scope, path);
  addComponents(node, *go, scope, path);
  buildChildren(node, *go, scope, path, depth);
  return go;
}

// Looks up a reference in one of four forms: "@Template" with an optional path inside it, "#id", a
// path from the file's top level with a leading '/', or a path relative to the owner. On failure
// it returns nullptr and sets err.
GameObject* Builder::resolveObject(const std::string& ref, const Scope& scope, const std::string& ownerPath, std::string& err) {
  if (ref.empty()) {
    err = "empty reference (write null for none)";
    return nullptr;
  }
  if (ref[0] == '@') {
    const auto slash = ref.find('/');
    // For "@Tree/Leaf/Tip" the slash is at 5, so 4 characters from position 1 give "Tree", and
    // "Leaf/Tip" is looked up inside it.
    const std::string name = ref.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    // A plain reference to a template leaves it unbuilt until it is copied.
    GameObject* root = slash == std::string::npos ? engine_.templateRoot(name) : engine_.findTemplate(name);
    if (!root) {
      err = "missing template '" + name + "'";
      return nullptr;
    }
    if (slash == std::string::npos) return root;
    GameObject* inner = root->find(ref.substr(slash + 1));
    if (!inner) err = "template '" + name + "' has no object '" + ref.substr(slash + 1) + "'";
    return inner;
  }
  // Ids are searched only in the scope of the file that wrote the reference, not in the templates
  // it uses.
  if (ref[0] == '#') {
    auto it = scope.byId.find(ref.substr(1));
    if (it == scope.byId.end()) {
      err = "no object has id '" + ref.substr(1) + "'";
      return nullptr;
    }
    return it->second;
  }
  std::vector<std::string> parts;
  // Relative paths start at the owning object itself, not at its parent. From "/Car/Body", "Door"
  // means "/Car/Body/Door" and "../Wheel" means "/Car/Wheel".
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
  // registerPath() leaves nullptr for a path that two objects share.
  if (!it->second) {
    err = "reference '" + ref + "' is ambiguous (two objects at '" + path + "')";
    return nullptr;
  }
  return it->second;
}

// Writes the settings of one component, key by key. A bad field is reported and skipped, so the
// others are still set. If the component no longer exists, its entry is dropped silently.
void Builder::setFields(const Pending& p) {
  Component* comp = static_cast<Component*>(p.component.get());
  if (!comp) return;
  const TypeInfo& type = *p.type;
  const Json& node = p.node;
  ContentValueContext ctx;
  // Called back from contentValueFromJson() for each reference in a value. It reads currentField_
  // to learn what the field wants, so that must be set while a conversion runs.
  ctx.resolve = [&](const std::string& written, std::string& err) -> Object* {
    // "path:Type" names one component of the object explicitly.
    std::string ref = written;
    std::string wantedType;
    // A colon counts only after the last slash. "../Door:Hinge" splits into "../Door" and "Hinge",
    // while the colon in "/A:1/B" stays part of a name.
    const auto colon = ref.rfind(':');
    if (colon != std::string::npos && (ref.rfind('/') == std::string::npos || colon > ref.rfind('/'))) {
      wantedType = ref.substr(colon + 1);
      ref = ref.substr(0, colon);
    }
    GameObject* go = resolveObject(ref, *p.scope, p.path, err);
    if (!go) return nullptr;
    // Picking a component of a template needs its contents; the template
    // itself does not.
    const bool wantsObject = !currentField_ || currentField_->targetType == GameObject::kTypeName;
    if (!wantedType.empty() || !wantsObject) engine_.buildDeclaredTemplate(*go);
    if (!wantedType.empty()) {
      Object* picked = nullptr;
      // Once something is picked the loop leaves it alone, so the first component of the wanted
      // type is used.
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
  for (auto [key, value] : node.members()) {
    // Only an error names the field: most fields set without one.
    const auto whereOf = [&type, key = key] { return type.name + "." + std::string(key); };
    const FieldInfo* field = type.field(key);
    // "enabled" is handled here only if the type has no field of that name; a field of its own
    // takes precedence.
    if (!field && key == "enabled") {
      auto* b = dynamic_cast<Behaviour*>(comp);
      if (!b) error(*p.scope, p.path, whereOf(), type.name + " cannot be disabled");
      else if (!value.is_boolean()) error(*p.scope, p.path, whereOf(), "expected bool, found " + jsonTypeName(value));
      else b->setEnabled(value.boolean());
      continue;
    }
    if (!field) {
      std::string known;
      for (const auto& [n, f] : type.fields) known += (known.empty() ? "" : ", ") + n;
      error(*p.scope, p.path, whereOf(), "unknown field" + (known.empty() ? std::string(" (") + type.name + " has none)" : " (known: " + known + ")"));
      continue;
    }
    if (!field->set) {
      error(*p.scope, p.path, whereOf(), "this field cannot be set from content");
      continue;
    }
    // Set only for the length of the conversion, for the resolver above, and cleared before the
    // result is looked at.
    currentField_ = field;
    Value v;
    std::string err;
    const bool ok = contentValueFromJson(value, field->kind, field->elementKind, ctx, v, err);
    currentField_ = nullptr;
    if (!ok) {
      error(*p.scope, p.path, whereOf(), err);
      continue;
    }
    // A value of the right kind can still be refused by the setter, so the message adds the wanted
    // target type or the allowed values where the field lists them.
    if (!field->set(*comp, v)) {
      error(*p.scope, p.path, whereOf(), "value " + shortDump(value) + " does not fit this field" +
                                         (field->targetType.empty() ? "" : " (wants a " + field->targetType + ")") +
                                         (field->allowed.empty() ? "" : " (one of " + field->allowed + ")"));
      continue;
    }
    // Runs after the setter because it examines the component, not the JSON. A problem is
    // recorded, but the value stays set.
    if (const std::string problem = checkContentField(engine_, *comp, *field); !problem.empty())
      error(*p.scope, p.path, whereOf(), problem);
  }
  // Comes after the loop so that it sees the component with all its fields written. It runs even
  // when the settings are empty.
  for (const ContentProblem& problem : checkContentComponent(engine_, *comp))
    error(*p.scope, p.path, type.name + "." + problem.field, problem.message);
}

}  // namespace lh::content
