/*
 * Checks the panels that the timer, dominator and story modes add to the HUD, from their start to
 * the reward. The fixture loads a mode, passes its briefing and, where a test needs exact runs,
 * queues finished balls as events instead of bowling them. The panels answer those events and
 * their own clocks, and the tests compare the shown text with the mode managers, the store and the
 * saved values. A mode's settings are written before it starts, because the start reads them.
 */
#include "delivery/game_mechanics.h"
#include "drive/autoplay.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_consts.h"
#include "framework/ui/children.h"
#include "hud/modes/bot_score_card.h"
#include "hud/modes/dominator_mode_hud.h"
#include "hud/modes/timer_mode_hud.h"
#include "hud/screens/comic_panel_screen.h"
#include "hud_fixture.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

class ModePanelTest : public HudTest {
 protected:
  /// Passes the mode's briefing, which is not the HUD's.
  void SkipBriefing() {
    Match().ShowNextInGameScreen();
    DO(UntilScreen(UIScreenID::HUD));
  }

  // Starts a two-over challenge that asks for two sixes; -1 leaves fours out, so the panel shows
  // 00/02 and no fours counter. The goals are set before the mode starts, and the challenge itself
  // starts once the briefing is passed.
  void StartDominator() {
    DominatorModeManager& mode = *DominatorModeManager::Instance();
    // Points at the manager's own entry, so the edits below change the challenge that is played.
    challenge = &mode.dominatorChallengeList.front();
    challenge->primaryConditions.oversLimit = 2;
    challenge->primaryConditions.sixes = 2;
    challenge->primaryConditions.fours = -1;
    Game().gameMode = GameMode::Dominator;
    mode.StartDominatorMode(challenge);
    AwaitStadium();
    SkipBriefing();
    challenge->StartChallenge();
    Match().StartCoutnDown(0);
  }

  // Reports a ball with the given runs and wicket to the event listeners without bowling it.
  // Bowler and batsman come from the running session, so a match must be under way.
  void Announce(int runs, WicketType wicket = WicketType::None) {
    BallCompleted event;
    event.ballData.SetBallData(Sessions().ActiveBowlerID(), BallType::Valid, false);
    event.ballData.SetBattingData(Sessions().ActiveBatsmanID());
    event.ballData.SetScoreInfo(runs, 0, ByesType::None);
    event.ballData.SetWicketsInfo(wicket, Sessions().ActiveBatsmanID(), -1);
    // The event is queued and not delivered on the spot, so the short wait lets listeners handle
    // it before the caller checks.
    events::Queue(event);
    game.Wait(0.1f);
  }

  // Null until StartDominator has run; the mode manager owns the challenge.
  Challenge* challenge = nullptr;
};

TEST_F(ModePanelTest, TheTimerModeRunsFromTheCountdownToItsCoins) {
  const int coins = Store().GetCoins();
  Game().timerModeCurrentTimeLimit = 11;
  Load(GameMode::TimerMode, 5);
  SkipBriefing();
  Match().StartCoutnDown(3);
  const HUD* hud = HUD::Instance();
  const auto* count = ChildWith<ui::Text>(hud->TimerHUD(), "CountDownTimer");
  // Reads the countdown's own label, since a lone digit could be found elsewhere on the screen.
  // Each step has to appear in order.
  for (const char* text : {"3", "2", "1", "GO!"}) DO(Until([&] { return count->GetText() == text; }, 2));

  Announce(6);
  // The six brings 2 coins. The total paid at the end is 3, so everything after it adds just one
  // more.
  EXPECT_EQ(Match().timerModeCoinsEarned, 2);
  hud->TimerHUD()->SetPowerupActivated(true);
  Announce(4);
  EXPECT_SHOWN("4x2");
  Announce(0, WicketType::Bowled);
  EXPECT_EQ(hud->GetTimerModeScore(), 10);
  EXPECT_SHOWN("YOU");

  const auto* clock = ChildWith<ui::Text>(hud->TimerHUD(), "TimerTxt");
  // The wait stops at the first look that finds the clock red, so the text read next is the moment
  // of the change: 09, with its leading zero.
  DO(Until([&] { return clock->color == colors::kRed; }));
  EXPECT_EQ(clock->GetText(), "09");
  DO(UntilText("TIME UP!"));
  // Keeps the score from the HUD to compare it with the result screen that replaces it.
  const int score = hud->GetTimerModeScore();
  EXPECT_EQ(SaveManager::GetInt(Prefs::kTimerModeBestScore), hud->TimerHUD()->Best());

  DO(UntilScreen(UIScreenID::GameOver));
  EXPECT_SHOWN("Current Score : " + std::to_string(score));
  EXPECT_EQ(Store().GetCoins(), coins + 3);
  EXPECT_SHOWN(std::to_string(coins + 3));
}

TEST_F(ModePanelTest, AWholeTimerInningsIsRankedStoredAndPaid) {
  const int coins = Store().GetCoins();
  Load(GameMode::TimerMode, 5);
  Autoplay player(game, Skill::expert);
  // Plays real balls to the end of the clock, unlike the announced ones above, so ranking, saving
  // and payment are tested together.
  ASSERT_TRUE(player.PlayUntil([&] { return game.Shows("TIME UP!"); })) << game.Failure();
  const std::vector<BotScoreCardItem*> rows =
      HUD::Instance()->TimerHUD()->Object().GetAllInChildren<BotScoreCardItem>();
  EXPECT_EQ(rows.size(), 5);
  // Five rows are ranked, and the player must appear among them once, neither missing nor doubled.
  EXPECT_EQ(std::ranges::count(rows, "YOU", &BotScoreCardItem::shownName), 1);

  DO(UntilScreen(UIScreenID::GameOver));
  const int score = GameMechanics::Instance()->tScore;
  EXPECT_GT(score, 0);
  EXPECT_EQ(SaveManager::GetInt("T@B@S"), score);
  EXPECT_SHOWN("Current Score : " + std::to_string(score));
  EXPECT_GT(Store().GetCoins(), coins);
}

