/*
 * Sells the player a way on, for coins or for watching a video: a revive, a skipped innings or
 * another chance at the sixes; declaring an innings is handled here too, at no cost. Clicks come
 * in through `OnOfferClick`. A video reports back through a callback, by which time the window may
 * have closed, so the methods that finish a revive check it again. `CheckForVideoAvailable` must
 * run before an offer is shown, because `ShowOffer` reads its result and fixes the button's state,
 * which later decides how the player pays.
 */
#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "hud/panels/offer_panels.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

using ButtonState = SkipInningsButton::ButtonState;

// The price is asked for at the moment of paying, and both revive windows charge the same one. The
// result tells whether the coins were spent.
bool PayForRevive() { return StoreManager::Instance()->Spend(StoreManager::Instance()->GetCoinsRequiredToRevive()); }

// An innings counts from its first ball: 0 balls give false, 1 gives true. True also means that
// the session exists, and the two checks below rely on that when they use it without a test.
bool IsInningsUnderWay() {
  const SessionManager* session = SessionManager::Instance();
  return !GameManager::Instance()->isTutorialActive && session && session->GetNumberOfBallsBowled() > 0;
}

bool CanSkipInnings() {
  using enum GameMode;
  constexpr GameMode kLimitedOvers[] = {Exibition, Tournament, QuickPlay};
  if (!IsInningsUnderWay()) return false;
  const GameMode mode = CurrentMode();
  // In a test match only the opponent's innings can be skipped. The user's own is ended by
  // declaring, so the two offers never apply together there.
  return Includes(kLimitedOvers, mode) || (mode == TestMatch && !SessionManager::Instance()->IsUserSideBatting());
}

bool CanDeclare() {
  if (!IsMode(GameMode::TestMatch)) return false;
  if (!IsInningsUnderWay() || !SessionManager::Instance()->IsUserSideBatting()) return false;
  const TestMatchData& test = *TestMatchData::Instance();
  // The last innings cannot be declared, whatever the score.
  return !test.IsLastInnings() && test.IsUserEligibleForDeclare();
}

void ShowOffer(const HUD& hud, std::string_view name, bool isShown) {
  auto* button = ChildWith<SkipInningsButton>(&hud, name);
  if (!button) return;
  if (isShown) {
    // A video goes before coins. With a price of 50 and no video, 80 coins give `Coins` and 30
    // give `NotAvailable`; with a video it is `VideoAd` in both cases. "EarnChances" uses the same
    // price as skipping.
    const bool canPay = StoreManager::Instance()->HasEnoughCoins(hud.skipInningsCoinsCost);
    const ButtonState withoutVideo = canPay ? ButtonState::Coins : ButtonState::NotAvailable;
    button->SetButtonState(hud.isVideoAvailable ? ButtonState::VideoAd : withoutVideo);
  }
  button->SetObjectActive(isShown);
}

}  // namespace

void HUD::OnOfferClick(std::string_view button) {
  if (button == "UseRevive") {
    StoreManager::Instance()->AddRevives(-1);
    CloseRevive(true);
  } else if (button == "ReviveByCoins") {
    // If the payment fails the window stays open, and the player can still choose another way or
    // cancel.
    if (PayForRevive()) CloseRevive(true);
  } else if (button == "RevivieByVideo") {
    ReviveByVideo();
  } else if (button == "cancelRevive") {
    CloseRevive(false);
  } else if (button == "DominatorReviveByCoins") {
    ContinueDominator(PayForRevive());
  } else if (button == "DominatorReviveByVideo") {
    AdManager::Instance()->ShowVideoAd(this, [this](bool watched) { ContinueDominator(watched); });
  } else if (button == "DominatorcancelRevive") {
    if (Challenge* challenge = DominatorModeManager::Instance()->currentChallenge) challenge->StopCurrentChallenge();
    EnableDominatorReviveWindow(false);
  } else if (button == "SkipInnings") {
    BuySkipInnings();
  } else if (button == "EarnChances") {
    BuyChance();
  } else if (button == "DeclareInnings") {
    DeclareInnings();
  } else if (button == "VideoAdFailedClose") {
    ShowVideoFailedPopup(false);
  }
}

// A snapshot that does not follow later changes, so take it again before each offer.
void HUD::CheckForVideoAvailable() { isVideoAvailable = AdManager::Instance()->IsVideoAdAvailable(); }

void HUD::ShowVideoFailedPopup(bool val) {
  GameManager::Instance()->Pause(val);
  ShowChild(this, "VideoAdFailedPopUp", val);
}

// ---- Revives

