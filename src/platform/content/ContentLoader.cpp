// The content of one folder: the build list, the templates and the scene
// files, read through the JSON guards and built by the builder.
#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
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

// The parts joined from left to right, with empty ones leaving no stray separator: file "a.json",
// object "/Door" and field "speed" give "a.json: /Door/speed: message", a field alone gives
// "a.json: speed: message", and neither gives "a.json: message".
std::string ContentError::text() const {
  std::string s = file;
  std::string where = object;
  if (!field.empty()) where += (where.empty() ? "" : "/") + field;
  if (!where.empty()) s += ": " + where;
  return s + ": " + message;
}

// Templates move one way, from the two unread containers into the parsed map. A file leaves the
// unread side when it is tried, not when it succeeds, so a broken one is reported once and not
// parsed again by later lookups.
struct ContentLibrary::Impl {
  ContentLibrary& owner;
  std::map<std::string, content::TemplateDoc, std::less<>> templates;
  // Template files not read yet, in the order a full read takes them, and by
  // the name they are named after. A template's file carries its name; one
  // that does not is still found, by reading the rest.
  std::vector<std::string> unreadFiles;
  // The values are the same path strings that unreadFiles holds. Both must be filled from one
  // list, because read() takes a file out of each by comparing paths.
  std::map<std::string, std::string, std::less<>> unreadByName;
  // Scene files as parsed, by path.
  std::map<std::string, content::JsonDocument, std::less<>> scenes;

  const content::TemplateDoc* parsed(const std::string& name) const {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
  }

  // The path is taken by value on purpose: callers pass a string that lives inside one of the
  // containers, and the erasing here would destroy it before the file is opened. Erasing comes
  // before parsing, so a file that fails is still off the list.
  void read(std::string path, ContentErrors& errors) {
    std::erase(unreadFiles, path);
    std::erase_if(unreadByName, [&](const auto& kv) { return kv.second == path; });
    owner.addTemplateFile(path, errors);
  }

  // Ends even when files are broken, because read() drops the front entry whatever comes of it.
  void readAll(ContentErrors& errors) {
    while (!unreadFiles.empty()) read(unreadFiles.front(), errors);
  }

  // Cheapest step first: what is parsed, then the file named after the template, then all the
  // rest. If Door.json turns out to hold "Gate", that is stored as "Gate" and the search for
  // "Door" goes on. The pointer stays good while later reads add templates, as a std::map does not
  // move its entries. Null means no file defines the name.
  const content::TemplateDoc* find(const std::string& name, ContentErrors& errors) {
    if (const auto* doc = parsed(name)) return doc;
    if (auto it = unreadByName.find(name); it != unreadByName.end()) {
      read(it->second, errors);
      if (const auto* doc = parsed(name)) return doc;
    }
    readAll(errors);
    return parsed(name);
  }

  // The returned lookup holds this object and the error list by reference, so it must not outlive
  // either. It may read files in the middle of a build, and their errors land in the same list as
  // the build's own.
  content::TemplateDocs docs(ContentErrors& errors) {
    return [this, &errors](const std::string& name) { return find(name, errors); };
  }
};

// --- library --------------------------------------------------------------------------

ContentLibrary::ContentLibrary(std::string root) : root_(std::move(root)), impl_(std::make_unique<Impl>(Impl{*this, {}, {}, {}, {}})) {}
// Defined down here because destroying the Impl needs its full type.
ContentLibrary::~ContentLibrary() = default;

// A library has to be owned by a shared_ptr: declareTemplates and buildEntries call
// shared_from_this, which throws on an object that has no such owner.
std::shared_ptr<ContentLibrary> ContentLibrary::create(std::string root) {
  return std::shared_ptr<ContentLibrary>(new ContentLibrary(std::move(root)));
}

// The file is opened by path but named in errors as shownAs. On failure one error is added and out
// is left as it was.
bool readContentFile(const std::string& path, std::string& out, ContentErrors& errors, const std::string& shownAs) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    errors.push_back({shownAs, "", "", "cannot be read (" + ec.message() + ")"});
    return false;
  }
  // Checked on the size on disk, before any of the content is loaded into memory. The limit itself
  // passes: 16777216 bytes are accepted, 16777217 are not.
  if (size > kMaxFileBytes) {
    errors.push_back({shownAs, "", "", "file too big (" + std::to_string(size) + " bytes)"});
    return false;
  }
  // Binary mode keeps the bytes as stored, with no line-end translation on platforms that do it.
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