TEST_F(ModePanelTest, TheClockRunsOutWithoutItsTicksOrCounters) {
  StartDominator();
  HUD& hud = *HUD::Instance();
  // Takes away the sound source and the sixes counter in the middle of play. The step lets the
  // removal happen before a six arrives that would update the counter, and the clock must still
  // reach the revive offer.
  AudioManager::Instance()->timerFastAudioSource = nullptr;
  Child(hud.DominatorHUD(), "SixesCount")->Destroy();
  game.Step();
  Announce(6);
  DO(Until([&] { return hud.IsDominatorReviveActive(); }));
}

TEST_F(ModePanelTest, TheDominatorOfferStaysUntilItIsAnswered) {
  // Exactly the price of one revive, so the balance is 0 after paying.
  SetCoins(200);
  StartDominator();
  EXPECT_SHOWN("00/02");
  EXPECT_FALSE(game.Shows("FOURS"));
  HUD& hud = *HUD::Instance();
  DO(Until([&] { return hud.IsDominatorReviveActive(); }));

  // Neither choosing the video nor pressing back may close the offer or leave the HUD.
  hud.OnClick(*hud.GetButton("DominatorReviveByVideo"));
  game.Back();
  EXPECT_TRUE(hud.IsDominatorReviveActive());
  EXPECT_EQ(game.Screen(), UIScreenID::HUD);
  DO(Press("DominatorReviveByCoins"));
  EXPECT_EQ(Store().GetCoins(), 0);

  // The revived challenge runs out of time again and brings the offer back; declining it this time
  // loses the challenge.
  DO(Until([&] { return hud.IsDominatorReviveActive(); }));
  DO(Press("DominatorcancelRevive"));
  DO(UntilText("Dominator Challenge Lost"));
}

TEST_F(ModePanelTest, ARewardThatIsNoNumberPaysNothing) {
  const int coins = Store().GetCoins();
  StartDominator();
  // The text can't be read as a number and has to count as 0 coins, without stopping the result
  // from being shown.
  challenge->rewardItem = "a bat";
  challenge->StopChallenge(ChallengeStatus::Completed);
  DO(UntilText("Congratulation you have rewarded with 0 coins"));
  EXPECT_EQ(Store().GetCoins(), coins);
}

TEST_F(ModePanelTest, TheComicMovesOnOnceAndAWonChapterAdvancesTheStory) {
  StoryModeManager& story = *StoryModeManager::Instance();
  Game().gameMode = GameMode::Story;
  story.StartStoryMode(false);
  AwaitStadium();
  DO(UntilScreen(UIScreenID::StoryComicPanel));
  game.Tap({0.5f, 0.5f});
  // Asks for the next screen again right after the tap. The second request must do nothing, or the
  // match would move past the briefing.
  ScreenOf<ComicPanelScreen>(UIScreenID::StoryComicPanel).ShowNextScreen();
  EXPECT_EQ(Match().CurrentState(), State::IGS_UI) << "the briefing was skipped";

  Match().OnTossSelected(true, true);
  Settle();
  story.currentStoryChallenge->StartChallenge();
  // The same button opens and closes the objectives, and time stands still while they are open.
  DO(Press("Objectives"));
  EXPECT_SHOWN(story.currentStoryChallenge->GetStoryGameplay());
  EXPECT_EQ(time::Scale(), 0);
  DO(Press("Objectives"));

  // Two sixes meet the chapter's goal, and the win moves the story index to 1.
  Play("6 6");
  DO(UntilText("YOU HAVE WON THE STORY MODE CHALLENGE!"));
  EXPECT_SHOWN("50 Claim");
  EXPECT_EQ(story.StoryModeCurrentIndex(), 1);
}

TEST_F(ModePanelTest, TheTenthChapterOutlivesABadComicAddressAndStillPaysFifty) {
  StoryModeManager& story = *StoryModeManager::Instance();
  // The index counts from 0, so 9 is the tenth chapter.
  story.SetStoryModeCurrentIndex(9);
  Game().gameMode = GameMode::Story;
  // Claims that the comics are downloaded but stores an address that leads to none. Both must be
  // in place before the story starts, and the comic screen must open all the same.
  Game().isStoryComicsDownloaded = true;
  SaveManager::SetString(Prefs::kStoryComicsBundle, "no_version_");
  story.StartStoryMode(false);
  AwaitStadium();
  DO(UntilScreen(UIScreenID::StoryComicPanel));
  // Back asks whether to leave; answering no returns to the same comic page.
  game.Back();
  DO(Press("ExitNo"));
  EXPECT_EQ(game.Screen(), UIScreenID::StoryComicPanel);
  game.Tap({0.5f, 0.5f});
  DO(Press("Next"));
  Settle();
  // Even without a reward type, the chapter has to offer its 50 coins.
  story.currentStoryChallenge->rewardType.clear();
  story.currentStoryChallenge->StopChallenge(ChallengeStatus::Completed);
  Play("0");
  DO(UntilText("50 Claim"));
}

}  // namespace
}  // namespace taviq
