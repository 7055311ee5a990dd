/*
 * Cuts polygons into triangles, gathers neighbours with the same texture and scissor into runs,
 * and draws the runs in order of arrival, so later ones cover earlier ones. The vertex counts of
 * the runs add up to the size of `vertices`, which lets `Flush` find each run by a running sum.
 * `Flush` empties both lists, and leaves blending on and face culling off.
 */
#include "engine/ui/batch.h"

#include "engine/core/application.h"
#include "engine/render/gl.h"

namespace taviq::ui {
namespace {

// Pixels count from the bottom left: on a screen 800 wide, x = 200 becomes -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
  uv = vertexUv;
  color = vertexColor;
  gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  // Types other than float are normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
  glEnableVertexAttribArray(index);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Batch::Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Batch::Batch() : program(gl::LinkProgram(kVertexShader, kFragmentShader)) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &buffer);
  glBindVertexArray(vertexArray);
  // The vertex array records the buffer bound when an attribute is described, so this has to come
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, pixel));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glBindVertexArray(0);

  // While bound, the sampler overrides a texture's own filter and wrapping without changing the
  // texture.
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Batch::~Batch() {
  glDeleteSamplers(1, &sampler);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

void Batch::Add(std::span<const Vertex> polygon, unsigned texture, const Bounds& clip) {
  // The corners are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
  // becomes 10 to 21, a width of 11.
  const glm::ivec4 scissor{glm::round(clip.min), glm::round(clip.max) - glm::round(clip.min)};
  if (runs.empty() || runs.back().texture != texture || runs.back().scissor != scissor)
    runs.push_back({texture, scissor});
  // A fan around the first corner: four corners give triangles 0, 1, 2 and 0, 2, 3. Fewer than
  // three add no vertices.
  for (size_t i = 2; i < polygon.size(); ++i) {
    vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    runs.back().vertexCount += 3;
  }
}

void Batch::SetUpState() const {
  const Vec2 screen = application::ScreenSize();
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "screenSize"), screen.x, screen.y);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added without a further multiplication by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler);
  glBindVertexArray(vertexArray);
  // The vertex array does not restore this binding, and the upload in `Flush` writes to it.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void Batch::Flush() {
  if (runs.empty()) return;
  SetUpState();
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  int first = 0;
  for (const Run& run : runs) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glScissor(run.scissor.x, run.scissor.y, run.scissor.z, run.scissor.w);
    glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
    first += run.vertexCount;
  }
  vertices.clear();
  runs.clear();
  glBindVertexArray(0);
  // A sampler left bound would override the settings of textures that are drawn later from this
  // unit.
  glBindSampler(0, 0);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace taviq::ui