// Stores the parsed document under the name written inside it, not under the file's name. With two
// files of one name the first stays and the second is reported, so the order of the calls decides
// which is used.
bool ContentLibrary::addTemplateText(const std::string& file, std::string_view text, ContentErrors& errors) {
  auto doc = parseJson(file, text, errors);
  if (!doc) return false;
  const Json root = doc->root();
  if (!root.is_object()) {
    errors.push_back({file, "", "", "a template file holds one object, found " + jsonTypeName(root)});
    return false;
  }
  auto n = root.find("name");
  // The order of these tests matters: view() reads the value as a string without checking its
  // type, so is_string() has to come first.
  if (!n || !n->is_string() || n->view().empty()) {
    errors.push_back({file, "", "name", "a template needs a name"});
    return false;
  }
  const std::string name = n->str();
  if (auto it = impl_->templates.find(name); it != impl_->templates.end()) {
    errors.push_back({file, "/" + name, "", "template '" + name + "' is also defined in " + it->second.file});
    return false;
  }
  // The name was copied out of the document above, so it does not depend on the document being
  // moved here.
  impl_->templates.emplace(name, content::TemplateDoc{file, std::move(*doc)});
  return true;
}

bool ContentLibrary::addTemplateFile(const std::string& path, ContentErrors& errors) {
  std::string text;
  if (!readContentFile(path, text, errors, path)) return false;
  return addTemplateText(path, text, errors);
}

// Needs the real names, so it reads every file still unread, which ends the lazy loading for this
// library. With no error list from the caller, problems go to the log. The names come out sorted,
// as the map keeps them.
std::vector<std::string> ContentLibrary::templateNames() const {
  ContentErrors errors;
  impl_->readAll(errors);
  for (const ContentError& e : errors) Log::error(e.text());
  std::vector<std::string> out;
  for (const auto& [n, d] : impl_->templates) out.push_back(n);
  return out;
}

// False means at least one error was added, not that nothing changed. A text that fails to parse
// or has no "scenes" array leaves the old list in place; past that point the list is replaced by
// the entries that could be read, even when others were refused.
bool ContentLibrary::setBuildListText(const std::string& file, std::string_view text, ContentErrors& errors) {
  const std::size_t before = errors.size();
  auto doc = parseJson(file, text, errors);
  if (!doc) return false;
  const Json root = doc->root();
  auto scenes = root.find("scenes");
  if (!root.is_object() || !scenes || !scenes->is_array()) {
    errors.push_back({file, "", "scenes", "expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}"});
    return false;
  }
  for (auto [key, value] : root.members())
    if (key != "scenes") errors.push_back({file, "", std::string(key), "unknown key (the build list holds only \"scenes\")"});
  std::vector<SceneFile> list;
  std::size_t i = 0;
  for (Json e : scenes->elements()) {
    // The index advances for refused entries too, so it matches the place in the file: the second
    // entry is scenes[1] even if the first was bad.
    const std::string where = "scenes[" + std::to_string(i++) + "]";
    const auto name = e.find("name");
    const auto sceneFile = e.find("file");
    if (!e.is_object() || !name || !name->is_string() || !sceneFile || !sceneFile->is_string()) {
      errors.push_back({file, "", where, "expected {\"name\": string, \"file\": string}"});
      continue;
    }
    for (auto [key, value] : e.members())
      if (key != "name" && key != "file")
        errors.push_back({file, "", where + "." + std::string(key), "unknown key (a scene entry holds \"name\" and \"file\")"});
    SceneFile s{name->str(), sceneFile->str()};
    if (std::any_of(list.begin(), list.end(), [&](const SceneFile& o) { return o.name == s.name; }))
      errors.push_back({file, "", where, "scene name '" + s.name + "' is listed twice"});
    list.push_back(std::move(s));
  }
  if (list.empty()) errors.push_back({file, "", "scenes", "the build list is empty"});
  scenes_ = std::move(list);
  return errors.size() == before;
}

// Gives back a library in any case; the caller learns of trouble from errors alone. A missing
// templates folder yields an empty list and adds no error.
std::shared_ptr<ContentLibrary> ContentLibrary::open(const std::string& root, ContentErrors& errors, bool readTemplatesNow) {
  auto lib = create(root);
  std::string text;
  const std::string buildFile = root + "/build.json";
  if (readContentFile(buildFile, text, errors, buildFile)) lib->setBuildListText(buildFile, text, errors);
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(root + "/templates", ec)) {
    if (e.path().extension() == ".json") files.push_back(e.path().string());
  }
  // Directory order is unspecified, so sorting makes it repeatable which of two files defining the
  // same name is read first and kept.
  std::sort(files.begin(), files.end());
  if (readTemplatesNow) {
    for (const auto& f : files) lib->addTemplateFile(f, errors);
  } else {
    // The stem is the file name without folder and extension: templates/Door.json is filed under
    // "Door". This loop must run before the list is moved into unreadFiles below.
    for (const auto& f : files) lib->impl_->unreadByName.emplace(std::filesystem::path(f).stem().string(), f);
    lib->impl_->unreadFiles = std::move(files);
  }
  return lib;
}

