/*
 * Plays scripted matches through the HudTest fixture and checks what the match HUD shows, when it
 * stops time and what remains once its scene is gone. A test starts or loads a match first,
 * because HUD and the score display are singletons that exist with their scene. It then plays
 * balls or presses buttons by name, and reads back shown text, the open screen, the time scale and
 * the store or session counters. Waits stand between an action and its check wherever the game
 * needs time to react.
 */
#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "engine/ui/rect.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/list_item.h"
#include "hud/score/score_display.h"
#include "hud_fixture.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

class ReviveTest : public HudTest {
 protected:
  // Loses a wicket and returns once the revive window is open, so a caller can press its buttons
  // at once. A match must already be running.
  void BeBowled() {
    EndBall("W");
    DO(Until([] { return HUD::Instance()->IsReviveActive(); }));
  }
};

TEST_F(HudTest, TheStripFollowsTheInnings) {
  Start(GameMode::Exibition, 20, true);
  // Four, a wide and a single make 6 runs, but the wide is no legal ball, so the over count reads
  // 0.2. One batsman has 4 + 1 = 5, and the single hands the strike, marked by the star, to the
  // partner on 0.
  Play("4 Wd 1");
  for (const char* text : {"IND", "6-0", "Overs:: 0.2 / 20.0", "*    0", "    5", "  (B)  ", "1Wd"}) EXPECT_SHOWN(text);
  // Four dot balls bring the two legal ones to six. The over is complete, and the wide must leave
  // the strip with it.
  Play("0 0 0 0");
  EXPECT_SHOWN("Overs:: 1");
  EXPECT_FALSE(game.Shows("1Wd"));

  // A nation number without a usual entry must not keep the score from being refreshed. The slash
  // is shown as a hyphen.
  HUD::Instance()->UpdateScoreInfo(static_cast<Nation>(999), "7/0");
  EXPECT_SHOWN("7-0");
}

TEST_F(ReviveTest, AReviveTakesTheWicketBackAndDecliningShowsTheCard) {
  Start(GameMode::Exibition, 5, true);
  BeBowled();
  // Time stands still while the window is open, so the match can't run on before the player
  // answers.
  EXPECT_EQ(time::Scale(), 0);
  // Three revives are in stock and one costs 200 coins. The explanation belongs to the first
  // window and is gone at the second wicket below.
  for (const char* text : {"3", "200", "A revive cancels"}) EXPECT_SHOWN(text);
  DO(Press("UseRevive"));
  Settle();
  EXPECT_EQ(Store().GetRevivesCount(), 2);
  EXPECT_EQ(Sessions().GetScoreInfo(), "0/0");

  BeBowled();
  EXPECT_FALSE(game.Shows("A revive cancels"));
  DO(Press("cancelRevive"));
  // Both wicket balls count as faced: a revive takes back the wicket, not the ball.
  DO(UntilText("BALLS FACED 2"));
  EXPECT_EQ(Sessions().GetScoreInfo(), "0/1");
  EXPECT_EQ(heard.balls, 2);
}

TEST_F(ReviveTest, ABatsmanWhoNeverPlaysAShotSeesThatHeIsBowled) {
  Start(GameMode::Exibition, 20, true);
  // Plays no shot and clears whatever holds up the game, until the batsman is bowled or 600 short
  // waits have passed.
  for (int second = 0; second < 600 && !game.Until([&] { return game.Shows("Bowled"); }, 1); ++second) {
    if (game.Shows("Tap To Continue")) game.Tap({0.5f, 0.5f});
    for (const char* button : {"BowlerNext", "BatsmanNext", "cancelRevive"}) {
      if (game.CanPress(button)) game.Press(button);
    }
  }
  // The loop also ends when its rounds run out, so the outcome has to be checked again here.
  ASSERT_TRUE(game.Shows("Bowled"));
  DO(Until([] { return HUD::Instance()->IsReviveActive(); }));
}