bool HUD::IsReviveActive() const { return IsChildShown(this, "ReviveWindow"); }
bool HUD::IsDominatorReviveActive() const { return IsChildShown(this, "DominatorReviveWindow"); }
// Asks whether the panel exists in the revive window, not whether it is showing.
bool HUD::IsBuyRevivePanelPresent() const { return Child(Child(this, "ReviveWindow"), "ReviveBuyPanel") != nullptr; }

void HUD::EnableReviveWindow(bool isEnable) {
  ShowChild(this, "ReviveWindow", isEnable);
  time::SetScale(isEnable ? 0 : 1);
  // Happens on every call with false, even if the window was not open, and each time completes a
  // ball. `CloseRevive` therefore checks the window before it gets here.
  if (!isEnable) GameMechanics::Instance()->RaiseBallData();
}

// Unlike the other revive window, closing this one only restarts the time and completes no ball.
void HUD::EnableDominatorReviveWindow(bool isEnable) {
  ShowChild(this, "DominatorReviveWindow", isEnable);
  time::SetScale(isEnable ? 0 : 1);
}

void HUD::ReviveByVideo() {
  // A video not watched to its end counts as declining: the window closes and the wicket stands.
  // The dominator's window stays open in that case.
  AdManager::Instance()->ShowVideoAd(this, [this](bool watched) { CloseRevive(watched); });
}

void HUD::CloseRevive(bool isRevived) {
  // Stops a second answer, such as a video that ends after the window was closed, from completing
  // another ball.
  if (!IsReviveActive()) return;
  // The wicket must be overridden before the window closes, because closing it reports the ball.
  if (isRevived) GameMechanics::Instance()->OverrideWicket();
  // The umpire's state must end while the window is still open, or it would complete the ball a second time.
  InGameManager::Instance()->SkipButton();
  EnableReviveWindow(false);
}

void HUD::ContinueDominator(bool isEarned) {
  // Without payment or a watched video the window stays up and time stays stopped, so the player
  // can choose again.
  if (!isEarned || !IsDominatorReviveActive()) return;
  DominatorModeManager::Instance()->SaveChallenge(true);
  EnableDominatorReviveWindow(false);
}

// ---- Skipping and declaring an innings

void HUD::ShowSkipInnings(bool val) { ShowOffer(*this, "SkipInnings", val && CanSkipInnings()); }

void HUD::BuySkipInnings() {
  SkipInningsButton& button = *ChildWith<SkipInningsButton>(this, "SkipInnings");
  // Hidden before anything is paid, so a second click cannot buy the same innings twice while the
  // video runs.
  button.SetObjectActive(false);
  // The state fixed when the button was shown decides, even if a video has become available since.
  // Every other state, `NotAvailable` included, tries the coins, and `Spend` has the last word.
  if (button.currentState == ButtonState::VideoAd) {
    AdManager::Instance()->ShowVideoAd(
        this, [this](bool watched) { watched ? SkipInnings(true) : ShowVideoFailedPopup(true); });
  } else if (StoreManager::Instance()->Spend(skipInningsCoinsCost)) {
    SkipInnings(false);
  }
}

void HUD::SkipInnings(bool byVideo) {
  // Both values are set before the session completes, so that whatever runs during its completion
  // already sees a skipped innings with no free hit pending.
  GameMechanics::Instance()->isSkipInnings = true;
  InGameManager::Instance()->isFreeHit = false;
  SessionManager::Instance()->CompleteCurrentSession(byVideo);
}

void HUD::EnableDeclareInnings(bool isEnable) { ShowChild(this, "DeclareInnings", isEnable && CanDeclare()); }

void HUD::DeclareInnings() {
  SessionManager& session = *SessionManager::Instance();
  // Marked before the session is ended, so that the ending can tell a declaration from an innings
  // that ran its course.
  session.isInningsDeclared = true;
  session.ForceEndSession();
  events::Queue(TeamSessionComplete{});
  EnableDeclareInnings(false);
}

// ---- One more chance at the sixes

void HUD::ShowEarnChances(bool val) { ShowOffer(*this, "EarnChances", val); }

void HUD::BuyChance() {
  SkipInningsButton& button = *ChildWith<SkipInningsButton>(this, "EarnChances");
  button.SetObjectActive(false);
  // Shared by both ways of paying, so coins also go through `OnWatchingVideoAd`. It is called on
  // failure too, with false, and the lives are refreshed afterwards to show the new count.
  const auto grant = [this](bool isEarned) {
    SuperSixesModeManager::Instance()->OnWatchingVideoAd(isEarned);
    RefreshSuperSixesHUD();
  };
  if (button.currentState == ButtonState::VideoAd) {
    AdManager::Instance()->ShowVideoAd(this, grant);
  } else {
    grant(StoreManager::Instance()->Spend(skipInningsCoinsCost));
  }
}

}  // namespace taviq
