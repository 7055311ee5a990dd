/*
 * Draws a frame in three layers: the world cameras, the interface, then the cameras that go over
 * the interface. Most cameras paint into an off-screen target that is then copied to their part of
 * the screen, while see-through ones paint on the screen directly. All GL objects hang on
 * `graphics`, which exists between `Start` and `Stop`; `DrawFrame` needs it, and the captures
 * return an empty bitmap without it.
 */
#include "engine/render/render.h"

#include <algorithm>
#include <list>
#include <memory>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/render_target.h"
#include "engine/render/world_painter.h"
#include "engine/ui/ui.h"

namespace taviq::render {
namespace {

// Makes a full-viewport strip without a vertex buffer: ids 0 to 3 give uv (0,0), (1,0), (0,1) and
// (1,1), stretched to -1..1.
constexpr std::string_view kCopyVertexShader = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kCopyFragmentShader = R"(
in vec2 uv;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

// Its members create GL objects as they are constructed and free them when destroyed, so both need
// the context to be current.
struct Graphics {
  Graphics() = default;
  Graphics(const Graphics&) = delete;
  ~Graphics() { glDeleteProgram(copyProgram); }

  /// Keeps the few that were used last.
  RenderTarget& TargetOfSize(IVec2 size) {
    constexpr size_t kMostKept = 3;
    const auto found = std::ranges::find(targets, size, &RenderTarget::size);
    if (found == targets.end()) {
      targets.emplace_front(size, FrameSmoothing());
    } else {
      // Moves the node to the front without rebuilding the target, which keeps the list in order
      // of last use. A fourth size thus pushes out the one unused for longest, never the one
      // returned.
      targets.splice(targets.begin(), targets, found);
    }
    if (targets.size() > kMostKept) targets.pop_back();
    return targets.front();
  }

  WorldPainter painter;
  EdgeSmoother smoother;
  std::list<RenderTarget> targets;
  GLuint copyProgram = gl::LinkProgram(kCopyVertexShader, kCopyFragmentShader);
  int triangles = 0;
};

std::unique_ptr<Graphics> graphics;

bool HasBackground(const Camera& camera) { return !camera.overInterface && !camera.seeThrough; }

float Aspect(IVec2 size) { return static_cast<float>(size.x) / static_cast<float>(size.y); }

// Without a fixed background colour the haze colour fills the picture, and the painter's flag is
// set. Cameras that have no background start from a clear picture instead.
void Paint(const Camera& camera, RenderTarget& target) {
  const DrawList list(camera, Aspect(target.size));
  target.Begin(HasBackground(camera) ? camera.background.value_or(Environment::Current().hazeColor) : colors::kClear);
  graphics->triangles += graphics->painter.Paint(list, HasBackground(camera) && !camera.background);
}

void DrawCamera(const Camera& camera) {
  const Vec2 screen(application::ScreenSize());
  // The viewport is in shares of the screen: (0.5, 0, 0.5, 1) on 1280 by 720 gives x 640, y 0,
  // width 640 and height 720. An empty rectangle has to stop here, since `Aspect` divides by the
  // height.
  const glm::ivec4 rect(glm::round(camera.viewport * Vec4(screen, screen)));
  if (rect.z <= 0 || rect.w <= 0) return;
  const auto aimAtScreen = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(rect.x, rect.y, rect.z, rect.w);
  };
  if (camera.seeThrough) {
    // Effects have soft edges of their own, so they go straight to the screen.
    aimAtScreen();
    // Colour is kept, as the effects are laid over what is already there.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    graphics->triangles += graphics->painter.Paint(DrawList(camera, Aspect({rect.z, rect.w})), false);
    return;
  }
  RenderTarget& target = graphics->TargetOfSize({rect.z, rect.w});
  Paint(camera, target);
  // `Resolve` binds the target's own framebuffer, so aiming at the screen has to come after it.
  glBindTexture(GL_TEXTURE_2D, target.Resolve());
  aimAtScreen();
  if (camera.overInterface) glEnable(GL_BLEND);
  glUseProgram(target.smoothing == EdgeSmoothing::AfterwardsFiltered ? graphics->smoother.Program()
                                                                     : graphics->copyProgram);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_BLEND);
}

// Puts back the state that the cameras and the interface may have changed, before each layer
// begins.
void AimAtWholeScreen() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, application::ScreenSize().x, application::ScreenSize().y);
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
}

/// The bound framebuffer, the right way up and no longer premultiplied.
Bitmap ReadBack(IVec2 size, bool opaque) {
  Bitmap raw(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.Data());
  Bitmap picture(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // GL's first row is the bottom one, so row 0 is taken from `size.y - 1`. An alpha of 0.5
      // gives a factor of 2; an alpha of 0 gives 0 and avoids dividing by it.
      const Color color = raw.Get(x, size.y - 1 - y);
      picture.Set(x, y, opaque ? color.WithAlpha(1) : color.Shade(color.a > 0 ? 1 / color.a : 0));
    }
  }
  return picture;
}

}  // namespace

bool IsAvailable() { return graphics != nullptr; }
int TrianglesDrawn() { return graphics ? graphics->triangles : 0; }

void Start() { graphics = std::make_unique<Graphics>(); }

void Stop() {
  ui::ReleaseGraphics();
  graphics.reset();
  Mesh::ReleaseGraphics();
  Texture::ReleaseGraphics();
}

void DrawFrame() {
  graphics->triangles = 0;
  const std::vector<Camera*> cameras = Camera::All();
  const auto main = std::ranges::find(cameras, Camera::Main());
  AimAtWholeScreen();
  if (main == cameras.end()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Starts at the main camera, so world cameras listed before it are not drawn. Without a main
  // camera the screen has been wiped to black and the whole list is gone through.
  for (auto camera = main == cameras.end() ? cameras.begin() : main; camera != cameras.end(); ++camera)
    if (!(*camera)->overInterface) DrawCamera(**camera);

  AimAtWholeScreen();
  ui::Draw();

  AimAtWholeScreen();
  for (const Camera* camera : cameras)
    if (camera->overInterface) DrawCamera(*camera);
}

Bitmap CaptureScreen() {
  if (!graphics) return {};
  DrawFrame();
  return ReadBack(application::ScreenSize(), true);
}

// Uses a target of its own, so one that an interrupted `DrawCamera` still holds is neither
// overwritten nor dropped from the list. It is destroyed before `saved`, the reverse of their
// order here.
Bitmap CaptureCamera(const Camera& camera, IVec2 size) {
  if (!graphics) return {};
  // A picture may be asked for in the middle of drawing, which must then be able to go on.
  const gl::SavedState saved;
  graphics->triangles = 0;
  // A still is worth the finest edges, whatever they cost.
  RenderTarget target(size, EdgeSmoothing::Multisampled);
  Paint(camera, target);
  // Pixels cannot be read straight from a multisampled framebuffer; this leaves the resolved one
  // bound for `ReadBack`.
  target.Resolve();
  return ReadBack(size, false);
}

}  // namespace taviq::render
