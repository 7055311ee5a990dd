/*
 * Runs the hub of the menu scene. OnCreate looks up the objects that later steps use and brings
 * back the panel last shown, and OnEnable does the work due on an opening, from reward counts to
 * adverts. A press goes through LetsThrough and the scroll gate before RunMenuButton acts on the
 * button's name, while StepBack undoes at most one layer per back action. Requests to jump to
 * another screen arrive as flags in GameManager and are cleared as they are read. Several pop-ups
 * share the `show` switch, so they have to be opened and closed by turns.
 */
#include "frontend/main_menu/main_menu.h"

#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "contests/sign_in.h"
#include "contests/video_record_manager.h"
#include "contests/zorl_contest_manager.h"
#include "data/reward_system.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/ranges.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/startup/bundle_version_info.h"
#include "framework/startup/game_version.h"
#include "framework/ui/screen_animation.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"
#include "frontend/main_menu/main_menu_buttons.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "multiplayer/match_maker.h"
#include "services/ad_manager.h"
#include "services/ombrel_analytics.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

constexpr int kOpeningsPerInterstitial = 4;
constexpr float kJumpDelaySeconds = 0.2f;
constexpr float kInfoDelaySeconds = 1;
constexpr Color kUnavailable{0.5f, 0.5f, 0.5f};
constexpr const char* kKeeperBestScoreKey = "HTkudGpvd@012";
constexpr const char* kAnnouncedWeekKey = "ZorlContestSavedWeek";

// A missing object counts as not shown, so StepBack can ask about pop-ups that the scene may lack.
bool IsShown(const SceneObject* object) { return object && object->IsActive(); }

const char* ContinueHeader(GameMode mode) {
  switch (mode) {
    case GameMode::Story:
      return Locale::kCareer;
    case GameMode::Series:
      return Locale::kSeries;
    case GameMode::TestMatch:
      return Locale::kTestMatch;
    default:
      return "";
  }
}

// Walks the whole tree below `parent`, but never switches `parent` itself. A child without a name
// is left alone, yet its own children are still searched.
void SetNamedActive(const SceneObject& parent, const std::vector<std::string>& names, bool active) {
  for (SceneObject* child : parent.Children()) {
    if (!child->name.empty() && Includes(names, child->name)) child->SetActive(active);
    SetNamedActive(*child, names, active);
  }
}

}  // namespace

// ---- Life cycle

void MainMenu::OnCreate() {
  MenuPage::OnCreate();
  continueNewPopup = Find("ContinueOrNew");
  rechargePoup = Find("RechargePopUP");
  liveEventInternetPopup = Find("LiveEventInternetPopUp");
  inboxTxt = Find<ui::Text>("recvCount");
  gamesImg = GlobalHelper::FindChild<ui::Image>(Find("GamesBtn"), "Icon");
  FillCarousel();

  GameManager& game = *GameManager::Instance();
  game.SetGameState(GameManager::GameState::Menu);
  game.isInContest = SaveManager::GetBool(Prefs::kIsInContest);
  ui::SetText(Find<ui::Text>("RewardCoinsAmt"), std::to_string(game.projectSettings.watchVideoRewardCoins));
  // The mode lives in GameManager, so it outlasts this screen and the player returns to the panel
  // he left.
  ActivateModePanel(game.mainMenuMode);
  StoreManager::Instance()->ResetAllItemsUnlockedPerMatch();

  OmbrelAnalytics::Log(GameVersion());
  OmbrelAnalytics::Log("OMBREL CONTEST : MainMenu Contest Logo");
  OmbrelAnalytics::Log("Pellicor Impressions", {{"Main Menu", ""}});
}

void MainMenu::FillCarousel() {
  carousel = Find<CircularScroll>("Menu_Scroll_panel");
  if (!carousel) return;
  // The templates have to be in place before CheckItemAdded, and only then is there a first tile
  // to centre on.
  carousel->itemPrefabs = menu;
  carousel->CheckItemAdded();
  if (!carousel->IntialOrder().empty()) carousel->CentreOn(*carousel->IntialOrder().front());
}

