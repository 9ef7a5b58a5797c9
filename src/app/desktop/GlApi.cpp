/*
 * Compiles GLSL shaders and links them into programs, reporting failure as 0 plus the driver's log
 * in `error`. It needs a current GL context, and the caller owns the returned program. Each
 * failure path deletes the objects made so far.
 */
#include "app/desktop/GlApi.h"

#include <array>

namespace lh::desktop {
namespace {

GLuint compile(GLenum type, const char* src, std::string& error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Longer logs are cut to fit; GL always terminates the text.
    std::array<char, 2048> log{};
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader compile failed: ") + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint linkProgram(const char* vs, const char* fs, std::string& error) {
  GLuint v = compile(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Shaders still attached are only marked for deletion, so the program keeps them until it is
  // deleted itself.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(p, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader link failed: ") + log.data();
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace lh::desktop
