/*
 * Runs the end of a match: it fixes the verdict, settles the reward, shows the page that suits the
 * kind of result and saves or reports the outcome. That work is done when the screen is first
 * enabled, and its middle part, BuildResult, runs again if the match's result type changes while
 * the screen is up. The buttons then lead to the claim, the adverts, the next match, a retry or
 * the menu. The store's unclaimed coins are kept in step with `reward.toClaim`, which the claim
 * empties.
 */
#include "hud/screens/game_complete.h"

#include <fmt/format.h>

#include "contests/custom_scores.h"
#include "data/player_stats.h"
#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/screens/default_ui.h"
#include "hud/screens/match_exits.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge.h"
#include "modes/challenges/challenge_save_system.h"
#include "modes/current_challenge.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"
#include "services/ombrel_analytics.h"
#include "services/ombrel_games.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

using enum GameCompleteType;

// The children that a result page may switch on. ShowPage walks this list and hides whatever the
// page does not name, so an element that is missing here would be neither shown nor hidden by a
// page.
constexpr std::string_view kElements[] = {
    "Flag",        "CoinsHolder", "Stars",          "InfoTextBG",   "Retry",
    "ClaimReward", "Menu",        "SpecialButtons", "Next",         "WorldCupImg",
    "ReMatch",     "HighScores",  "TelvaneCoins",   "RewardTextBG", "SuperSixesChallengeBG"};
constexpr int kOfferedBatId = 6;
/// The longest that the side which batted last waits for the other to hear of the result.
constexpr float kOnlineHoldSeconds = 5;

// The bat is offered only after a batting challenge, and not to a player who already owns it.
bool CanOfferBat() {
  const Challenge* challenge = CurrentChallenge();
  return challenge && challenge->IsBattingChallenge() && !StoreManager::Instance()->IsAlreadyPurchased(kOfferedBatId);
}

// Does nothing outside a contest. Without an argument it sends the user's innings total, which is
// worked out at the time of the call.
void SubmitContestScore(int score = UserInningsTotal()) {
  CustomScores* scores = InGameManager::Instance()->contestScores;
  if (scores && GameManager::Instance()->isInContest) {
    scores->SubmitScore(score, CustomScores::Username(), CustomScores::Email());
  }
}

/// "IND 154-3 (20)    AUS 120-10 (17.2)"; empty in the modes without two innings.
std::string Summary(GameCompleteType type) {
  constexpr GameCompleteType kTwoInnings[] = {ExhibitionMatchComplete, TournamentMatchComplete, TournamentComplete,
                                              MultiplayerModeCompleted};
  const SessionManager& session = *SessionManager::Instance();
  if (!Includes(kTwoInnings, type) || !session.BattingSide()) return {};
  // A side's overs are counted on the session of the side that bowled them, so each half of the
  // summary needs both sessions.
  const auto innings = [](const TeamSession& batting, const TeamSession& bowling) {
    return fmt::format("{} {}-{} ({})", GameManager::Instance()->ConvertTeamName(batting.country), batting.runsScored,
                       batting.wicketsFallen, bowling.GetOversBowled());
  };
  // The side that bowls at the end of the match batted first, so its innings leads.
  return innings(*session.BowlingSide(), *session.BattingSide()) + "      " +
         innings(*session.BattingSide(), *session.BowlingSide());
}

// Stays on the screen until the match has a tournament result. In the league stage the way leads
// to the points table; in later stages CheckTournamentEnd decides what follows.
void ContinueTournament() {
  InGameManager& match = *InGameManager::Instance();
  if (!match.worldCupMatchResult) return;
  ReportTournamentResult();
  if (WorldCup::Instance()->currentState == TournamentStage::Leauges) {
    OpenScreen(UIScreenID::PointTable);
  } else {
    match.CheckTournamentEnd();
  }
}

void OfferStoryUpgrade() {
  if (!IsMode(GameMode::Story)) return;
  const std::optional<StoryPlayerUpgrade>& upgrade = StoryModeManager::Instance()->playerUpgradeData;
  if (upgrade && upgrade->CanShowUpgradeScreen()) ShowChild(UIScreenManager::Instance(), "StoryModeUpgrade", true);
}

}  // namespace

void GameComplete::OnCreate() {
  UIScreen::OnCreate();
  onEscape = [this] {
    if (!IsChildShown(this, "ContestPointsSummary")) return DefaultUI::ToggleExitPopUp();
    ShowChild(this, "ContestPointsSummary", false);
  };
}

