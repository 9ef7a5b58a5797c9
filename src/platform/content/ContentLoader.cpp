// The content of one folder: the build list, the templates and the scene
// files, read through the JSON guards and built by the builder.
#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentJson.h"

namespace lh {

using content::Builder;
using content::Json;
using content::jsonTypeName;
using content::kMaxFileBytes;
using content::parseJson;
using content::Scope;

std::string ContentError::text() const {
  std::string s = file;
  std::string where = object;
  if (!field.empty()) where += (where.empty() ? "" : "/") + field;
  if (!where.empty()) s += ": " + where;
  return s + ": " + message;
}

struct ContentLibrary::Impl {
  std::map<std::string, content::TemplateDoc, std::less<>> templates;

  content::TemplateDocs docs() const {
    return [this](const std::string& name) -> const content::TemplateDoc* {
      auto it = templates.find(name);
      return it == templates.end() ? nullptr : &it->second;
    };
  }
};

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
  impl_->templates.emplace(name, content::TemplateDoc{file, std::move(*doc)});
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
  Builder b(engine, impl_->docs(), errors);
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
  Builder b(engine, impl_->docs(), errors);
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
