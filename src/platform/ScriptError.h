#pragma once
// Errors raised inside behaviour code that the engine catches at the callback
// boundary: it logs one line naming the object and the callback, abandons that
// callback, and the game goes on, the way a script error does in the editor.
#include <stdexcept>
#include <string>
#include <string_view>

namespace lh {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when code reaches through a handle whose target no longer exists.
class MissingReferenceError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// Bounds-checked element access for lists filled from content.
template <class Container>
auto& at(Container& c, long long index, const char* what = "list") {
  if (index < 0 || static_cast<unsigned long long>(index) >= c.size()) {
    throw ScriptError(std::string("index ") + std::to_string(index) + " is outside " + what +
                      " of size " + std::to_string(c.size()));
  }
  return c[static_cast<std::size_t>(index)];
}

}  // namespace lh

namespace lh {

class Object;

// Logs a script error raised by code running for context (an object or a
// component) inside the named callback.
void reportScriptError(const Object* context, std::string_view callback, std::string_view message);

// Runs f, turning any exception it raises into one logged line.
template <class F>
bool guarded(const Object* context, std::string_view callback, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    reportScriptError(context, callback, e.what());
  } catch (...) {
    reportScriptError(context, callback, "unknown error");
  }
  return false;
}

}  // namespace lh
