/*
 * Holds the shaders of a full-screen pass and the program linked from them. The vertex shader
 * makes its corners from the vertex number alone, so it reads no vertex attributes. The fragment
 * shader weighs a pixel's brightness against its four neighbours and mixes in the one across the
 * edge. On a straight edge between opaque black and white, a white pixel with one black neighbour
 * differs from the mean by 0.25 and takes in half of that, 0.125.
 */
#include "engine/render/edge_smoother.h"

#include <string_view>

namespace taviq {
namespace {

// Vertices 0 to 3 get uv (0, 0), (1, 0), (0, 1) and (1, 1), which a strip joins into one square;
// scaled to -1..1 it covers the viewport.
constexpr std::string_view kVertexShader = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Brightness is what the eye finds edges by. A pixel that lets the interface behind it show through counts as
// brighter, so that the outline of a figure drawn over the menus is smoothed too.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
uniform sampler2D picture;
out vec4 pixel;

// Below this part of the brightest of the five, or below the floor, a difference is texture and not an edge.
const float kContrastShare = 0.08;
const float kContrastFloor = 0.03;
// How much of its neighbour across the edge a pixel takes in when it differs wholly from the mean of its four.
const float kMostShare = 0.5;

float Brightness(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)) + 0.5 * (1.0 - colour.a); }

void main() {
  ivec2 size = textureSize(picture, 0);
  ivec2 at = ivec2(uv * vec2(size));
  ivec2 low = max(at - 1, 0), high = min(at + 1, size - 1);
  vec4 centre = texelFetch(picture, at, 0);
  vec4 north = texelFetch(picture, ivec2(at.x, high.y), 0), south = texelFetch(picture, ivec2(at.x, low.y), 0);
  vec4 east = texelFetch(picture, ivec2(high.x, at.y), 0), west = texelFetch(picture, ivec2(low.x, at.y), 0);
  float m = Brightness(centre), n = Brightness(north), s = Brightness(south), e = Brightness(east),
        w = Brightness(west);
  float lowest = min(min(min(n, s), min(e, w)), m), highest = max(max(max(n, s), max(e, w)), m);
  float contrast = highest - lowest;

  // An edge that runs along x changes from row to row; its far side is the neighbour across it that differs more.
  bool runsAlongX = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
  vec4 across = runsAlongX ? (abs(n - m) >= abs(s - m) ? north : south) : (abs(e - m) >= abs(w - m) ? east : west);
  // Inside a straight run a pixel matches three of its four and takes in a little; at a step, or as the tip of a
  // thin line, it matches fewer and takes in more.
  float standsOut = clamp(abs(0.25 * (n + s + e + w) - m) / max(contrast, 1e-4), 0.0, 1.0);
  bool isEdge = contrast >= max(kContrastFloor, highest * kContrastShare);
  pixel = mix(centre, across, isEdge ? kMostShare * standsOut : 0.0);
})";

}  // namespace

// Needs a current GL context. The sampler is not set here, so it starts at texture unit 0.
EdgeSmoother::EdgeSmoother() : program(gl::LinkProgram(kVertexShader, kFragmentShader)) {}

// GL ignores a program of 0, so a failed link needs no check.
EdgeSmoother::~EdgeSmoother() { glDeleteProgram(program); }

}  // namespace taviq
