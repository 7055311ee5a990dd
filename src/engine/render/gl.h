#pragma once

#include <GLES3/gl3.h>

#include <string_view>

/// For the engine's own drawing code. All colour in GL has premultiplied alpha.
namespace taviq::gl {

/// Links two GLSL ES 3.00 sources, given without their version and precision lines. 0, after a report, on failure.
GLuint LinkProgram(std::string_view vertexSource, std::string_view fragmentSource);

}  // namespace taviq::gl
