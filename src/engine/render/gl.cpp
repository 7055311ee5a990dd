/*
 * Compiles and links shader programs, tells a software rasteriser by its name, and keeps GL
 * bindings across a piece of drawing. A stage that does not compile is only logged and is attached
 * all the same; the link then fails, and that is where the caller learns of it. All of it needs a
 * current GL context.
 */
#include "engine/render/gl.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace taviq::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
  // GLSL wants the version line first. Line numbers in a compile report count these two lines too.
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 2048> report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    log::Error("A shader does not compile: {}", report.data());
  }
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached and goes with the program.
  glDeleteShader(shader);
}

}  // namespace

GLuint LinkProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, vertexSource);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 2048> report{};
  glGetProgramInfoLog(program, report.size(), nullptr, report.data());
  log::Error("A shader program does not link: {}", report.data());
  glDeleteProgram(program);
  return 0;
}

bool IsSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && (Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe"));
}

SavedState::SavedState() : blend(glIsEnabled(GL_BLEND)), scissor(glIsEnabled(GL_SCISSOR_TEST)) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
  // This is the active unit's texture, so the same unit must be active again when the state is put
  // back.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetIntegerv(GL_VIEWPORT, viewport);
}

SavedState::~SavedState() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  // The element buffer came back with the vertex array, but this binding is not part of that.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBindTexture(GL_TEXTURE_2D, texture);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (blend) glEnable(GL_BLEND);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace taviq::gl
