/*
 * Plays the wicket-keeping mini-game end to end: a driver steps the real scenes frame by frame,
 * presses buttons by name and waits on conditions, while the checks read the launcher, the HUD,
 * the saved keys and the texts on screen. Each test loads the keeper scene from the menu or
 * through the story or series manager, lets the countdown finish, and then either leaves the balls
 * alone, presses a chosen take, or hands over to the autoplay. State lives in singletons and saved
 * keys, so the lesson key and the mode have to be set before the scene loads.
 */
#include <gtest/gtest.h>

#include "data/save_manager.h"
#include "drive/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "minigames/keeper_hud.h"
#include "minigames/keeper_launcher.h"
#include "minigames/keeper_mechanics.h"
#include "minigames/keeper_rules.h"
#include "minigames/mini_game_ui.h"
#include "modes/challenges/challenge.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

using UIState = MiniGameUI::UIState;
using keeping::KeeperState;

GameOptions AtTheMenu() {
  GameOptions options;
  options.offline = true;
  options.firstScene = SceneNames::kMainMenu;
  return options;
}

// Starts the game at the main menu and holds the shared waits. The accessors dereference
// singletons without a check, so they may be used only once the keeper scene is up, which is what
// AwaitGame establishes.
class KeeperGameTest : public testing::Test {
 protected:
  // The short wait runs after every member is initialised, so an error logged while the menu
  // settles already counts against the test.
  KeeperGameTest() : game(AtTheMenu()) { game.Wait(0.1f); }
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  static GameManager& Game() { return *GameManager::Instance(); }
  static Launcher& Keeper() { return *Launcher::Instance(); }
  static UIState Screen() { return MiniGameUI::Instance()->CurrentState(); }
  // The scene's name alone is not enough: the launcher must exist too, because Keeper()
  // dereferences it as soon as the wait ends.
  static bool IsKeeperScene() { return scenes::Current() == SceneNames::kKeepingMode && Launcher::Instance(); }

  /// As the menu's button loads it; the lesson is behind him unless `hasLesson`.
  void Load(GameMode mode = GameMode::WicketKeeping, bool hasLesson = false) {
    // Zero means the lesson is still to come and one that it is done. It is written before the
    // level loads, so the new scene finds it in place.
    SaveManager::SetInt(keeping::kTutorialDoneKey, hasLesson ? 0 : 1);
    Game().gameMode = mode;
    Game().LoadLevel(Scenes::KeeperMode);
    AwaitGame();
  }
  void AwaitGame() {
    ASSERT_TRUE(game.Until(IsKeeperScene)) << game.Failure();
    // When the HUD is the current state, its screen object must be active as well, since HUD()
    // takes its component from that object. Any other state, such as the comic panel of a
    // challenge, ends the wait at once.
    ASSERT_TRUE(game.Until([] { return Screen() != UIState::HUD || MiniGameUI::Instance()->screens[0]->IsActive(); }));
  }
  /// Until the countdown has sent the first ball.
  void AwaitPlay() {
    ASSERT_TRUE(game.Until([] { return Screen() == UIState::HUD && !HUD().IsCountingDown(); })) << game.Failure();
  }
  static KeeperHUD& HUD() { return *MiniGameUI::Instance()->screens[0]->Get<KeeperHUD>(); }
  /// Lets the balls come and go without a press, however long the rounds.
  void Unhurried() {
    // The running clock is set along with the round's length, so the round already under way is
    // stretched too. Ten thousand seconds is far longer than any wait in these tests, so no
    // knock-out cuts a test short.
    Keeper().roundTime = 1e4f;
    Keeper().SetTimeSpent(1e4f);
  }

  Driver game;
  // Declared after the driver, so errors logged while the driver is constructed are already in
  // this count and do not fail the test.
  int errorsBefore = log::Count(log::Level::Error);
};