void GameComplete::OnEnable() {
  // The order of the two tests matters: without a match the function returns before isOpened is
  // set, so a later enabling can still do the work. Once it has been done, enabling the screen
  // again gives no second power shot and saves nothing twice.
  if (!InGameManager::Instance() || std::exchange(isOpened, true)) return;
  StoreManager::Instance()->ResetAllItemsUnlockedPerMatch();
  StoreManager::Instance()->AddPowerShots(1);
  // Taken once and kept. Later rebuilds of the page use this verdict, even if the type of the
  // result has changed by then.
  verdict = MatchVerdict();
  if (IsMode(GameMode::TestMatch)) {
    TestMatchData::Instance()->StopTestMatch();
    GameManager::Instance()->isTestMatchContinue = false;
  }
  if (verdict == Verdict::Won) PluginController::CallAchivementID(AchievementNames::First_win);

  // A tie gets the winning fanfare too.
  AudioManager::Instance()->PlayOneShot(
      Sound::Load(verdict == Verdict::Lost ? "sounds/fanfare_lose" : "sounds/fanfare_win"));
  // Must come before the advert test, since it is what fills in gameCompleteType.
  BuildResult();
  if (EndsWithAdvert(gameCompleteType)) ShowBreakAdvert();
  OmbrelAnalytics::Log("OMBREL CONTEST: GameOver Screen");
}

void GameComplete::OnFrame() {
  UIScreen::OnFrame();
  // BuildResult copies the match's type, so the two agree again afterwards and the rebuild happens
  // once per change.
  const InGameManager* match = InGameManager::Instance();
  // A tournament match turns into a knock-out once the other results are in.
  if (match && match->gameCompleteType != gameCompleteType) BuildResult();
  // The other side's word that the game is over frees the Menu button before the holding time has
  // run out.
  if (IsOnlineMatch() && NetworkEventManager::Instance()->curentEvent == NetEvent::GAMEOVER) ResetMenu();
}

void GameComplete::OnDisable() {
  if (GameManager::IsInstatiated()) GameManager::Instance()->SetTargetScore();
}

// ---- The result

void GameComplete::BuildResult() {
  gameCompleteType = InGameManager::Instance()->gameCompleteType;
  // Only the difference to the earlier offer is stored. If the first build offers 100 coins and a
  // rebuild 150, the store gets 100 and then 50, not 250.
  const int offered = reward.toClaim;
  reward = SettleMatch(gameCompleteType, verdict);
  // Stored in the frame in which the result is, so that a crash before the claim loses neither.
  StoreManager::Instance()->AddUnclaimedCoins(reward.toClaim - offered);
  // A result without a description leaves the page as it is, but the match is recorded all the
  // same.
  if (const std::optional<ResultPage> page = DescribeResult(Ending())) ShowPage(*page);
  RecordMatch();
}

MatchEnding GameComplete::Ending() const {
  const GameMechanics& delivery = *GameMechanics::Instance();
  return {.type = gameCompleteType,
          .verdict = verdict,
          .isDominator = IsMode(GameMode::Dominator),
          .isPremierLeague = IsPremierLeagueChallenge(),
          .canOfferBat = CanOfferBat(),
          .isFriendChallenge = IsMode(GameMode::MultiPlayerChallenge),
          .opponent = NetworkEventManager::Instance()->otherTeamName,
          .score = delivery.tScore,
          .bestScore = delivery.tHighscore,
          .dominatorCoins = reward.paid,
          .isInContest = GameManager::Instance()->isInContest};
}

// Runs after every build, so a tournament match that becomes a final result passes through here
// again under its new type. A type without a case of its own saves and sends nothing here.
void GameComplete::RecordMatch() {
  switch (gameCompleteType) {
    case ExhibitionMatchComplete:
    case TestMatchComplete:
      PlayerStats::Instance()->SaveUserDetails();
      return SubmitContestScore();
    case TournamentMatchComplete:
      // At once, since the game may be closed on this screen.
      ReportTournamentResult();
      return SubmitContestScore();
    case TournamentComplete:
      ReportTournamentResult();
      return CheckIsPlayerConqueror();
    case TimerModeComplete:
      // Champion mode is the web contest's game: its score goes up with the player's name.
      if (!IsMode(GameMode::Dominator)) SubmitContestScore(GameMechanics::Instance()->tScore);
      return;
    case MultiplayerModeCompleted:
      FinishOnlineMatch();
      return PlayerStats::Instance()->SaveUserDetails();
    default:
      return;
  }
}

