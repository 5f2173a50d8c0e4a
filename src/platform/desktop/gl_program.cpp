/*
 * Builds shader programs and allocates textures, and needs a current GL context for both. The
 * constructor compiles both stages into one program, gathers their logs and lets the link result
 * decide whether to throw.
 */
#include "platform/desktop/gl_program.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace brakkon {
namespace {

// GLSL wants the version directive ahead of everything else, so this goes before each source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLongestMessage = 1024;

// Gives the compiler's complaint, if it has one.
std::string AttachShader(GLuint program, GLenum stage, std::string_view source) {
  const std::string whole = fmt::format("{}{}", kPreamble, source);
  const char* text = whole.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char message[kLongestMessage] = "";
  glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it while it is attached, and frees it along with the program.
  glDeleteShader(shader);
  return message;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : id_(glCreateProgram()) {
  std::string complaints = AttachShader(id_, GL_VERTEX_SHADER, vertexSource);
  complaints += AttachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  // A stage that failed to compile makes the link fail too, so this one check covers both.
  // Warnings from a successful build are dropped.
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;

  char message[kLongestMessage] = "";
  glGetProgramInfoLog(id_, kLongestMessage, nullptr, message);
  // The destructor does not run when a constructor throws, so the program has to be deleted here.
  glDeleteProgram(id_);
  throw std::runtime_error(fmt::format("Cannot build the {} shader: {}{}", name, complaints, message));
}

void AllocateTexture(GLuint texture, GLenum format, int width, int height, GLint filter) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable: another size or format needs a new texture name. The format must be
  // a sized one, such as GL_RGBA8.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace brakkon