TEST_F(KeeperGameTest, EveryBallReachesTheKeeperAsItsFakeDidAtEveryPace) {
  Load();
  AwaitPlay();
  Unhurried();
  // Taken after loading, so that only warnings from the measured flights count.
  const int warningsBefore = log::Count(log::Level::Warn);
  struct Pace {
    float seconds;
    float shortest, longest;  ///< Of the whole flight.
  };
  for (const Pace pace : {Pace{0.5f, 1.05f, 1.4f}, Pace{0.35f, 0.6f, 1.05f}}) {
    SCOPED_TRACE(pace.seconds);
    Keeper().time = pace.seconds;
    // From the first ball aimed at this pace.
    ASSERT_TRUE(game.Until([] { return !Keeper().IsFakeBallInFlight(); }));
    // Together with the wait before it, this finds the start of a fresh fake flight. A ball that
    // was already out when the pace changed is never measured.
    ASSERT_TRUE(game.Until([] { return Keeper().IsFakeBallInFlight(); }));
    bool wasFake = Keeper().IsFakeBallInFlight();
    float launchedAt = 0;
    int flights = 0;
    // Stops after twelve flights or sixty seconds of game time, whichever comes first. The frame
    // is stepped in the loop header, so each pass compares one frame with the one before it.
    for (const float start = time::Now(); flights < 12 && time::Now() - start < 60; game.Step()) {
      const bool isFake = Keeper().IsFakeBallInFlight();
      // The change from fake to real marks the launch, and the change back to the next fake marks
      // the arrival. The time between the two is the measured flight.
      if (wasFake && !isFake) launchedAt = time::Now();
      if (!wasFake && isFake && launchedAt > 0) {
        // The real ball arrives when the fake one's clock says it will, to the frame.
        const float flight = Keeper().FlightSeconds();
        // The tolerance is 0.05 s, one and a half frames at 30 frames a second: a flight of 1.20 s
        // may measure from 1.15 to 1.25 s.
        EXPECT_NEAR(time::Now() - launchedAt, flight, 1.5f / 30);
        // A press counts as early while more than half the flight remains, so half a flight must
        // be longer than the grab itself. With a grab of about 0.244 s, the whole flight has to
        // exceed about 0.489 s.
        EXPECT_GT(flight, 2 * keeping::GrabSeconds()) << "a ball that cannot be caught";
        EXPECT_GE(flight, pace.shortest);
        EXPECT_LE(flight, pace.longest);
        ++flights;
      }
      wasFake = isFake;
    }
    // Fails if the sixty seconds ran out first, which would otherwise leave the checks above with
    // too few balls, or none.
    EXPECT_EQ(flights, 12);
  }
  EXPECT_EQ(log::Count(log::Level::Warn), warningsBefore) << "a ball never reached the keeper";
}

