#pragma once
// Builds objects from content JSON: names, tags, layers, transforms,
// components and children, template instances with their overrides, and then,
// once every object of the file exists, the components' fields (references
// may point forwards). Every mistake is recorded with the file, the object's
// path and the field, and building goes on so that one load lists them all.
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/content/ContentJson.h"

namespace lh {
class Engine;
class GameObject;
struct FieldInfo;
struct TypeInfo;
}  // namespace lh

namespace lh::content {

inline constexpr int kMaxTemplateNesting = 16;
// Nesting alone does not bound a template: eight levels of ten copies each make a
// hundred million objects. One top-level object, with every template it expands,
// may make at most this many (the largest shipped scene object makes a few thousand).
inline constexpr int kMaxObjectsPerInstance = 100000;

// One template file as parsed.
struct TemplateDoc {
  std::string file;
  JsonDocument doc;
  Json root() const { return doc.root(); }
};

// Finds the document of the template of that name; nullptr when there is none.
using TemplateDocs = std::function<const TemplateDoc*(const std::string& name)>;

// One file's worth of objects as built: paths as written in that file and ids.
struct Scope {
  std::string file;
  std::unordered_map<std::string, GameObject*> byPath;  // nullptr: two objects share the path
  std::unordered_map<std::string, GameObject*> byId;
};

class Builder {
 public:
  Builder(Engine& engine, TemplateDocs templates, ContentErrors& errors);

  Scope& newScope(std::string file);

  // Makes the object a node describes, with its name (a scene root, a child,
  // a template's root).
  using Maker = std::function<GameObject&(std::string)>;

  // Builds one object (and its tree) from node. parentPath is the path as
  // written in the scope's file.
  GameObject* build(const Json& node, Scope& scope, const std::string& parentPath, const Maker& make, int depth);

  // A template's own definition counts as an instance of it.
  GameObject* buildTemplate(const std::string& name, const Json& root, Scope& scope, const Maker& make);

  // Sets every recorded field now that every object exists.
  void resolveAll();

 private:
  struct Pending {
    AnyHandle component;
    const TypeInfo* type;
    Json node;
    Scope* scope;
    std::string path;
    AnyHandle owner;
  };

  static std::string nameOf(const Json& node);
  void error(const Scope& scope, const std::string& path, const std::string& field, const std::string& msg);
  void registerPath(Scope& scope, const std::string& path, GameObject& go);
  void registerSubtree(Scope& scope, const std::string& path, GameObject& go);
  void applyCommon(const Json& node, GameObject& go, Scope& scope, const std::string& path);
  void addComponents(const Json& node, GameObject& go, Scope& scope, const std::string& path);
  void buildChildren(const Json& node, GameObject& go, Scope& scope, const std::string& path, int depth);
  GameObject* buildInstance(const Json& node, Scope& scope, const std::string& parentPath, const Maker& make, int depth);
  GameObject* resolveObject(const std::string& ref, const Scope& scope, const std::string& ownerPath, std::string& err);
  void setFields(const Pending& p);

  Engine& engine_;
  TemplateDocs templates_;
  ContentErrors& errors_;
  std::deque<Scope> scopes_;
  std::vector<Pending> pending_;
  std::vector<std::string> stack_;
  int created_ = 0;            // objects made for the current top-level object
  bool overLimit_ = false;     // the current top-level object made too many: stop building it
  std::string topTemplate_;    // the template the current top-level object expands, if any

  const FieldInfo* currentField_ = nullptr;
};

}  // namespace lh::content
