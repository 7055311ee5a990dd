/*
 * Plays a list of textures on a ui::Image, either once by a routine or by a repeating timer. Both
 * go through ShowFrame, which does nothing without an image or for an index outside the list.
 */
#include "framework/widgets/sprite_animators.h"

#include "engine/core/ranges.h"
#include "engine/ui/image.h"

namespace taviq {
namespace {

constexpr float kOneShotFrameSeconds = 0.1f;
constexpr float kRunningFrameSeconds = 0.2f;

void ShowFrame(SceneObject& object, const std::vector<TexturePtr>& frames, int index) {
  auto* image = object.Get<ui::Image>();
  if (image && HasIndex(frames, index)) image->texture = frames[index];
}

}  // namespace

void SpriteAnimCustomzied::StartAnimation() {
  // Ends a run still in progress, so that two never write to the same image.
  StopInvokeCall();
  StartRoutine(Play());
}

Routine SpriteAnimCustomzied::Play() {
  for (int frame = 0; frame < Count(spritesList); ++frame) {
    ShowFrame(Object(), spritesList, frame);
    co_await Seconds(kOneShotFrameSeconds);
  }
  ShowFrame(Object(), spritesList, 0);
}

void SpriteAnimator::OnStart() { InvokeRepeating(&SpriteAnimator::ShowNext, timePerFrame, kRunningFrameSeconds); }

void SpriteAnimator::ShowNext() {
  ShowFrame(Object(), spritesList, next);
  if (++next < Count(spritesList)) return;
  next = 0;
  // The last frame stays on the image.
  if (!isLoop) CancelAllInvokes();
}

}  // namespace taviq
