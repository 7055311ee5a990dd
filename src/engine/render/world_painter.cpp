/*
 * Draws a sorted list in one forward walk: solid items, sky, decals, ground shadows, then whatever
 * is left. Each draw picks a shader variant from the item's features, linked on first use and
 * given the light once per pass. `Paint` stores the list and environment that the other methods
 * read, so these work only during a call to it. Colours are premultiplied by alpha throughout,
 * which lets one blend function serve both transparent and additive surfaces. Painting and
 * destruction both need the GL context to be current.
 */
#include "engine/render/world_painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/render/camera.h"

namespace taviq {
namespace {

// The bits form the key into `programs` and are also pasted into the shader defines as they are;
// `#if` takes any value but 0 as true, so 2, 4 and 8 work like 1.
enum Feature : unsigned { kSkinned = 1, kTextured = 2, kCutout = 4, kLit = 8 };

// Must match the size of `palette` in the vertex shader; `Draw` leaves out bones beyond it.
constexpr size_t kMostBones = 64;

// `shade` multiplies the picture and `glow` is added to it. A `surface.z` of 0 makes the output
// alpha 0, so blending adds the colour without dimming what lies behind, and it also removes shine
// and haze colour. The wrapped sunlight reaches zero at a dot product of -0.2, and a surface
// edge-on to the sun still gets 0.2 / 1.2, about 0.17.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#if SKINNED
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
uniform mat3x4 palette[64];
#else
uniform mat4 model;
#endif
uniform mat4 viewProjection;
uniform vec4 tint, uvTransform;
uniform vec3 surface;  // Gloss, haze per metre, and 0 for a surface that only adds light.
uniform vec3 eye, toSun, sunColor, skyLight, groundLight, hazeColor;
out vec4 shade;
out vec3 glow;
#if TEXTURED
out vec2 texel;
#endif

void main() {
#if SKINNED
  mat3x4 skin = palette[int(bones.x)] * weights.x + palette[int(bones.y)] * weights.y +
                palette[int(bones.z)] * weights.z + palette[int(bones.w)] * weights.w;
  vec3 world = vec4(position, 1.0) * skin;
  vec3 n = vec4(normal, 0.0) * skin;
#else
  vec3 world = (model * vec4(position, 1.0)).xyz;
  vec3 n = mat3(model) * normal;
#endif
  gl_Position = viewProjection * vec4(world, 1.0);
#if TEXTURED
  texel = uv * uvTransform.xy + uvTransform.zw;
#endif
  vec4 base = color * tint;
  vec3 shine = vec3(0.0);
#if LIT
  n = normalize(n);
  vec3 toEye = normalize(eye - world);
  // Sunlight wraps a little way round a form, which reads as soft.
  float sun = max((dot(n, toSun) + 0.2) / 1.2, 0.0);
  base.rgb *= mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunColor * sun;
  shine = sunColor * surface.x * pow(max(dot(n, normalize(toSun + toEye)), 0.0), 24.0);
#endif
  float haze = min(distance(eye, world) * surface.y, 1.0);
  shade = vec4(base.rgb * (1.0 - haze), surface.z) * base.a;
  glow = (shine + hazeColor * haze) * surface.z * base.a;
})";

// Textures hold premultiplied colour, so a cutout divides by alpha to get the full colour back:
// red 0.4 at alpha 0.8 becomes 0.5 at alpha 1. `glow` is scaled by the picture's alpha to keep
// shine and haze off its transparent parts.
constexpr std::string_view kFragmentShader = R"(
in vec4 shade;
in vec3 glow;
#if TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif
out vec4 pixel;

void main() {
#if TEXTURED
  vec4 paint = texture(picture, texel);
#else
  vec4 paint = vec4(1.0);
#endif
#if CUTOUT
  if (paint.a < 0.5) discard;
  paint /= paint.a;
#endif
  pixel = paint * shade + vec4(glow * paint.a, 0.0);
})";