// Only the side marked as batting has to wait. Its Menu button is locked so that it does not leave
// before the other side has the result, and the timed call opens the button again should the
// answer fail to come.
void GameComplete::FinishOnlineMatch() {
  NetworkEventManager& network = *NetworkEventManager::Instance();
  network.SetEventState(network.isBatting ? NetEvent::GAMECOMPLETE : NetEvent::GAMEOVER);
  if (!network.isBatting) return;
  SetPressable(Find("Menu"), false);
  Invoke(&GameComplete::ResetMenu, kOnlineHoldSeconds);
}

void GameComplete::ResetMenu() { SetPressable(Find("Menu"), true); }

void GameComplete::ShowPage(const ResultPage& page) {
  // Hides as well as shows, because a rebuilt page must not keep elements of the one before.
  for (std::string_view element : kElements) ShowChild(this, element, Includes(page.elements, element));
  WriteText(this, "TitleBG", page.title);
  ShowChild(this, "TitleBG", !page.title.empty());
  WriteText(this, "InfoTextBG", page.info);
  const std::string summary = Summary(gameCompleteType);
  WriteText(this, "Summary", summary);
  ShowChild(this, "Summary", !summary.empty());
  // A player who has won a knock-out match gets no confetti yet.
  ShowChild(this, "Confetti", verdict == Verdict::Won && gameCompleteType != TournamentKnockOut);
  ShowFlag(Find("Flag"), GameManager::Instance()->teamA);
  ShowChild(this, "BtnShare", CanBeShared(gameCompleteType));
  // Doubling needs both a reward still to be claimed and a video that is ready.
  ShowChild(this, "DoubleRewards", reward.toClaim > 0 && AdManager::Instance()->IsVideoAdAvailable());
  ShowFigures();
  ShowChild(this, "StorePanel", page.showsOffer);
  if (page.showsOffer) ShowOffer();
}

// Called for a new page and again after a claim, when the coin total has grown and the amount is
// gone. A reward of 0 leaves the number out of the claim text.
void GameComplete::ShowFigures() {
  const std::string amount = reward.toClaim != 0 ? std::to_string(reward.toClaim) : "";
  WriteText(this, "RewardTXT", amount + " " + Locale::kClaim);
  WriteText(this, "RewardTextBG", reward.details);
  const std::string coins = std::to_string(StoreManager::Instance()->GetCoins());
  WriteText(this, "Coins_Txt", coins);
  WriteText(this, "CoinsHolder", coins);

  if (IsMode(GameMode::HitSixer)) {
    const SuperSixesModeManager& sixes = *SuperSixesModeManager::Instance();
    // The counter reads 0 when no challenge is current.
    const int id = sixes.currentChallenge ? sixes.currentChallenge->challengeID : 0;
    WriteText(this, "SuperSixesChallengeBG", fmt::format("CHALLENGE : {}/{}", id, sixes.superSixesChallenges.size()));
  } else if (const Challenge* challenge = CurrentChallenge(); challenge && gameCompleteType == ChallengeCompleted) {
    LightStars(Object(), ChallengeSaveSystem::Instance()->GetStarsAchievedByChallengeId(challenge->challengeID));
  }
}

// A lost final has the panel too, but no item in it.
void GameComplete::ShowOffer() {
  const bool isBat = gameCompleteType != TournamentComplete;
  // Reads what ShowPage has just switched on, so the offer has to come after the loop over the
  // elements. A lent bat is of use only if the player can go straight on to another match.
  const bool canPlayOn = IsChildShown(this, "Retry") || IsChildShown(this, "Next");
  WriteText(this, "ItemName", isBat ? "BASEBALL BAT" : "");
  WriteText(this, "ItemInfo", isBat ? "INCREASES THE POWER BY 20%." : "");
  ShowChild(this, "WatchAndEquip", isBat && canPlayOn && AdManager::Instance()->IsVideoAdAvailable());
  if (!isBat) return;
  // Sets the store's page in advance, for a player who leaves through "ToStore".
  GameManager::Instance()->whatToShowOnStoreScreen = "Bats";
  auto* picture = Find<ui::Image>("ItemImg");
  if (TexturePtr bat = Texture::Load("Store/BAT_6"); bat && picture) picture->texture = bat;
}

// ---- The buttons

