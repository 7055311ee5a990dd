/*
 * Shows the score card, takes a picture of the screen after a short wait and offers to post it.
 * The picture is kept in the screen, so opening it again starts no new capture. Sharing posts at
 * once or after a login, and the answers arrive later in callbacks.
 */
#include "hud/screens/post_screen_shot.h"

#include <fmt/format.h>

#include "contests/ombrel_social.h"
#include "delivery/game_mechanics.h"
#include "engine/render/render.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/screens/match_rewards.h"

namespace taviq {
namespace {

/// Long enough for the card to have faded in.
constexpr float kSettleSeconds = 0.4f;

void ReturnToResult() { OpenScreen(UIScreenID::GameOver); }

}  // namespace

void PostScreenShot::OnCreate() {
  UIScreen::OnCreate();
  onEscape = &ReturnToResult;
}

void PostScreenShot::OnEnable() {
  const GameManager& game = *GameManager::Instance();
  const bool isTimed = game.gameMode == GameMode::TimerMode || game.gameMode == GameMode::Dominator;
  // The timed modes keep their score in the game mechanics, not in an innings.
  const int score = isTimed ? GameMechanics::Instance()->tScore : UserInningsTotal();
  WriteText(this, "ScoreText", fmt::format("{} : {}", Locale::kYourScore, score));
  ShowFlag(Find("Flag"), game.teamA);
  if (!screenshotImage) StartRoutine(TakeScreenShot());
}

Routine PostScreenShot::TakeScreenShot() {
  // Waits in real time, since the game's own time may be standing still.
  co_await RealSeconds(kSettleSeconds);
  screenshotImage = Texture::FromBitmap(render::CaptureScreen());
  // Comes after the picture is stored, because a click on this button posts it.
  ShowChild(this, "SocialShare", true);
}

void PostScreenShot::OnClick(ui::Button& button) {
  if (button.Object().name == "Back") {
    PlayAudio(0);
    return ReturnToResult();
  }
  UIScreen::OnClick(button);
  if (button.Object().name == "SocialShare") Share();
}

void PostScreenShot::Share() {
  OmbrelSocial& social = *OmbrelSocial::Instance();
  if (social.IsLoggedIn()) return Post();
  social.CallSocialLogin([self = Ref(this)](bool isLoggedIn) {
    // The screen may be gone when the answer comes. A login that fails ends here.
    if (self && isLoggedIn) self->Post();
  });
}

void PostScreenShot::Post() {
  OmbrelSocial::Instance()->PostImageData(screenshotImage, [self = Ref(this)](bool isPosted) {
    if (isPosted) ShowChild(self.Get(), "SocialShare", false);
  });
}

}  // namespace taviq