void MainMenu::OnEnable() {
  ZorlContestManager::Instance()->isPlayingContestTask = false;
  // A task left half way leaves no recording running behind it.
  if (VideoRecordManager::IsInstatiated()) VideoRecordManager::Instance()->StopRecording();
  CheckForClaimableRewards();
  // Both jumps wait 0.2 seconds, so the rest of this opening's work is done before another screen
  // opens. The flags are read when the delay ends, not now.
  Invoke(&MainMenu::CheckForStore, kJumpDelaySeconds);
  Invoke(&MainMenu::CheckForContestScreen, kJumpDelaySeconds);
  ApplyButtonLists();
  WarnIfNotSaving();
  if (MatchMaker::IsInstatiated()) MatchMaker::Instance()->PingServer();
  ShowAds();
  CheckForRewardVideo();
}

void MainMenu::OnStart() {
  StoryModeManager::Instance();
  SuperSixesModeManager::Instance();
  ui::SetText(Find<ui::Text>("BestScoreTxt"), std::to_string(SaveManager::GetInt(kKeeperBestScoreKey)));
  GameManager& game = *GameManager::Instance();
  // Reads and clears the flag in one step, so beach mode is reset once per return.
  // CheckForClaimableRewards reads the same flag and has to run before it is cleared here.
  if (std::exchange(game.comingToMainmenu, false)) game.isBeachMode = false;
  game.isFirstTimeMenuLoaded = true;
  if (MatchMaker::IsInstatiated()) MatchMaker::Instance()->ResetPreviousInvitations();
}

void MainMenu::OnFrame() {
  MenuPage::OnFrame();
  // The count is polled on each frame, and the badge around the text disappears when no invitation
  // is left.
  if (inboxTxt && MatchMaker::IsInstatiated()) {
    const int invitations = Count(MatchMaker::Instance()->receivedDetails);
    inboxTxt->Object().Parent()->SetActive(invitations > 0);
    inboxTxt->SetText(std::to_string(invitations));
  }
  // Grey means that the games service exists but the player is signed out. With no service at all
  // the highlighted icon is used, and a texture that is not set leaves the icon as it was.
  const TexturePtr& games = !OmbrelGames::Instance() || IsSignedInToGames() ? highLightGames : grayGames;
  if (gamesImg && games) gamesImg->texture = games;
}

void MainMenu::CheckForClaimableRewards() {
  RewardSystem& rewards = *RewardSystem::Instance();
  if (GameManager::Instance()->comingToMainmenu) rewards.RefreshContents();
  const int unclaimed = rewards.GetUnClaimCount();
  ui::SetText(Find<ui::Text>("UnClaimCount"), std::to_string(unclaimed));
  SetActive(Find("UnClaimBg"), unclaimed > 0);
}

void MainMenu::CheckForStore() {
  // Clearing the flag while testing it makes the jump happen once; the next opening stays on the
  // menu.
  if (std::exchange(GameManager::Instance()->isRequiredToShowStoreScreen, false)) Open(UIScreenID::Store);
}

void MainMenu::CheckForContestScreen() {
  if (std::exchange(GameManager::Instance()->isRequiredToShowContestScreen, false))
    EnterContest(UIScreenID::ZorlContest, false);
}

void MainMenu::ApplyButtonLists() {
  const BundleVersionInfo& version = *BundleVersionInfo::Instance();
  // With both lists empty nothing is touched, so the carousel keeps its layout and position.
  if (version.buttonsToDisableItems.empty() && version.buttonsToEnableItems.empty()) return;
  SetNamedActive(Object(), version.buttonsToDisableItems, false);
  // Enabling comes second, so a button named in both lists ends up shown.
  SetNamedActive(Object(), version.buttonsToEnableItems, true);
  if (!carousel) return;
  CircularItem* centred = carousel->GetSelectedItem();
  carousel->AllignItems();
  // Realigning may move the tiles, so the one that was in the middle is centred again, unless the
  // lists have just switched it off.
  if (centred && centred->Object().ActiveSelf()) carousel->CentreOn(*centred);
}

void MainMenu::WarnIfNotSaving() {
  GameManager& game = *GameManager::Instance();
  // The order of the two tests matters: while saving works the flag is not touched, so the warning
  // is still due on the first opening where saving fails. After that it is not repeated.
  if (SaveManager::IsSaving() || std::exchange(game.isToldProgressIsNotSaved, true)) return;
  if (UIPopUpManager* popUps = UIPopUpManager::Instance())
    popUps->ShowInfo(Locale::kProgressNotSavedTitle, Locale::kProgressNotSaved);
}