bool IsSolid(Blend blend) { return blend == Blend::Opaque || blend == Blend::Cutout; }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// `glUniform3fv` acts on the program in use, so `program` must be the current one. A uniform that
// a variant does not use has location -1, which GL ignores.
void SetVector(GLuint program, const char* name, Vec3 v) { glUniform3fv(glGetUniformLocation(program, name), 1, &v.x); }
void SetColor(GLuint program, const char* name, Color c) { SetVector(program, name, {c.r, c.g, c.b}); }

void BuildSkyDome(Geometry& dome) {
  constexpr int kColumns = 24, kRows = 7;
  dome.Surface(kColumns, kRows, [](int column, int row) {
    // The last row lies below the horizon and repeats its colour.
    const Vec2 uv(static_cast<float>(column) / kColumns, std::min(static_cast<float>(row) / (kRows - 1), 0.995f));
    // Row 0 is straight up, row 3 is 45 degrees above the horizon, and row 6 is just above it
    // because of the 0.995 limit. The first and last columns share a direction but have u of 0 and
    // 1, which closes the seam.
    const Vec3 direction = Euler(row == kRows ? 60 : (uv.y - 1) * 90, uv.x * 360, 0) * kForward;
    return Vertex{.position = direction, .uv = {uv.x, std::max(uv.y, 0.005f)}};
  });
}

/// Slides every point along the sunlight down to the ground.
Mat4 Flattening(Vec3 toSun) {
  // The ground is the plane y = 0, and `toSun.y` must not be 0. With `toSun` (1, 2, 0), the point
  // (3, 4, 0) moves by -4 * 1/2 in x and lands on (1, 0, 0).
  Mat4 matrix(1);
  matrix[1] = Vec4(-toSun.x / toSun.y, 0, -toSun.z / toSun.y, 0);
  return matrix;
}

}  // namespace

WorldPainter::WorldPainter() : skyDome(Mesh::Make(BuildSkyDome)) {}

WorldPainter::~WorldPainter() {
  for (const auto& [features, program] : programs) glDeleteProgram(program.id);
}

int WorldPainter::Paint(const DrawList& drawList, bool withSky) {
  list = &drawList;
  environment = &Environment::Current();
  // Makes the light held by every program stale. Counting starts at 1 here, so a new program, with
  // `preparedFor` at 0, is filled too.
  ++pass;
  triangles = 0;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The source colour already contains its alpha. A source alpha of 0 leaves the destination
  // whole, which makes the result a plain sum.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Pulls decals and shadows towards the viewer so that they win the depth test against the
  // surface they lie on. `Draw` enables it for decals only.
  glPolygonOffset(-1, -4);

  // The walks share this iterator, and each stops at the first item that does not belong. The list
  // must therefore come with solid items first, then decals, then the rest.
  auto item = list->items.begin();
  const auto drawWhile = [&](auto belongs) {
    for (; item != list->items.end() && belongs(item->material.blend); ++item) Draw(*item, list->viewProjection);
  };
  drawWhile(IsSolid);
  // After the solid items, so that the depth test rejects sky pixels they cover, and before the
  // blended ones, which need it behind them.
  if (withSky && environment->sky) DrawSky();
  drawWhile([](Blend blend) { return blend == Blend::Decal; });
  DrawShadows();
  drawWhile([](Blend) { return true; });

  // Clearing the depth buffer obeys this mask, so leaving it off after a blended item would keep
  // old depths into the next frame.
  glDepthMask(GL_TRUE);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
  glBindVertexArray(0);
  return triangles;
}

WorldPainter::Program& WorldPainter::Use(unsigned features) {
  Program& program = programs[features];
  if (program.id == 0) {
    const std::string defines =
        fmt::format("#define SKINNED {}\n#define TEXTURED {}\n#define CUTOUT {}\n#define LIT {}\n", features & kSkinned,
                    features & kTextured, features & kCutout, features & kLit);
    const GLuint id = gl::LinkProgram(defines + std::string(kVertexShader), defines + std::string(kFragmentShader));
    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    // A variant has either `model` or `palette`; the other location is -1, and `Draw` sets only
    // the one that applies.
    program = {id, at("viewProjection"), at("model"), at("palette"), at("tint"), at("uvTransform"), at("surface")};
  }
  glUseProgram(program.id);
  // Uniforms stay with their program, so the light is sent once per pass however often the program
  // is switched to.
  if (std::exchange(program.preparedFor, pass) != pass) {
    SetVector(program.id, "eye", list->eye);
    SetVector(program.id, "toSun", Normalized(environment->toSun));
    SetColor(program.id, "sunColor", environment->sunColor);
    SetColor(program.id, "skyLight", environment->skyLight);
    SetColor(program.id, "groundLight", environment->groundLight);
    SetColor(program.id, "hazeColor", environment->hazeColor);
  }
  return program;
}

