#pragma once

#include <GLES3/gl3.h>

#include <string_view>

/// For the engine's own drawing code. All colour in GL has premultiplied alpha.
namespace taviq::gl {

/// Links two GLSL ES 3.00 sources, given without their version and precision lines. 0, after a report, on failure.
GLuint LinkProgram(std::string_view vertexSource, std::string_view fragmentSource);

/// Whether the processor does the drawing.
bool IsSoftware();

/// Puts back, when it goes, the bindings and switches that were in force when it was made.
class SavedState {
 public:
  SavedState();
  SavedState(const SavedState&) = delete;
  ~SavedState();

 private:
  GLint framebuffer = 0, program = 0, vertexArray = 0, buffer = 0, texture = 0;
  GLint viewport[4] = {};
  GLboolean blend, scissor;
};

}  // namespace taviq::gl