void MainMenu::ShowAds() {
  // Counts 1, 2, 3, 0 from a start of 0, so the interstitial comes with the fourth opening, then
  // the eighth. The banner is asked for on every opening.
  numvisit = (numvisit + 1) % kOpeningsPerInterstitial;
  if (numvisit == 0) AdManager::Instance()->ShowInterstitial();
  AdManager::Instance()->ShowBanner();
}

// Runs on each opening and again after a video. Between those moments the button may be out of
// date, which is why WatchVideo asks for availability once more.
void MainMenu::CheckForRewardVideo() {
  ui::Button* button = GetButton("WatchVideoBtn");
  if (!button) return;
  const bool available = AdManager::Instance()->IsVideoAdAvailable();
  button->SetInteractable(available);
  button->SetObjectActive(available);
  if (auto* label = GlobalHelper::FindChild<ui::Text>(button->Object(), "Text")) {
    label->SetText(available ? Locale::kWatchVideo : Locale::kVideoUnavailable);
    label->color = available ? colors::kWhite : kUnavailable;
  }
}

// ---- Input

void MainMenu::OnClick(ui::Button& button) {
  // Has to come first, because it may rename the button, and the name is read again below.
  if (!LetsThrough(button.Object())) return;
  MenuPage::OnClick(button);
  const auto* gate = Object().Get<ScrollCheck>();
  // The base class has already handled the press by now; the gate holds back only the menu's own
  // action. Without a ScrollCheck on this object every press that got this far is acted on.
  if (!gate || !gate->butonPressDisabled) RunMenuButton(*this, button.Object().name);
}

/// While the note about the custom team is up, only its stand-in for the tournament button answers.
bool MainMenu::LetsThrough(SceneObject& button) {
  SceneObject* note = Find("MyTeamInfoPopup");
  if (!IsShown(note)) return true;
  if (button.name.find("spBtnTournament_Dummy") == std::string::npos) return false;
  note->SetActive(false);
  // Under its new name the press finds the tournament entry in the button table, as if the real
  // button had been touched.
  button.name = "spBtnTournament";
  return true;
}

void MainMenu::StepBack() {
  // The key press that closed the other pop-up also arrives here, so it is used up without closing
  // anything more.
  if (std::exchange(dontCallOnEscape, false)) return;
  if (IsShown(liveEventInternetPopup)) {
    ShowLiveEventsPopUp(false);
  } else if (IsShown(signInPopUp)) {
    signInPopUp->SetActive(false);
  } else if (IsShown(rechargePoup)) {
    ShowRechargePopUP();
  } else if (IsShown(continueNewPopup)) {
    ShowContinueScreen();
  } else if (IsShown(modesPanels[ToInt(MMMode::Story)])) {
    // On the home panel the same call opens the exit question and, on the next back action, closes
    // it again, because ShowExitPopup toggles.
    ShowExitPopup();
  } else {
    ActivateModePanel(MMMode::Story);
  }
}

void MainMenu::Open(UIScreenID screen) {
  UIScreenManager::Instance()->ClearBackStack();
  OpenScreen(screen);
}

// ---- Panels and pop-ups

void MainMenu::ActivateModePanel(MMMode mode) {
  for (int i = 0; i < Count(modesPanels); ++i) SetActive(modesPanels[i], i == ToInt(mode));
  GameManager::Instance()->mainMenuMode = mode;
}

void MainMenu::TogglePopUp(SceneObject* popUp) {
  // Leaves before the switch is flipped; otherwise a missing pop-up would put `show` out of step
  // and the next call would close instead of open.
  if (!popUp) return;
  // With `show` true the first call opens the pop-up and its background and leaves `show` false;
  // the second closes both and makes it true again.
  popUp->SetActive(show);
  SetActive(bgPanel, show);
  show = !show;
}

void MainMenu::ShowContinueScreen() {
  // The heading follows the current game mode, so callers set the mode before they call this.
  ui::SetText(GlobalHelper::FindChild<ui::Text>(continueNewPopup, "Header"), ContinueHeader(CurrentMode()));
  TogglePopUp(continueNewPopup);
}

void MainMenu::ShowExitPopup() {
  ui::SetText(GlobalHelper::FindChild<ui::Text>(exitPoup, "Message_Txt"), Locale::kConfirmExitTitle);
  TogglePopUp(exitPoup);
}