// Builds all templates at once, for callers that want every error up front. Only errors added
// during this call count towards the result, so a list that already held some does not make it
// fail.
bool ContentLibrary::defineTemplates(Engine& engine, ContentErrors& errors) const {
  const std::size_t before = errors.size();
  impl_->readAll(errors);
  Builder b(engine, impl_->docs(errors), errors);
  for (const auto& [name, doc] : impl_->templates) {
    Scope& scope = b.newScope(doc.file);
    b.buildTemplate(name, doc.root(), scope, [&engine](std::string n) -> GameObject& { return engine.defineTemplate(std::move(n)); });
  }
  // Runs once after the loop, so by then each template has been through buildTemplate, whatever
  // their order.
  b.resolveAll();
  return errors.size() == before;
}

// The source keeps the library alive through self, while the engine is held by reference and must
// outlive it. Declaring costs no file read when a file bears the name; a name no file bears makes
// find() read all the remaining files.
void ContentLibrary::declareTemplates(Engine& engine) const {
  std::shared_ptr<const ContentLibrary> self = shared_from_this();
  engine.setTemplateSource([self, &engine](std::string_view wanted) {
    // A file named for the template is enough to declare it: it is read
    // only when the template is built.
    const std::string name(wanted);
    bool known = self->impl_->parsed(name) || self->impl_->unreadByName.count(name);
    if (!known) {
      ContentErrors errors;
      known = self->impl_->find(name, errors) != nullptr;
      for (const ContentError& e : errors) Log::error(e.text());
    }
    if (known) engine.declareTemplate(name, [self, &engine](GameObject& root) { self->fillTemplate(engine, root); });
  });
}

// Fills an object the engine already made: the factory handed to the builder ignores the name and
// returns root. The missing-template error can still occur for a declared name, when the file
// called after it fails to parse or holds another name.
void ContentLibrary::fillTemplate(Engine& engine, GameObject& root) const {
  const std::string name = root.name();
  ContentErrors errors;
  if (const content::TemplateDoc* doc = impl_->find(name, errors)) {
    Builder b(engine, impl_->docs(errors), errors);
    Scope& scope = b.newScope(doc->file);
    b.buildTemplate(name, doc->root(), scope, [&root](std::string) -> GameObject& { return root; });
    b.resolveAll();
  } else {
    errors.push_back({"templates/" + name + ".json", "/" + name, "", "missing template '" + name + "'"});
  }
  for (const ContentError& e : errors) Log::error(e.text());
}

bool ContentLibrary::buildSceneFromText(Engine& engine, Scene& scene, const std::string& file, std::string_view text,
                                        ContentErrors& errors) const {
  auto doc = parseJson(file, text, errors);
  if (!doc) return false;
  return buildSceneFromDocument(engine, scene, file, *doc, errors);
}

// A file without an "objects" array is refused before anything is created. Later errors, an
// unknown key included, do not stop the work: the remaining objects are still built, so false can
// come with a partly filled scene.
bool ContentLibrary::buildSceneFromDocument(Engine& engine, Scene& scene, const std::string& file,
                                            const content::JsonDocument& doc, ContentErrors& errors) const {
  const std::size_t before = errors.size();
  const Json root = doc.root();
  auto objects = root.find("objects");
  if (!root.is_object() || !objects || !objects->is_array()) {
    errors.push_back({file, "", "objects", "a scene file holds {\"objects\": [...]}"});
    return false;
  }
  for (auto [key, value] : root.members())
    if (key != "objects") errors.push_back({file, "", std::string(key), "unknown key (a scene file holds only \"objects\")"});
  Builder b(engine, impl_->docs(errors), errors);
  Scope& scope = b.newScope(file);
  for (Json node : objects->elements())
    b.build(node, scope, "", [&engine, &scene](std::string n) -> GameObject& { return engine.createObjectIn(scene, std::move(n)); }, 0);
  // Has to follow the loop, so that an object can be referred to by one written earlier in the
  // file.
  b.resolveAll();
  return errors.size() == before;
}

// Only a file that parsed is cached, so one that failed is read again on the next call. Once
// cached, later changes on disk are not seen by this library.
bool ContentLibrary::buildScene(Engine& engine, Scene& scene, const std::string& file, ContentErrors& errors) const {
  const std::string path = root_ + "/" + file;
  // A scene loaded again (a level restarted, the menu after a level) is
  // built from the file as it was read the first time.
  auto cached = impl_->scenes.find(path);
  if (cached == impl_->scenes.end()) {
    std::string text;
    if (!readContentFile(path, text, errors, path)) return false;
    auto doc = parseJson(path, text, errors);
    if (!doc) return false;
    cached = impl_->scenes.emplace(path, std::move(*doc)).first;
  }
  return buildSceneFromDocument(engine, scene, path, cached->second, errors);
}

