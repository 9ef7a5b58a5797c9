/*
 * Writes the log line for a script error, naming a game object by its path and a component by its
 * type and owner's path.
 */
#include "platform/ScriptError.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lh {

void reportScriptError(const Object* context, std::string_view callback, std::string_view message) {
  // Stays "?" for a null context or another kind of object.
  std::string where = "?";
  if (context) {
    if (auto* go = dynamic_cast<const GameObject*>(context)) {
      where = "'" + go->path() + "'";
    } else if (auto* c = dynamic_cast<const Component*>(context)) {
      where = c->typeName() + " on '" + c->gameObject().path() + "'";
    }
  }
  Log::error(where + " in " + std::string(callback) + ": " + std::string(message));
}

}  // namespace lh