void MainMenu::ShowMessagePopUp(std::string_view message) {
  SceneObject* popUp = Find("MessagePopUp");
  ui::SetText(GlobalHelper::FindChild<ui::Text>(popUp, "Message_Txt"), message);
  SetActive(popUp, true);
  SetActive(bgPanel, message.empty());
}

void MainMenu::ToggleGamesPanel() {
  if (auto* panel = Find<Animator>("Games_Selection"))
    panel->SetBool(kIsOpenParameter, !panel->GetBool(kIsOpenParameter));
}

Routine MainMenu::ShowInfo(Ref<Animator> panel, float seconds) {
  // With `seconds` at 3 the panel opens one second after the call and closes at four. The panel is
  // tested after each wait, since it may be gone by then.
  co_await Seconds(kInfoDelaySeconds);
  if (panel) panel->SetBool(kIsOpenParameter, true);
  co_await Seconds(seconds);
  CloseInfo(panel);
}

void MainMenu::CloseInfo(Animator* panel) {
  if (panel) panel->SetBool(kIsOpenParameter, false);
}

// ---- Services

void MainMenu::WatchVideo() {
  AdManager& ads = *AdManager::Instance();
  if (ads.IsVideoAdAvailable()) ads.ShowVideoAd(this, [this](bool isCompleted) { EarnCoins(isCompleted); });
}

void MainMenu::EarnCoins(bool isVideoCompleted) {
  if (isVideoCompleted)
    StoreManager::Instance()->AddCoins(GameManager::Instance()->projectSettings.watchVideoRewardCoins);
  // Checked whether or not the video was watched to its end, as showing it may have used up the
  // one available.
  CheckForRewardVideo();
}

void MainMenu::RateMyApp() const { application::OpenUrl(appUrl); }

void MainMenu::EnterContest(UIScreenID screen, bool showsWaitPanel) {
  const NetworkManager& network = *NetworkManager::Instance();
  // A guest login is not enough for the contest, so a guest takes one of the routes below, just
  // like a player who is not logged in.
  if (network.IsLoggedIn() && !network.isGuest) {
    Open(screen);
  } else if (OmbrelSocial::Instance()->IsLoggedIn() || IsSignedInToGames()) {
    SetActive(zorlLoginLoadingPanel, showsWaitPanel);
    // The answer may come after the menu is gone, so the callback holds a Ref and tests it instead
    // of relying on `this`.
    ZorlContestManager::Instance()->Login([self = Ref<MainMenu>(this), screen](bool success, const auto& /*user*/) {
      if (self) self->OnLoginToZorlContest(success, screen);
    });
  } else {
    SetActive(signInPopUp, true);
    // The sign-in panel is given the screen that was asked for, so the request is not lost while
    // the player signs in.
    if (SignIn* signIn = signInPopUp ? signInPopUp->Get<SignIn>() : nullptr) signIn->SignInMethod(screen);
  }
}

void MainMenu::OnLoginToZorlContest(bool success, UIScreenID screen) {
  // The wait panel goes on failure too, or it would stay over the menu. The screen opens only if
  // the player is still in the menu scene when the answer comes.
  SetActive(zorlLoginLoadingPanel, false);
  if (success && GameManager::Instance()->GetCurrentScene() == Scenes::MainMenu) Open(screen);
}

void MainMenu::OnMenuSceneEntered() {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  // Below 1 there is no earlier week, and so no winners to announce.
  if (!NetworkManager::Instance()->IsLoggedIn() || contest.prevContestWeek < 1) return;
  // A player who saw no earlier week has no week's end to hear of: his first week is only remembered.
  if (!SaveManager::HasKey(kAnnouncedWeekKey))
    return SaveManager::SetInt(kAnnouncedWeekKey, contest.currentContestWeek);
  // With 6 saved and week 7 running, the pop-up appears and 7 is saved; the next call finds them
  // equal and stops here.
  if (SaveManager::GetInt(kAnnouncedWeekKey, 1) == contest.currentContestWeek) return;
  SetActive(zorlContestWeekEndPopUp, true);
  SaveManager::SetInt(kAnnouncedWeekKey, contest.currentContestWeek);
}

void MainMenu::DisplayContestInfo() {
  if (!GameManager::Instance()->isInContest) Open(UIScreenID::ContestMenu);
}

}  // namespace taviq
