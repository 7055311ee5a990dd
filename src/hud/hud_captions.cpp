/*
 * Writes the score, the captions and the cards of the match, and puts up the overlays that cover
 * play. Most methods find a label by name, fill it, and show it only when there is something to
 * say, so an empty text doubles as the order to hide. Overs and score go to the `MatchInfoBarUI`
 * strip and also to labels of the HUD itself, with extra lines in a test match. The loading and
 * disconnection panels also stop the game, so each call that shows one needs a later call that
 * hides it.
 */
#include <fmt/format.h>

#include "data/player_data.h"
#include "delivery/game_mechanics.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/effects/overlays.h"
#include "hud/hud.h"
#include "hud/panels/batsman_cards.h"
#include "hud/score/match_info_bar_ui.h"
#include "hud/screens/match_exits.h"
#include "match/camera/camera_manager.h"
#include "match/camera/camera_shake.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

// Counted in balls: two overs of six.
constexpr int kBallsBetweenAdverts = 12;

}  // namespace

void HUD::UpdateOversInfo(const std::string& info) {
  if (auto* strip = Part<MatchInfoBarUI>()) strip->UpdateOversInfo(info);

  // Other modes need only the one label. What follows reads `TestMatchData`, which is used in test
  // matches alone.
  if (!IsMode(GameMode::TestMatch)) {
    WriteText(this, "oversTxt", MatchInfoBarUI::OversOfMatchText(info));
    return;
  }
  const TestMatchData& test = *TestMatchData::Instance();
  WriteText(this, "oversTxt", fmt::format("{}: {} [ {} ]", Locale::kOvers, info, EnumName(test.day)));
  // Writes a line and hides it when its text is empty, so a line with nothing to report leaves no
  // blank label behind.
  const auto writeLine = [this](std::string_view line, const std::string& text) {
    WriteText(this, line, text);
    ShowChild(this, line, !text.empty());
  };
  writeLine("TargetInfoText", test.PrepareScoreText(true));
  writeLine("OppInfoText", test.PrepareScoreText(false));
  writeLine("leadInfo", test.GetLeadText());
  ShowChild(this, "TestBG", !test.inningsScoreInfo.empty());
}

void HUD::UpdateScoreInfo(Nation nation, const std::string& data) {
  if (auto* strip = Part<MatchInfoBarUI>()) strip->UpdateScoreInfo(nation, data);
  // The strip gets nation and score apart, while this label gets them joined: the team's name, a
  // space, then for example "45/2".
  WriteText(this, "scoreTxt", GameManager::Instance()->ConvertTeamName(nation) + " " + data);
}

void HUD::ResetMatchInfoBar() {
  if (auto* strip = Part<MatchInfoBarUI>()) strip->ResetData();
}

// The special modes keep their own score, and never get the strip back.
void HUD::SetBottomBarActive(bool val) { SetActive(Part<MatchInfoBarUI>(), val && !IsSpecialMode()); }

void HUD::EnableAutoCompletePanel(bool val) { ShowChild(this, "AutoCompletePanel", val); }

void HUD::ShowTargetDialouge(const std::string& msg) {
  WriteText(this, "TargetDialog", msg);
  ShowChild(this, "TargetDialog", !msg.empty());
}

void HUD::EnableBatsmanScore(bool isEnable, const std::string& name, int score) {
  SceneObject* label = Child(this, "BatsmanScore");
  SetActive(label, isEnable);
  // Hiding leaves the old name and score in place, so callers that hide need not pass them.
  if (!isEnable) return;
  WriteText(label, "Name", name);
  WriteText(label, "Score", std::to_string(score));
}

void HUD::EnablePlayerIntroLabel(const std::string& name, int stars) { ShowIntroLabel("PlayerIntroName", name, stars); }
void HUD::EnableRunnerIntroLabel(const std::string& name, int stars) { ShowIntroLabel("RunnerIntroName", name, stars); }