// Each entry holds the library and its own copy of the file name, so it goes on working after the
// list is replaced or the caller drops its pointer. No scene file is opened until an entry is run.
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

namespace {

std::vector<std::filesystem::path> animationFiles(const std::string& root) {
  namespace fs = std::filesystem;
  const std::string folder = root + "/animations";
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());  // a later duplicate name always wins the same way
  return files;
}

std::optional<AnimatorController> readAnimationController(const std::filesystem::path& file, const std::string& shown,
                                                          ContentErrors& errors) {
  std::string text;
  if (!readContentFile(file.string(), text, errors, shown)) return std::nullopt;
  std::string error;
  auto controller = parseAnimatorController(text, shown, error);
  if (!controller) {
    const std::string prefix = shown + ": ";
    // ContentError::text() puts the file in front by itself, so a parser message that already
    // starts with it would show it twice. rfind with position 0 matches only at the very start.
    if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
    errors.push_back({shown, "", "", error});
  }
  return controller;
}

// The game finds a controller by its file before reading it.
bool namedAfterItsFile(const AnimatorController& c, const std::filesystem::path& file, const std::string& shown,
                       ContentErrors& errors) {
  // An exact comparison in which case counts: "Run" in run.json does not match.
  if (c.name == file.stem().string()) return true;
  errors.push_back({shown, "", "name", "animation controller '" + c.name + "' must be in a file named " + c.name +
                                           ".json, where the game looks for it"});
  return false;
}

}  // namespace

// Reads and checks all files even when the engine has no AnimationSystem; they are then counted
// but not defined. Of two files with one controller name the first in sorted order is kept and the
// second is neither defined nor counted.
int loadAnimationControllers(Engine& engine, const std::string& root, ContentErrors& errors) {
  AnimationSystem* animation = engine.module<AnimationSystem>();
  int read = 0;
  std::map<std::string, std::string> fileOf;  // controller name -> the file that defined it
  for (const auto& f : animationFiles(root)) {
    const std::string shown = "animations/" + f.filename().string();
    auto controller = readAnimationController(f, shown, errors);
    if (!controller) continue;
    if (auto [first, fresh] = fileOf.try_emplace(controller->name, shown); !fresh) {
      errors.push_back({shown, "", "name", "animation controller '" + controller->name + "' is also defined in " +
                                              first->second + "; names must be unique"});
      continue;
    }
    // The result is not used: a controller in a wrongly named file is reported but still defined
    // here, whereas the lazy path below turns it away.
    namedAfterItsFile(*controller, f, shown, errors);
    if (animation) animation->define(std::move(*controller));
    ++read;
  }
  return read;
}

// The count is of files found, not of controllers known to be good, since nothing is opened here.
// Each callback owns copies of its path and shown name, and reads the file when it is called.
int declareAnimationControllers(Engine& engine, const std::string& root) {
  AnimationSystem* animation = engine.module<AnimationSystem>();
  if (!animation) return 0;
  int declared = 0;
  for (const auto& f : animationFiles(root)) {
    const std::string shown = "animations/" + f.filename().string();
    animation->declare(f.stem().string(), [f, shown]() -> std::optional<AnimatorController> {
      ContentErrors errors;
      auto controller = readAnimationController(f, shown, errors);
      // The controller was declared under the file's stem, so one that carries another name is
      // dropped and the caller gets nothing.
      if (controller && !namedAfterItsFile(*controller, f, shown, errors)) controller.reset();
      for (const ContentError& e : errors) Log::error(e.text());
      return controller;
    });
    ++declared;
  }
  return declared;
}

// Sets a game up for lazy loading: the build list is read at once, while templates, animation
// controllers and scenes are read when first needed. The library is returned even if errors were
// found.
std::shared_ptr<ContentLibrary> installContent(Engine& engine, const std::string& root, ContentErrors& errors) {
  const std::size_t before = errors.size();
  auto lib = ContentLibrary::open(root, errors, false);
  declareAnimationControllers(engine, root);
  lib->declareTemplates(engine);
  engine.scenes().setBuildList(lib->buildEntries());
  // Starts at the old size, so errors the caller brought along are not logged again. The new ones
  // also stay in the list.
  for (std::size_t i = before; i < errors.size(); ++i) Log::error(errors[i].text());
  return lib;
}

}  // namespace lh
