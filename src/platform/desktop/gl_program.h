#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace brakkon {

// A linked pair of shaders. The sources leave out the version and the default precision. Throws with the compiler's
// message when they do not build.
class GlProgram {
 public:
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram() { glDeleteProgram(id_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;
};

// Owns the name of one GL object.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &id_); }
  ~GlObject() { Delete(1, &id_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Binds the texture and gives it one level of storage, clamped at its edges.
void AllocateTexture(GLuint texture, GLenum format, int width, int height, GLint filter = GL_LINEAR);

}  // namespace brakkon