void GameComplete::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  // Buttons are told apart by the names of their scene objects, so renaming an object in the scene
  // cuts its button off from the code here. A name without a branch does nothing more.
  const std::string& name = button.Object().name;
  if (name == "ClaimReward") {
    ClaimReward();
  } else if (name == "DoubleRewards") {
    AdManager::Instance()->ShowVideoAd(this, [this](bool isWatched) { DoubleRewardCoins(isWatched); });
  } else if (name == "WatchAndEquip") {
    AdManager::Instance()->ShowVideoAd(this, [this](bool isWatched) { LendBat(isWatched); });
  } else if (name == "Next") {
    Next();
  } else if (name == "Retry" || name == "ReMatch") {
    Retry();
  } else if (name == "Menu" || name == "ToStore") {
    // The store is reached by way of the main menu, so the wish to see it is noted before the
    // match is left.
    if (name == "ToStore") GameManager::Instance()->isRequiredToShowStoreScreen = true;
    GoToMainMenu();
  } else if (name == "HighScores") {
    OpenScreen(UIScreenID::ContestHighScores);
  } else if (name == "BtnShare") {
    OpenScreen(UIScreenID::PostScreenShot);
  } else if (name == "LeaderBoards") {
    if (OmbrelGames* games = OmbrelGames::Instance()) StartRoutine(games->ShowLeaderBoards());
  } else if (name == "ContestPoints" || name == "ContestPointsBackBtn") {
    ShowChild(this, "ContestPointsSummary", name == "ContestPoints");
  }
}

void GameComplete::ClaimReward() {
  // Taking the amount and setting it to 0 in one step means that a second press claims 0.
  // ShowFigures comes later, so that it shows the new total and no amount.
  StoreManager::Instance()->ClaimCoins(std::exchange(reward.toClaim, 0));
  ShowChild(this, "ClaimReward", false);
  for (std::string_view button : ButtonsAfterClaim(gameCompleteType)) ShowChild(this, button, true);
  ShowFigures();
  OfferStoryUpgrade();
}

void GameComplete::DoubleRewardCoins(bool isWatched) {
  // The button goes even if the video was broken off, so there is one try per page.
  ShowChild(this, "DoubleRewards", false);
  if (!isWatched) return;
  // Must come before the doubling. With 50 on offer the store gets another 50 and the offer
  // becomes 100, which matches the 50 stored earlier plus these. After a claim the amount is 0 and
  // both steps change nothing.
  StoreManager::Instance()->AddUnclaimedCoins(reward.toClaim);
  reward.toClaim *= 2;
  WriteText(this, "RewardTXT", std::to_string(reward.toClaim));
}

void GameComplete::LendBat(bool isWatched) {
  if (!isWatched) return;
  // The bat is equipped by its id alone; no purchase is recorded, so CanOfferBat can offer it
  // again after another match.
  StoreManager::Instance()->equippedBatId = kOfferedBatId;
  WriteText(this, "WatchAndEquip", "EQUIPPED");
  SetPressable(Find("WatchAndEquip"), false);
}

// The story, series, super sixes and plain challenges each start their own next match; every other
// type is handled as a tournament.
void GameComplete::Next() {
  switch (gameCompleteType) {
    case StoryModeChallengeCompleted:
      return StoryModeManager::Instance()->StartStoryMode(true);
    case SeriesModeChallengeCompleted:
      return SeriesModeManager::Instance()->StartSeriesMode(true);
    case SuperSixesChallengeCompleted:
      return SuperSixesModeManager::Instance()->StartSuperSixesMode();
    case ChallengeCompleted:
      return StartNextChallenge();
    default:
      return ContinueTournament();
  }
}

void GameComplete::Retry() {
  // A story or a series that was lost has not moved on, so its next challenge is this one again.
  if (gameCompleteType == StoryModeChallengeCompleted || gameCompleteType == SeriesModeChallengeCompleted)
    return Next();
  ResetModeForRestart();
  if (!IsMode(GameMode::HitSixer)) return RestartMatch();
  // Set before the mode starts, so that the start can tell a retry from a fresh challenge.
  GameManager::Instance()->hitSixerRetryClicked = true;
  SuperSixesModeManager::Instance()->StartSuperSixesMode();
}

void GameComplete::GoToMainMenu() {
  if (IsOnlineMatch()) AdManager::Instance()->ShowInterstitial();
  if (IsMode(GameMode::HitSixer)) ResetCurrentChallenge();
  // The result goes in before the match is left, for a player who skips Next and goes straight to
  // the menu.
  ReportTournamentResult();
  QuitToMainMenu();
}

}  // namespace taviq
