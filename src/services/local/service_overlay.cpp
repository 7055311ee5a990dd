/*
 * Shows one page at a time over a suspended game. Enabling the page claims `open` and stops time
 * and sound, disabling it undoes both, and `Close` is the common end for the button, the back key
 * and the timer.
 */
#include "services/local/service_overlay.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace taviq {

ServiceOverlay* ServiceOverlay::Open(std::string_view templatePath) {
  SceneObject* page = open ? nullptr : templates::Instantiate(templatePath);
  return page ? page->Get<ServiceOverlay>() : nullptr;
}

void ServiceOverlay::OnEnable() {
  open = this;
  Object().KeepAcrossScenes();
  closeButton->clicked.Connect(this, &ServiceOverlay::Close);
  time::SetSuspended(true);
  audio::SetListenerPaused(true);
}

void ServiceOverlay::OnDisable() {
  open = nullptr;
  time::SetSuspended(false);
  audio::SetListenerPaused(false);
}

void ServiceOverlay::OnFrame() {
  if (input::BackPressed()) {
    // Keeps the same press from also reaching the game.
    input::Consume(input::Key::Back);
    return Close();
  }
  if (playSeconds <= 0) return;
  // Real time, as game time is suspended meanwhile.
  elapsed += time::RealDelta();
  if (progress) progress->fillAmount = Clamp01(elapsed / playSeconds);
  ui::SetText(countdown, std::to_string(static_cast<int>(std::ceil(playSeconds - elapsed))));
  if (elapsed >= playSeconds) Close();
}

void ServiceOverlay::Close() {
  // Comes before the signal, so that a listener finds the game resumed.
  SetObjectActive(false);
  Object().Destroy();
  // A page without a play time reports true, as 0 >= 0.
  closed.Emit(elapsed >= playSeconds);
}

}  // namespace taviq
