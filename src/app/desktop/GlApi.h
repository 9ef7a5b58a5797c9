#pragma once
// OpenGL 3.3 core for the desktop renderer's files, and the little every one
// of them needs: programs from GLSL source, offsets into vertex buffers.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstddef>
#include <string>

namespace lh::desktop {

// A linked program of a vertex and a fragment shader; 0 with the compiler's
// or linker's message in `error` if either fails.
GLuint linkProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

inline const void* byteOffset(std::size_t n) { return reinterpret_cast<const void*>(n); }

}  // namespace lh::desktop