void WorldPainter::Draw(const DrawList::Item& item, const Mat4& viewProjection, bool hazy) {
  const Material& material = item.material;
  // These may build or paint, and so come before any state is set.
  const Geometry& geometry = item.mesh->Data();
  if (material.texture) glBindTexture(GL_TEXTURE_2D, material.texture->GlHandle());

  const Program& program = Use((item.palette ? kSkinned : 0u) | (material.texture ? kTextured : 0u) |
                               (material.blend == Blend::Cutout ? kCutout : 0u) | (material.lit ? kLit : 0u));
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
  if (item.palette) {
    std::array<glm::mat3x4, kMostBones> rows;
    const size_t count = std::min(item.palette->size(), kMostBones);
    // The shader multiplies the vector from the left, so it needs each bone's three rows as
    // columns. That takes 12 floats a bone.
    for (size_t i = 0; i < count; ++i) rows[i] = glm::transpose((*item.palette)[i]);
    glUniformMatrix3x4fv(program.palette, static_cast<GLsizei>(count), GL_FALSE, &rows[0][0].x);
  } else {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &item.model[0].x);
  }
  glUniform4f(program.tint, material.tint.r, material.tint.g, material.tint.b, material.tint.a);
  glUniform4f(program.uvTransform, material.uvScale.x, material.uvScale.y, material.uvOffset.x, material.uvOffset.y);
  // Haze grows linearly: with a `hazeDistance` of 200, a vertex 50 metres away gets 50 / 200 =
  // 0.25, and the shader caps it at 1.
  glUniform3f(program.surface, material.gloss, hazy ? 1 / environment->hazeDistance : 0,
              material.blend == Blend::Additive ? 0 : 1);

  Switch(GL_BLEND, !IsSolid(material.blend));
  Switch(GL_POLYGON_OFFSET_FILL, material.blend == Blend::Decal);
  Switch(GL_CULL_FACE, !material.doubleSided);
  // Blended surfaces are tested against depth but do not write it, or they would hide others
  // behind them that are drawn later.
  glDepthMask(IsSolid(material.blend));
  // Front faces are normally clockwise. A mirroring model matrix has a negative determinant and
  // reverses the winding, so without this the wrong side would be culled.
  glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
  item.mesh->Bind();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
  triangles += geometry.TriangleCount();
}

void WorldPainter::DrawSky() {
  const Material sky{.texture = environment->sky, .lit = false, .doubleSided = true};
  // Centred on the eye, the dome never comes nearer as the camera moves, and at 0.95 of the far
  // plane it is not clipped. It is seen from inside, hence double-sided.
  Draw({skyDome, sky, Compose(list->eye, {}, Vec3(list->camera.farPlane * 0.95f))}, list->viewProjection, false);
}

void WorldPainter::DrawShadows() {
  if (list->shadows.empty() || environment->shadowOpacity <= 0) return;
  // The stencil lets each pixel be darkened once, however many triangles fall on it.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  // Counts a pixel only when it passes both tests, so the first triangle raises 0 to 1 and later
  // ones fail. The stencil must hold 0 when painting begins, as nothing here clears it.
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  // Flattening works on world positions, so it sits between the view and each caster's own model
  // or bones.
  const Mat4 onGround = list->viewProjection * Flattening(environment->toSun);
  const Material shadow{.tint = {0, 0.02f, 0.06f, environment->shadowOpacity}, .blend = Blend::Decal, .lit = false};
  for (const DrawList::Item& caster : list->shadows)
    Draw({caster.mesh, shadow, caster.model, caster.palette}, onGround, false);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace taviq