void HUD::ShowIntroLabel(std::string_view label, const std::string& name, int stars) {
  SceneObject* caption = Child(this, label);
  // While the HUD is inactive a request to show is dropped, but one to hide still goes through, so
  // a caption cannot be left over for when the screen returns.
  if (!caption || (!name.empty() && !Object().IsActive())) return;
  caption->SetActive(!name.empty());
  WriteText(caption, name);
  // `stars` counts from zero: 0 lights one star and 2 lights three.
  LightStars(*caption, stars + 1);
}

void HUD::EnableBatsmenOutStats(bool val) { SetActive(Part<BatsmenOutStats>(), val); }

void HUD::EnableBatsmenOutIntroStats(bool val, int batsmanOrRunner) {
  auto* card = Part<BatsmenOutIntroStats>();
  SetActive(card, val);
  // Only a card that is being shown gets data, so `batsmanOrRunner` does not matter when hiding.
  if (card && val) card->AssignData(batsmanOrRunner);
}

Routine HUD::ShowBowlerInfo(float seconds) {
  const std::string style = EnumName(PlayerManagement::Instance()->bowler->GetBowlingStyle());
  // A style names the bowling arm as well as the kind of bowling. Both arm words are cut out,
  // whichever of them occurs, and the kind remains.
  const std::string kind = Replace(Replace(style, Locale::kLeftArm, ""), Locale::kRightArm, "");
  WriteText(this, "BowlerInfo", kind + " " + Locale::kBowler);
  SetAnimatorFlag(Child(this, "BowlerInfo"), "Open", true);
  co_await Seconds(seconds);
  // The label is looked up again instead of being kept across the wait, during which it may have
  // gone. It closes through the same animator flag that opened it and is never deactivated here.
  SetAnimatorFlag(Child(this, "BowlerInfo"), "Open", false);
}

void HUD::EnableFreeHIT(bool isEnable) { ShowChild(this, "FreeHitRibbon", isEnable); }
void HUD::EnableSkip(bool val) { ShowChild(this, "Skip", val); }
void HUD::EnableActionReplayMask(bool val) { ShowChild(this, "ReplayMask", val); }

// Shake, overlay and vibration do not depend on each other: without a camera or an overlay the
// rest still happens. The sound goes with the overlay and is not played without it.
void HUD::StartGlassBreakEffect() {
  const CameraManager* cameras = CameraManager::Instance();
  if (const Camera* camera = cameras ? cameras->ActiveCamera() : nullptr) {
    if (auto* shake = camera->Object().Get<CameraShake>()) shake->Shake();
  }
  if (auto* glass = Part<GlassBreak>()) {
    // Rewound before it is shown, so a second break starts from the beginning even if the first is
    // still up.
    glass->Restart();
    AudioManager::Instance()->PlayOneShot(Sound::Load("sounds/glass_break"));
    glass->SetObjectActive(true);
  }
  if (GameMechanics* delivery = GameMechanics::Instance()) delivery->InitiateDeviceVibration();
}

void HUD::StopGlassEffect() { SetActive(Part<GlassBreak>(), false); }

void HUD::ShowStoryModeOverComplete() {
  // Meant to be called at the end of an over: 12 or 24 balls bring an advert, 6 or 18 do not. An
  // online match never shows one here. The over image appears in either case.
  if (!IsOnlineMatch() && SessionManager::Instance()->GetNumberOfBallsBowled() % kBallsBetweenAdverts == 0) {
    AdManager::Instance()->ShowInterstitial();
  }
  ShowChild(this, "OverCompleteImg", true);
}

void HUD::EnableMultiplayerLoadingUI(bool isEnable) {
  // Pausing follows the panel in both directions, so hiding it resumes the game.
  GameManager::Instance()->Pause(isEnable);
  ShowChild(this, "MultiplayerPanel", isEnable);
}

void HUD::EnableDisconnectUI(bool isEnable) {
  GameManager::Instance()->Pause(isEnable);
  ShowChild(this, "Disconnected", isEnable);
}

}  // namespace taviq