TEST_F(KeeperGameTest, TheLessonFreezesThreeBallsForTheirButtonsAndCountsNone) {
  Load(GameMode::WicketKeeping, true);
  // The quickest machine: a prompted press must still never be early.
  Keeper().time = 0.35f;
  // The middle, the left and the right take, in the order in which the lesson asks for them.
  for (const char* button : {"5", "2", "7"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(game.Until([] { return time::Scale() == 0; })) << game.Failure();
    EXPECT_TRUE(game.CanPress(button));
    // Any button other than the prompted one will do here: "2" while "5" is asked for, and "5" for
    // the other two. The string_view makes this a comparison of text and not of pointers.
    EXPECT_FALSE(game.CanPress(button == std::string_view("5") ? "2" : "5")) << "the veil covers the rest";
    EXPECT_FALSE(game.CanPress("Pause"));
    // Checked at every freeze, so the lesson is not marked as done before its third press.
    EXPECT_EQ(SaveManager::GetInt(keeping::kTutorialDoneKey), 0);
    EXPECT_FLOAT_EQ(Keeper().TimeSpent(), Keeper().roundTime) << "the round's clock stands";
    ASSERT_TRUE(game.Press(button)) << game.Failure();
    if (button == std::string_view("5")) {
      // A second press of the same ball is judged as any other, and answers no prompt of the next step.
      ASSERT_TRUE(game.Press(button)) << game.Failure();
      EXPECT_TRUE(game.Shows("EARLY"));
      // This ball has been judged early, so no "GOOD" is awaited for it and the loop goes on to
      // the next freeze.
      continue;
    }
    ASSERT_TRUE(game.UntilText("GOOD", 3)) << game.Failure();
  }
  EXPECT_TRUE(game.Shows("Well Done.  Lets Get Real"));
  EXPECT_EQ(SaveManager::GetInt(keeping::kTutorialDoneKey), 1);
  ASSERT_TRUE(game.Until([] { return Keeper().IsFakeBallInFlight(); }));
  EXPECT_EQ(Keeper().GetBallCounts(), 0) << "the third ball ends after the lesson, and does not count either";
  game.Wait(2.1f);
  EXPECT_FALSE(game.Shows("Well Done"));
}

TEST_F(KeeperGameTest, PressesAreJudgedAtTheGrabTime) {
  Load();
  AwaitPlay();
  Unhurried();
  const auto awaitRealFlight = [&] {
    // Both conditions are needed: a real ball that has already been judged can still be out before
    // the next fake one starts, and it would take no new verdict.
    EXPECT_TRUE(game.Until([] { return !Keeper().IsFakeBallInFlight() && !Keeper().IsJudged(); }));
  };
  // No press: a miss.
  awaitRealFlight();
  ASSERT_TRUE(game.UntilText("MISS", 3));
  // The verdict text and the ball count are awaited separately, so the test does not depend on
  // both changing in the same frame.
  EXPECT_TRUE(game.Until([] { return Keeper().GetBallCounts() == 1; }));
  // The right take, but early: the keeper goes at once, and it is a miss.
  awaitRealFlight();
  // The valid take is read as soon as the real ball is out. Nearly the whole flight is then left,
  // which is more than half, so even the right button is early.
  const std::string take = std::to_string(keeping::ButtonOf(Keeper().ValidAction()));
  ASSERT_TRUE(game.Press(take));
  EXPECT_TRUE(game.Shows("EARLY"));
  ASSERT_TRUE(game.UntilText("MISS", 3));
  EXPECT_TRUE(game.Until([] { return Keeper().GetBallCounts() == 2; }));
  EXPECT_EQ(Keeper().GetScore(), 0);
  // The right take in time.
  Autoplay expert(game, Skill::expert);
  ASSERT_TRUE(expert.Play(1)) << game.Failure();
  EXPECT_EQ(Keeper().GetScore(), 1);
}

TEST_F(KeeperGameTest, ABallThatMissesTheKeeperLetsTheNextOneGoUncounted) {
  Load();
  AwaitPlay();
  Unhurried();
  // Switching this volume off lets the ball pass without being registered, which stands in for a
  // ball that misses the keeper.
  SceneObject& volume = *scenes::Find("KeeperTrigger");
  volume.SetActive(false);
  game.Wait(3);
  EXPECT_TRUE(Keeper().IsFakeBallInFlight()) << "the lost ball is still out";
  // The clock running down below half a second shows that the next fake ball is really flying, and
  // not merely that the flag is set.
  ASSERT_TRUE(game.Until([] { return Keeper().SecondsLeft() < 0.5f; }, 3)) << "a new fake flight began";
  volume.SetActive(true);
  // The count reaches one only with a later ball, because the lost one was never counted.
  ASSERT_TRUE(game.Until([] { return Keeper().GetBallCounts() == 1; }, 10)) << game.Failure();
}

TEST_F(KeeperGameTest, AStaleModeFromTheMenusPlaysTheFreeGame) {
  StoryModeManager& story = *StoryModeManager::Instance();
  story.SetStoryModeCurrentIndex(0);
  story.StartStoryMode(false);
  // The test proves something only if the leftover challenge is of another type, so this is
  // checked before going on.
  ASSERT_NE(story.currentStoryChallenge->challengeType, ChallengeType::Keeping);
  // As the opening screen's button does: the scene alone, and the mode left as it was.
  game.Wait(0.1f);
  SaveManager::SetInt(keeping::kTutorialDoneKey, 1);
  // Load() is not used here because it would set the game mode and so wipe out the stale one under
  // test.
  Game().LoadLevel(Scenes::KeeperMode);
  AwaitGame();
  AwaitPlay();
  EXPECT_FALSE(Keeper().IsChallenge());
  Autoplay expert(game, Skill::expert);
  ASSERT_TRUE(expert.Play(1)) << game.Failure();
  EXPECT_NE(Screen(), UIState::GAME_OVER) << "not won at the first ball";
  EXPECT_EQ(story.StoryModeCurrentIndex(), 0);
}

TEST_F(KeeperGameTest, AKeepingChapterOfTheCareerIsWonByItsCatchesAndMovesTheCareerOn) {
  StoryModeManager& story = *StoryModeManager::Instance();
  const auto chapter = std::ranges::find(story.storyModeChallenges, ChallengeType::Keeping, &Challenge::challengeType);
  ASSERT_NE(chapter, story.storyModeChallenges.end());
  // The position in the list doubles as the career index, so it serves both to start the chapter
  // and to check that the career moved on by one.
  const int index = static_cast<int>(chapter - story.storyModeChallenges.begin());
  SaveManager::SetInt(keeping::kTutorialDoneKey, 1);
  story.SetStoryModeCurrentIndex(index);
  story.StartStoryMode(false);
  AwaitGame();
  // A challenge opens on its briefing and not on the HUD, so AwaitPlay would not fit here; the
  // autoplay takes over from this screen.
  ASSERT_TRUE(game.Until([] { return Screen() == UIState::COMICPANEL; })) << game.Failure();
  Autoplay expert(game, Skill::expert);
  ASSERT_TRUE(expert.Play()) << game.Failure();
  EXPECT_EQ(Keeper().GetScore(), chapter->primaryConditions.keeperCatches);
  // Equal counts also show that the chapter ends with the catch that meets the target, with no
  // further ball bowled.
  EXPECT_EQ(Keeper().GetBallCounts(), chapter->primaryConditions.keeperCatches) << "every ball a catch";
  EXPECT_EQ(Autoplay::Result(), "won");
  EXPECT_EQ(story.StoryModeCurrentIndex(), index + 1);
  EXPECT_EQ(SaveManager::GetInt(keeping::kBestScoreKey), 0) << "a chapter sets no best";
  ASSERT_TRUE(game.UntilText("YOU HAVE WON THE STORY MODE CHALLENGE!")) << game.Failure();
  EXPECT_FALSE(game.CanPress("Retry"));
  ASSERT_TRUE(game.Press("Next")) << game.Failure();
  EXPECT_TRUE(game.Until([] { return scenes::Current() != SceneNames::kKeepingMode; }));
}

TEST_F(KeeperGameTest, ASeriesKeepingMatchEndsByItsRuleAndMovesTheSeriesOnOnlyWhenWon) {
  struct Case {
    bool presses;
    const char* title;
    int index;  ///< The series' position afterwards.
  };
  // The lost match comes first and must leave the series at position 0. The won one then moves it
  // from 0 to 1.
  for (const Case c : {Case{false, "YOU HAVE LOST THE SERIES MODE CHALLENGE!", 0},
                       Case{true, "YOU HAVE WON A SERIES MODE CHALLENGE!", 1}}) {
    SCOPED_TRACE(c.title);
    SeriesModeManager& series = *SeriesModeManager::Instance();
    Challenge keeping(ChallengeKind::Series);
    keeping.challengeType = ChallengeType::Keeping;
    keeping.primaryConditions.keeperCatches = 2;
    // One over is six balls, which is where the 6 in the briefing and in the count of the lost
    // match comes from.
    keeping.primaryConditions.oversLimit = 1;
    keeping.storyGameplay = "Take 2 catches from 6 balls.";
    series.SetSeriesMode(SeriesName::IndVsWI);
    series.AddChallenge(SeriesName::IndVsWI, keeping);
    series.SetSeriesModeCurrentIndex(0);
    SaveManager::SetInt(keeping::kTutorialDoneKey, 1);
    series.StartSeriesMode(false);
    AwaitGame();
    ASSERT_TRUE(game.Until([] { return Screen() == UIState::COMICPANEL; })) << game.Failure();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Take 2 catches from 6 balls.")) << "the briefing waits for a tap";
    if (c.presses) {
      Autoplay expert(game, Skill::expert);
      ASSERT_TRUE(expert.Play()) << game.Failure();
    } else {
      game.Tap({0.5f, 0.5f});
      ASSERT_TRUE(game.Until([] { return Screen() == UIState::GAME_OVER; }, 60)) << game.Failure();
    }
    // The won match stops at its second catch, after two balls. Without a press all six are bowled
    // and missed.
    EXPECT_EQ(Keeper().GetBallCounts(), c.presses ? 2 : 6);
    EXPECT_EQ(series.currentSeriesChallenges->challengeStatus,
              c.presses ? ChallengeStatus::Completed : ChallengeStatus::Failed);
    EXPECT_EQ(series.SeriesModeCurrentIndex(), c.index);
    ASSERT_TRUE(game.UntilText(c.title)) << game.Failure();
    ASSERT_TRUE(game.Press("Menu"));
    // Returning to the menu gives the second case the same starting point as the first.
    ASSERT_TRUE(game.Until([] { return scenes::Current() == SceneNames::kMainMenu; })) << game.Failure();
  }
}

TEST_F(KeeperGameTest, ABackPressActsOnceAndTheQuestionIsAlwaysAsked) {
  Load();
  game.Back();
  game.Wait(1);
  EXPECT_EQ(Screen(), UIState::HUD) << "no pause during the countdown";
  AwaitPlay();
  game.Back();
  game.Wait(1);
  EXPECT_EQ(Screen(), UIState::PAUSE) << "the press that opens the pause does not close it";
  EXPECT_EQ(time::Scale(), 0);
  game.Back();
  ASSERT_TRUE(game.Until([] { return Screen() == UIState::HUD; }, 2));
  EXPECT_EQ(time::Scale(), 1);

  // Out at the first knock-out, with nothing caught.
  ASSERT_TRUE(game.Until([] { return Screen() == UIState::GAME_OVER; }, 60)) << game.Failure();
  // No round was survived, and that gives the fourth place.
  ASSERT_TRUE(game.UntilText("YOU FINISHED AT 4TH PLACE")) << game.Failure();
  MiniExit& question = *MiniGameUI::Instance()->ExitPopUp();
  game.Back();
  game.Wait(0.5f);
  EXPECT_TRUE(question.IsShowing()) << "the press that opens it does not close it";
  EXPECT_TRUE(game.Shows("ARE YOU SURE YOU WANT TO QUIT TO MAIN MENU?"));
  game.Back();
  game.Wait(0.5f);
  EXPECT_FALSE(question.IsShowing());
  // The question was closed just before, so this press opens it again for the "Yes" that follows.
  game.Back();
  ASSERT_TRUE(game.Press("Yes")) << game.Failure();
  EXPECT_TRUE(game.Until([] { return scenes::Current() == SceneNames::kMainMenu; })) << game.Failure();
}

TEST_F(KeeperGameTest, APauseStaysFrozenUntilResumedWhateverIsAskedMeanwhile) {
  Load();
  AwaitPlay();
  ASSERT_TRUE(game.Press("Pause"));
  ASSERT_TRUE(game.Until([] { return time::Scale() == 0; }, 2));
  ASSERT_TRUE(game.Press("Pause_Restart"));
  EXPECT_TRUE(game.Shows("ARE YOU SURE YOU WANT TO RESTART?"));
  ASSERT_TRUE(game.Press("No"));
  game.Wait(0.5f);
  // Declining the restart closes only the question; the pause beneath it must still hold the clock
  // at zero.
  EXPECT_EQ(Screen(), UIState::PAUSE);
  EXPECT_EQ(time::Scale(), 0);
  ASSERT_TRUE(game.Press("Resume"));
  ASSERT_TRUE(game.Until([] { return Screen() == UIState::HUD; }, 2));
  EXPECT_EQ(time::Scale(), 1);
  ASSERT_TRUE(game.Press("Pause") && game.Until([] { return time::Scale() == 0; }, 2)) << game.Failure();
  ASSERT_TRUE(game.Press("Pause_Restart") && game.Press("Yes")) << game.Failure();
  // The loading scene has to be seen first. The old keeper scene would satisfy the next wait at
  // once, before anything had restarted.
  ASSERT_TRUE(game.Until([] { return scenes::Current() == SceneNames::kLoading; })) << game.Failure();
  ASSERT_TRUE(game.Until(IsKeeperScene)) << game.Failure();
  // The restart was asked for while time stood still, so the new scene must have set the scale
  // back to one.
  EXPECT_EQ(time::Scale(), 1);
  EXPECT_TRUE(game.UntilText("Go!")) << "the game begins again: " << game.Failure();
}

TEST_F(KeeperGameTest, TheHudReadsAChallengeAsCatchesWithinBalls) {
  Load();
  AwaitPlay();
  Launcher& keeper = Keeper();
  // These fields turn a running free game into a challenge without loading one, and the single
  // step afterwards lets the HUD pick them up.
  keeper.isStoryMode = true;
  keeper.BallsToBeBowled = 12;
  keeper.catchesTarget = 3;
  keeper.keeperMechanics->numOfBalls = 5;
  keeper.keeperMechanics->scoreCount = 2;
  game.Step();
  for (const char* text : {"Score : 2", "BALLS : 5/12", "2/3"}) EXPECT_TRUE(game.Shows(text)) << text;
  EXPECT_FALSE(game.Shows("YOU")) << "the live card is hidden";
}

TEST_F(KeeperGameTest, AFreeGameEndsAtAKnockOutAndPostsANewBest) {
  Load();
  AwaitPlay();
  Autoplay expert(game, Skill::expert);
  ASSERT_TRUE(expert.Play(5)) << game.Failure();
  // No more presses are made after the five catches, so the score stays at five until a knock-out
  // ends the game.
  ASSERT_TRUE(game.Until([] { return Screen() == UIState::GAME_OVER; }, 200)) << game.Failure();
  const int rank = Keeper().Rank();
  EXPECT_EQ(rank, keeping::RankWhenKnockedOut(Keeper().KnockOuts()));
  // First place is for the winner, so a knocked-out player can be second at best.
  EXPECT_GE(rank, 2);
  EXPECT_EQ(Keeper().GetScore(), 5);
  EXPECT_EQ(SaveManager::GetInt(keeping::kBestScoreKey), 5);
  ASSERT_TRUE(game.UntilText(keeping::FinishTitle(rank))) << game.Failure();
  EXPECT_TRUE(game.Shows(keeping::ScoreSummary(5, 5)));
  ASSERT_TRUE(game.Press("Retry"));
  AwaitGame();
  AwaitPlay();
  // Shown after a reload, so the best score has outlived the scene that set it.
  EXPECT_TRUE(game.Shows("Best : 5"));
}

}  // namespace
}  // namespace taviq