TEST_F(ReviveTest, CoinsReviveOnlyWhenThereAreEnoughAndTheWindowIsNeverPausedOver) {
  // 399 pays for one revive at 200 and leaves 199, one coin short of a second.
  SetCoins(399);
  Start(GameMode::Exibition, 5, true);
  BeBowled();
  DO(Press("ReviveByCoins"));
  Settle();
  EXPECT_EQ(Store().GetCoins(), 199);

  BeBowled();
  EXPECT_FALSE(Offers("ReviveByCoins"));
  // Pausing and resuming the engine would be a chance for the pause menu to open over the window;
  // the HUD has to stay the current screen.
  game.GetEngine().SetPaused(true);
  game.GetEngine().SetPaused(false);
  EXPECT_EQ(game.Screen(), UIScreenID::HUD);
  // The back key counts as declining, so this second wicket stands while the first was revived:
  // 0/1.
  game.Back();
  Settle();
  EXPECT_EQ(Sessions().GetScoreInfo(), "0/1");
}

TEST_F(HudTest, TheLoftMeterIsExplainedOnceAndNothingPausesOverThat) {
  Game().isTestModePro = true;
  Start(GameMode::TestMatch, 5, true);
  DO(UntilScreen(UIScreenID::HUD));
  HUD::Instance()->EnableBattingUI(true);
  EXPECT_EQ(time::Scale(), 0);
  // Back must neither open the pause menu nor dismiss the explanation, whose own button is pressed
  // next.
  game.Back();
  EXPECT_EQ(game.Screen(), UIScreenID::HUD);
  DO(Press("LoftMeterDescOK"));

  // The second call finds the meter already explained, so time keeps running and the shot type
  // stands at grounded.
  HUD::Instance()->EnableBattingUI(true);
  EXPECT_EQ(time::Scale(), 1);
  EXPECT_EQ(GameMechanics::Instance()->selectedShotType, ShotType::GROUNDED);
}

TEST_F(HudTest, ASelectionScreenWaitsUntilItsPlacesAreFilled) {
  Start(GameMode::Exibition, 5, true);

  for (auto [screen, next] :
       {std::pair{UIScreenID::ScoreCard, "BatsmanNext"}, {UIScreenID::BowlerSelection, "BowlerNext"}}) {
    UIScreenManager::Instance()->GoToScreen(screen);
    DO(UntilScreen(screen));
    UIScreen& page = ScreenOf<UIScreen>(screen);
    ListItem& list = *page.Object().Get<ListItem>();
    // Empties both places, which leaves the selection incomplete when the button is clicked.
    list.SetSelectedItems({ListItem::kEmpty, ListItem::kEmpty});
    const int rows = list.parentPanel->ChildCount();
    // Hands the click straight to the page, so the outcome rests on its handler and not on whether
    // the button can be pressed.
    page.OnClick(*page.GetButton(next));
    game.Wait(0.5f);
    EXPECT_EQ(game.Screen(), screen);
    EXPECT_EQ(list.parentPanel->ChildCount(), rows);
    // Without this, two empty lists would also pass the comparison above.
    EXPECT_GT(rows, 0);
  }
}

TEST_F(HudTest, TappingAnotherBowlerAlwaysPicksHim) {
  // Loads without starting, since the toss result passed next is what leads to the bowler
  // selection.
  Load(GameMode::Exibition, 5);
  Match().OnTossSelected(false, true);
  DO(UntilScreen(UIScreenID::BowlerSelection));

  // With nobody chosen, the list has to stay for the choice to be made.
  UIScreen& screen = *UIScreenManager::Instance()->GetCurrentScreen();
  screen.Object().Get<ListItem>()->SetSelectedItems({ListItem::kEmpty});
  screen.OnClick(*screen.GetButton("BowlerNext"));
  EXPECT_EQ(game.Screen(), UIScreenID::BowlerSelection);

  const std::vector<int> bowlers = Sessions().GetAvailablePlayers(SessionType::Bowling);
  // Each tap replaces the choice before it, so the third bowler is the one in use afterwards. The
  // list must hold at least three.
  for (int i = 0; i < 3; ++i) DO(Press(std::to_string(bowlers[i])));
  DO(Press("BowlerNext"));
  EXPECT_EQ(Sessions().ActiveBowlerID(), bowlers[2]);
}

TEST_F(HudTest, ATournamentCannotBeRestartedAndTheBackKeyLeavesThePauseMenuStepByStep) {
  WorldCup::Instance()->StartTournament(Nation::India, 2);
  Start(GameMode::Tournament, 2, true);
  DO(Press("Pause"));
  DO(UntilScreen(UIScreenID::PauseMenu));
  EXPECT_EQ(time::Scale(), 0);
  EXPECT_FALSE(Offers("Pause_Restart"));
  DO(Press("Quit"));
  EXPECT_SHOWN("YOU WILL LOSE THE TOURNAMENT!!! DO YOU WANT TO CONTINUE?");
  // The first back closes the quit question and uncovers the pause menu; the second leaves the
  // menu and lets time run again.
  game.Back();
  EXPECT_TRUE(Offers("Resume"));
  game.Back();
  DO(UntilScreen(UIScreenID::HUD));
  EXPECT_EQ(time::Scale(), 1);
}

