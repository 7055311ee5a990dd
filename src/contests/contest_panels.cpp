/*
 * Holds the smaller contest panels: the week-end pop-up, the terms and last-week pages, the rules
 * picture and the menu corner. The pop-up does the most: on enable it asks ZorlContestManager for
 * last week's board, splits the names into prize tiers and waits for the reward pictures, while
 * its enter button leads to the contest by way of whichever login the player has. The others
 * mostly switch objects on and off from a static flag, a saved setting or a button's name.
 */
#include "contests/contest_panels.h"

#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "contests/sign_in.h"
#include "data/save_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/onlined_connectivity.h"

namespace taviq {
namespace {

// Joins the half-open range from `first` up to but not including `end`. Nothing is checked here,
// so the caller must keep `end` within the rows.
std::string JoinNames(const ZorlContestWeekEndScreen::Rows& rows, size_t first, size_t end) {
  std::string names;
  for (size_t i = first; i < end; ++i) names += (i == first ? "" : ", ") + rows[i].name;
  return names;
}

}  // namespace

// ---- ZorlContestWeekEndScreen

std::array<std::string, 3> ZorlContestWeekEndScreen::TierNames(const Rows& top) {
  // Twenty rows are the minimum: nineteen give three empty strings, and twenty give rows 0-2, 3-9
  // and 10-19. This check also keeps JoinNames inside the list.
  if (top.size() < static_cast<size_t>(kTierEnds[2])) return {};
  return {JoinNames(top, 0, kTierEnds[0]), JoinNames(top, kTierEnds[0], kTierEnds[1]),
          JoinNames(top, kTierEnds[1], kTierEnds[2])};
}

void ZorlContestWeekEndScreen::OnCreate() {
  if (closeButton) closeButton->clicked.Connect(this, &ZorlContestWeekEndScreen::OnClose);
  if (enterButton) enterButton->clicked.Connect(this, &ZorlContestWeekEndScreen::OnEnterContest);
  if (winnersButton) winnersButton->clicked.Connect(this, &ZorlContestWeekEndScreen::OnClose);
}

void ZorlContestWeekEndScreen::OnEnable() {
  ZorlContestManager::Instance()->GetPreviousContestLeaderboard(
      [self = Ref<ZorlContestWeekEndScreen>(this)](const Rows& top, const Rows& nearby) {
        if (self) self->OnLeaderBoardsReceived(top, nearby);
      });
  StartRoutine(LoadRewardImages());
}

void ZorlContestWeekEndScreen::OnClose() { Object().SetActive(false); }

void ZorlContestWeekEndScreen::OnEnterContest() {
  if (!OnlinedConnectivity::IsNetReachable(true)) return;
  const NetworkManager& network = *NetworkManager::Instance();
  // There are three ways in: a full account opens the contest at once, a social or games sign-in
  // logs in to the contest first, and anyone else is sent to the sign-in pop-up.
  if (network.IsLoggedIn() && !network.isGuest) {
    OpenScreen(UIScreenID::ZorlContest);
    OnClose();
  } else if (OmbrelSocial::Instance()->IsLoggedIn() || IsSignedInToGames()) {
    ZorlContestManager::Instance()->Login(
        [self = Ref<ZorlContestWeekEndScreen>(this)](bool success, const ZorlContestManager::UserData&) {
          if (self) self->OnLoginToZorlContest(success, UIScreenID::ZorlContest);
        });
  } else {
    OnClose();
    SetActive(signInPopUp, true);
    // The target screen is handed over here, as the pop-up has already closed and takes no further
    // part.
    if (SignIn* signIn = signInPopUp ? signInPopUp->Get<SignIn>() : nullptr)
      signIn->SignInMethod(UIScreenID::ZorlContest);
  }
}

void ZorlContestWeekEndScreen::OnLoginToZorlContest(bool success, UIScreenID screen) {
  // A failed login leaves the pop-up open, so the player can try again.
  if (!success) return;
  OpenScreen(screen);
  OnClose();
}

void ZorlContestWeekEndScreen::OnLeaderBoardsReceived(const Rows& top, const Rows& /*nearby*/) {
  const std::array<std::string, 3> tiers = TierNames(top);
  ui::SetText(tierOneWinners, tiers[0]);
  ui::SetText(tierTwoWinners, tiers[1]);
  ui::SetText(tierThreeWinners, tiers[2]);
  // TierNames fills all three tiers or none, so the first one answers for the rest.
  SetActive(tiersPanel, !tiers[0].empty());
}

Routine ZorlContestWeekEndScreen::LoadRewardImages() {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  while (!contest.loadedPreviousWeekRewardImages) co_await NextFrame();
  // Pictures are matched to images by index alone, so differing counts leave the drawn ones in
  // place.
  if (rewardImages.size() != contest.previousWeekRewardImages.size()) co_return;
  for (size_t i = 0; i < rewardImages.size(); ++i)
    if (rewardImages[i]) rewardImages[i]->texture = contest.previousWeekRewardImages[i];
}

// ---- ZorlContestTermsUI

void ZorlContestTermsUI::OnEnable() {
  MenuPage::OnEnable();
  if (!termsPanel || !infoPanel) return;
  // The flag is static and read on each enable, so it must be set before the page is opened, as
  // ContestUIScreen::OnClick does.
  termsPanel->SetActive(showTerms);
  infoPanel->SetActive(!showTerms);
}

void ZorlContestTermsUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  if (button.Object().name.find("Close") != std::string::npos) UIScreenManager::Instance()->GoBack();
}

// ---- LastWeeksWinnerScreen

void LastWeeksWinnerScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  if (button.Object().name == "Close") UIScreenManager::Instance()->GoBack();
}

// ---- MegaContestRules

void MegaContestRules::OnCreate() {
  if (SaveManager::GetInt(kDismissedKey, 0) != 0) Object().SetActive(false);
}

void MegaContestRules::OnFrame() {
  // Runs its body on the first frame only; the flag is set before the search, so a search without
  // a result is not repeated.
  if (std::exchange(isArmed, true)) return;
  ui::Button* button = Object().Get<ui::Button>();
  // The object's own button is preferred, and a child's serves otherwise, even an inactive one.
  if (!button) button = Object().GetInChildren<ui::Button>(Inactive::Include);
  if (!button) return;
  button->clicked.Connect(this, [this] {
    SaveManager::SetInt(kDismissedKey, 1);
    Object().SetActive(false);
  });
}

// ---- ContestMenuPanel

void ContestMenuPanel::OnEnable() {
  SetActive(enterButton, true);
  SetActive(lastContestWinnersButton, false);
}

}  // namespace taviq
