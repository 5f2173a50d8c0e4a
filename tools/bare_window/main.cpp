/*
 * Opens an OpenGL ES 3.0 window, draws one white triangle, and prints the time of that first frame
 * and the peak memory as "figure" lines. It exits with a failure when no window or context can be
 * had.
 */
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "benchmarks/gauges.h"

namespace {

// The corners come from the vertex number, so no buffer is needed: 0, 1 and 2 give (0, 0), (1, 0)
// and (0, 1).
constexpr char kVertexShader[] = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0.0, 1.0); })";

constexpr char kFragmentShader[] = R"(#version 300 es
out lowp vec4 result;
void main() { result = vec4(1.0); })";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void DrawTriangle() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  // Both shaders must be attached by now, since linking joins what the program holds at this
  // moment.
  glLinkProgram(program);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

// The least that any game does: open a window and show a frame with one triangle. The benchmarks hold the game's launch
// and memory against it.
int main() {
  SDL_Init(SDL_INIT_VIDEO);
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawTriangle();
  SDL_GL_SwapWindow(window);
  // Waits until the GPU is done, so that the time printed below includes the drawing.
  glFinish();

  // VmHWM is the name Linux gives to a process's peak resident memory.
  std::printf("figure first_frame_at %f\nfigure peak_mb %f\n", brakkon::Now(), brakkon::Megabytes("VmHWM:"));
  SDL_Quit();
}