TEST_F(HudTest, OnlyTheTutorialButtonForgetsTheTutorialAndEveryResumeRestartsTheSounds) {
  Start(GameMode::Exibition, 2, false);
  AudioSource& ticking = *AudioManager::Instance()->timerSlowAudioSource;
  // Starts the ticking by hand, so there is a sound to halt without waiting for the game to need
  // it.
  ticking.clip = GameMechanics::Instance()->audioFiles[ToInt(AudioStates::Timer_Slow)];
  ticking.loop = true;
  ticking.Play();
  ASSERT_TRUE(ticking.IsPlaying());

  DO(Press("Pause"));
  DO(Press("Controls"));
  DO(Press("RightHanded"));
  DO(Press("CloseButton"));
  EXPECT_EQ(Game().gameSettings.BattingHUD(), BattingHUDArrangement::RightHanded);
  EXPECT_TRUE(SaveManager::HasKey("TutorialStatus"));
  // Closing the controls leads back to the pause menu and not into play, so the sound is still
  // halted and the tutorial key is untouched.
  EXPECT_FALSE(ticking.IsPlaying());
  game.Back();
  EXPECT_TRUE(ticking.IsPlaying());

  // The tutorial button leaves the pause by another way: it removes the key and must restart the
  // sound as well.
  DO(Press("Pause"));
  DO(Press("Tutorial"));
  EXPECT_FALSE(SaveManager::HasKey("TutorialStatus"));
  EXPECT_TRUE(ticking.IsPlaying());
}

TEST_F(HudTest, ThePauseMenuChangesTheControlsForGoodAndCannotStopTheComputerPlaying) {
  Start(GameMode::Exibition, 2, true);
  for (const char* button : {"Pause", "Debug_Settings", "Tap"}) DO(Press(button));
  // The match demands exactly these three controls, so an extra switch on this page would fail the
  // test.
  EXPECT_THAT(game.Dump().controls, testing::UnorderedElementsAre("Swipe", "Tap", "SettingsBack"));
  // Restarting after the change shows that both settings outlast the match they were made in. The
  // new match needs its own toss.
  for (const char* button : {"SettingsBack", "Controls", "RightHanded", "CloseButton", "Pause_Restart", "Ok"}) {
    DO(Press(button));
  }
  AwaitStadium();
  Match().OnTossSelected(true, true);
  Settle();
  game.Step();
  EXPECT_EQ(Game().BattingControlType(), BattingControlsType::Tap);
  // A pivot with x = 1 puts the batting controls at the right edge, as the right-handed layout
  // asks.
  EXPECT_EQ(HUD::Instance()->HudController()->CompleteSetup()->Pivot(), Vec2(1, 0));
}

TEST_F(HudTest, TheCardOfABatsmanWithoutAnInningsStaysAsItWas) {
  Start(GameMode::Exibition, 2, true);
  // No batsman has the number -7, so there is no innings to fill the card from and it must not
  // show figures.
  GameMechanics::Instance()->ballData->SetWicketsInfo(WicketType::Bowled, -7, -1);
  HUD::Instance()->EnableBatsmenOutStats(true);
  game.Wait(0.5f);
  EXPECT_FALSE(game.Shows("BALLS FACED"));
}

TEST_F(HudTest, NothingOfTheHudOutlivesItsScene) {
  Start(GameMode::Exibition, 2, true);
  for (const char* button : {"Pause", "Quit", "Yes"}) DO(Press(button));
  DO(Until([] { return Game().GetCurrentScene() == Scenes::MainMenu; }));
  EXPECT_EQ(HUD::Instance(), nullptr);
  EXPECT_EQ(ScoreDisplay::Instance(), nullptr);
  EXPECT_EQ(time::Scale(), 1);
  // Changes a setting the HUD reacted to while it lived. Anything of it still listening would be
  // called now; there is no expectation, as running through is the test.
  Game().gameSettings.SetBattingHUD(BattingHUDArrangement::LeftHanded);
  game.Wait(0.2f);
}

}  // namespace
}  // namespace taviq
