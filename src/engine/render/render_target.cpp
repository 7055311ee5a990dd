/*
 * Owns an off-screen picture that ends up in a texture, whichever way its edges are smoothed. With
 * multisampling, drawing goes to renderbuffers in the first framebuffer and is copied to the
 * texture in the second; otherwise the texture is drawn into directly. A user calls `Begin`,
 * draws, then calls `Resolve` before reading.
 */
#include "engine/render/render_target.h"

namespace taviq {
namespace {

constexpr int kSamples = 4;

// Works on the framebuffer bound at the time. Zero samples gives plain storage.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

EdgeSmoothing FrameSmoothing() {
  return gl::IsSoftware() ? EdgeSmoothing::AfterwardsFiltered : EdgeSmoothing::Multisampled;
}

RenderTarget::RenderTarget(IVec2 size, EdgeSmoothing smoothing) : size(size), smoothing(smoothing) {
  glGenFramebuffers(2, framebuffers.data());
  glGenRenderbuffers(2, renderbuffers.data());
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
  if (smoothing == EdgeSmoothing::Multisampled) {
    Attach(renderbuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    Attach(renderbuffers[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[1]);
  } else {
    Attach(renderbuffers[0], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, 0);
  }
  // Goes to whichever framebuffer is bound by now: the second when multisampled, else the first.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(2, framebuffers.data());
  glDeleteRenderbuffers(2, renderbuffers.data());
  glDeleteTextures(1, &texture);
}

void RenderTarget::Begin(Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
  glViewport(0, 0, size.x, size.y);
  // `glClear` obeys the scissor and the depth mask, so either could leave old contents behind.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // The picture holds premultiplied colour: (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

GLuint RenderTarget::Resolve() {
  if (smoothing == EdgeSmoothing::Multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
    // A multisampled blit needs both rectangles to be of the same size. Depth and stencil are not
    // carried over.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[1]);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
  }
  return texture;
}

}  // namespace taviq
