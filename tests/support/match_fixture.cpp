/*
 * Runs a real match while the test dictates the result of each ball. Load or AwaitStadium brings
 * up the stadium and attaches `heard` to its events. From then on Play alternates two steps:
 * EndBall writes an outcome into the game's mechanics and ball data, and Settle steps frames until
 * the match waits for the next ball or for the test. These methods work on the game's singletons,
 * so a stadium must be up before Match() is used.
 */
#include "support/match_fixture.h"

#include "data/data_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/events/event_manager.h"
#include "framework/game_consts.h"
#include "hud/hud.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {
namespace {

GameOptions AtTheMenu(bool isOffline) {
  GameOptions options;
  options.offline = isOffline;
  options.firstScene = SceneNames::kMainMenu;
  return options;
}

}  // namespace

// `options` is declared before `game` in the class, so it is already filled when the driver is
// built from it.
MatchTest::MatchTest(bool isOffline) : options(AtTheMenu(isOffline)), game(options) {
  game.Wait(0.1f);
  for (TutorialType type : {TutorialType::BattingSwipe, TutorialType::BattingTap}) {
    TutorialManager::Instance()->SetTutorialStatus(type, true);
  }
  // Counted after start-up, so that TearDown charges a test only with errors logged from here on.
  errorsBefore = log::Count(log::Level::Error);
}

void MatchTest::TearDown() { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

void MatchTest::Load(GameMode mode, int overs) {
  Game().gameMode = mode;
  Game().numberOfOvers = overs;
  Game().LoadLevel(Scenes::InGameStadiumA_DAY);
  AwaitStadium();
}

void MatchTest::AwaitStadium() {
  // The old scene's manager has to go first. Otherwise a match that is being left would satisfy
  // the next wait at once.
  ASSERT_TRUE(game.Until([] { return !InGameManager::Instance(); }));
  ASSERT_TRUE(game.Until([] { return InGameManager::Instance() != nullptr; })) << game.Failure();
  events::AddListener(&heard, &Listener::OnBall);
  events::AddListener(&heard, &Listener::OnTestBall);
  events::AddListener(&heard, &Listener::OnResult);
  Match().isPlayerStatsStateNeeded = false;
  ASSERT_TRUE(game.Until([] { return Match().CurrentState() != State::IGS_Initial; }));
}

void MatchTest::Start(GameMode mode, int overs, bool isUserBatting) {
  Load(mode, overs);
  Match().OnTossSelected(isUserBatting, true);
  Settle();
}

void MatchTest::EndBall(std::string_view outcome) {
  // "4Nb" gives 4 and "2lb" gives 2. "W", "R", "Wd" and "Nb" do not begin with a digit and give 0.
  const int runs = ParseInt(outcome.substr(0, 1)).value_or(0);
  const bool isLegBye = Contains(outcome, "lb"), isWide = outcome == "Wd", isNoBall = Contains(outcome, "Nb");
  GameMechanics& mechanics = *GameMechanics::Instance();
  mechanics.ballType = isWide ? BallType::Wide : isNoBall ? BallType::LegNoBall : BallType::Valid;
  mechanics.wicketType = outcome == "W" ? WicketType::Bowled : outcome == "R" ? WicketType::Runout : WicketType::None;
  mechanics.isLastWicketBatsman = outcome != "R";
  mechanics.runsScoredForTheBall = isLegBye ? 0 : runs;

  BallData& ball = *(mechanics.ballData = std::make_shared<BallData>());
  ball.SetBallData(Sessions().ActiveBowlerID(), mechanics.ballType, false);
  ball.SetBattingData(Sessions().ActiveBatsmanID());
  // Leg byes go down as extras and not to the batsman: "2lb" passes 0 runs and 2 extras. "4Nb"
  // passes 4 runs and 1 extra, and "Wd" passes 0 and 1.
  ball.SetScoreInfo(mechanics.runsScoredForTheBall, isLegBye ? runs : isWide || isNoBall,
                    isLegBye ? ByesType::LegBye : ByesType::None);
  ball.SetWicketsInfo(mechanics.wicketType,
                      outcome == "R" ? Sessions().RunnerBatsmanID() : Sessions().ActiveBatsmanID(), -1);
  Match().ResetToDefaults(true);
}

void MatchTest::Play(std::string_view outcomes) {
  for (const std::string& outcome : Split(outcomes, ' ')) {
    // A fatal failure inside Settle returns from Settle alone, so this check is what ends the list
    // when the match is not ready for another ball.
    ASSERT_EQ(EnumName(Match().CurrentState()), "IGS_GamePlay")
        << "before " << outcome << " on " << EnumName(game.Screen());
    EndBall(outcome);
    Settle();
  }
}

void MatchTest::PlayRepeatedly(std::string_view outcomes, int times) {
  for (int i = 0; i < times; ++i) Play(outcomes);
}

void MatchTest::Settle() {
  constexpr int kMostFrames = 3000;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    // Stepping before looking gives the match a frame to act on the ball just ended, whose state
    // could still read IGS_GamePlay.
    game.Step();
    if (Match().CurrentState() == State::IGS_GamePlay) return;
    if (HUD::Instance()->IsReviveActive()) {
      ASSERT_TRUE(game.Press("cancelRevive")) << game.Failure();
    } else if (Match().CurrentState() != State::IGS_UI) {
      // Outside IGS_UI there is no choice to make, so whatever is showing is skipped. In IGS_UI
      // the two selection screens are accepted, and any other one is left to the caller.
      Match().SkipButton();
    } else if (game.Screen() == UIScreenID::BowlerSelection) {
      ASSERT_TRUE(game.Press("BowlerNext")) << game.Failure();
    } else if (game.Screen() == UIScreenID::ScoreCard) {
      ASSERT_TRUE(game.Press("BatsmanNext")) << game.Failure();
    } else {
      return;
    }
  }
  FAIL() << "stuck in " << EnumName(Match().CurrentState());
}

bool MatchTest::UntilState(State state, float seconds) {
  return game.Until([state] { return Match().CurrentState() == state; }, seconds);
}

float MatchTest::SecondsInState() {
  const State state = Match().CurrentState();
  const float start = time::Now();
  game.Until([state] { return Match().CurrentState() != state; });
  return time::Now() - start;
}

}  // namespace taviq
