#pragma once
// Scenes and templates as data files, loaded at run time.
//
// A scene file holds {"objects": [...]} (its root objects); a template file
// holds one object, registered under its name. The build list
// (content/build.json) fixes the scenes' build positions. Every error names
// the file, the object's path and the field; a scene with any error is not
// built at all. The format is described in docs/content.md.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SceneManager.h"

namespace lh {

namespace content {
class JsonDocument;
}
class Engine;
class GameObject;
class Scene;

struct ContentError {
  std::string file;
  std::string object;  // "/Root/Child", or empty for the whole file
  std::string field;   // "Type.field", "transform.position", or empty
  std::string message;
  // "file: /Root/Child/Type.field: message"
  std::string text() const;
};

using ContentErrors = std::vector<ContentError>;

// The content of one folder: the build list and the parsed templates. Scene
// builders made from it keep it alive.
class ContentLibrary : public std::enable_shared_from_this<ContentLibrary> {
 public:
  struct SceneFile {
    std::string name;
    std::string file;  // relative to the content folder
  };

  // An empty library whose files are named relative to root.
  static std::shared_ptr<ContentLibrary> create(std::string root = "content");
  // Reads root/build.json and every root/templates/*.json; unless told to
  // read the templates now, each is read the first time it is asked for.
  static std::shared_ptr<ContentLibrary> open(const std::string& root, ContentErrors& errors,
                                              bool readTemplatesNow = true);

  ~ContentLibrary();
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  const std::string& root() const { return root_; }

  // Parses one template; its name is its root object's name.
  bool addTemplateText(const std::string& file, std::string_view text, ContentErrors& errors);
  bool addTemplateFile(const std::string& path, ContentErrors& errors);
  std::vector<std::string> templateNames() const;

  // Parses a build list ({"scenes": [{"name": ..., "file": ...}]}).
  bool setBuildListText(const std::string& file, std::string_view text, ContentErrors& errors);
  const std::vector<SceneFile>& scenes() const { return scenes_; }

  // Creates every template in the engine (engine.defineTemplate). Templates
  // may refer to each other; a template with errors is left out.
  bool defineTemplates(Engine& engine, ContentErrors& errors) const;
  // Lets the engine build each template the first time it is used
  // (engine.declareTemplate): a run pays only for the templates it plays.
  // Errors found then are logged.
  void declareTemplates(Engine& engine) const;

  // Fills a scene being built from a scene file (path relative to root) or text.
  bool buildScene(Engine& engine, Scene& scene, const std::string& file, ContentErrors& errors) const;
  bool buildSceneFromText(Engine& engine, Scene& scene, const std::string& file, std::string_view text,
                          ContentErrors& errors) const;

  // One entry per scene of the build list; each reads its file when the scene
  // loads, logs every error and then refuses to build.
  std::vector<BuildEntry> buildEntries() const;

  struct Impl;

 private:
  explicit ContentLibrary(std::string root);
  bool buildSceneFromDocument(Engine& engine, Scene& scene, const std::string& file, const content::JsonDocument& doc,
                              ContentErrors& errors) const;
  void fillTemplate(Engine& engine, GameObject& root) const;
  std::string root_;
  std::vector<SceneFile> scenes_;
  std::unique_ptr<Impl> impl_;
};

// Reads a whole file; false (with an error) when it cannot be read or is too big.
bool readContentFile(const std::string& path, std::string& out, ContentErrors& errors, const std::string& shownAs);

// Reads every root/animations/*.json animation controller into the engine's
// animation system (when it has one). A missing folder is no error; each bad
// file is one error naming the file and where the mistake is.
int loadAnimationControllers(Engine& engine, const std::string& root, ContentErrors& errors);
// The same, each read when an animator first asks for it by name: the file
// is the controller's name with .json. A bad file is logged then.
int declareAnimationControllers(Engine& engine, const std::string& root);

// Opens the content folder, declares its animation controllers and its
// templates (each is read and built when first used) and sets the engine's
// build list. Errors are returned and logged (a template's when it is first
// used); the build list is set even when some scene is broken (that scene
// then refuses to load).
std::shared_ptr<ContentLibrary> installContent(Engine& engine, const std::string& root, ContentErrors& errors);

}  // namespace lh
