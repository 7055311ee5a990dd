/*
 * Makes up plausible deliveries for an innings that is played out without being bowled. MadeUpBall
 * fills one BallData from the active players of both sides, with runs weighted by the striker's
 * rating, while BallsPerMadeUpWicket tells the caller how far apart to ask for wickets.
 */
#include "match/rules/made_up_innings.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"
#include "match/records/team_session.h"

namespace taviq {
namespace {

int RandomScore(int strikerID) {
  GameManager& game = *GameManager::Instance();
  const PlayerData* striker = DataManager::Instance()->GetPlayerData(strikerID);
  // A striker without player data bats as one with no stars.
  const int stars = striker ? game.GetStarsByRating(striker->battingParam1) : 0;
  if (random::Float() >= BoundaryChance(stars, game.GameDifficulty())) return random::Int(0, 4);
  return random::Int(0, 2) == 0 ? 4 : 6;
}

WicketType RandomWicket() {
  using enum WicketType;
  // Each entry has an equal chance, so listing Bowled twice makes it two in five.
  constexpr std::array kFifths = {LBW, Caught, Bowled, Bowled, Runout};
  return random::Pick(kFifths);
}

}  // namespace

int BallsPerMadeUpWicket(int ballsLeft, int wicketsFallen) {
  // Integer division rounds down to whole overs. Taking six-ball overs and ten wickets, 120 balls
  // left with 4 down gives 20 / 6 = 3 overs, or 18 balls. With no wickets left the answer is one
  // over, which avoids dividing by zero.
  const int wicketsLeft = kWicketsPerInnings - wicketsFallen;
  return (wicketsLeft > 0 ? std::max(1, ballsLeft / kBallsPerOver / wicketsLeft) : 1) * kBallsPerOver;
}

float BoundaryChance(int stars, GameDiffulty difficulty) {
  constexpr std::array kOnEasy = {0.05f, 0.1f, 0.2f};
  // Stars outside 0 to 2 are clamped to the table. Hard doubles the chance, so two stars give 0.4.
  return kOnEasy[std::clamp(stars, 0, 2)] * (difficulty == GameDiffulty::Hard ? 2 : 1);
}

BallData MadeUpBall(const TeamSession& batting, const TeamSession& bowling, bool isWicket) {
  BallData ball;
  ball.SetBallData(bowling.activebowlerID, BallType::Valid, false);
  ball.SetBattingData(batting.activeBatsmanID);
  ball.SetScoreInfo(RandomScore(batting.activeBatsmanID), 0, ByesType::None);
  const WicketType wicket = isWicket ? RandomWicket() : WicketType::None;
  const bool needsCatcher = wicket == WicketType::Caught && !bowling.playerIDs.empty();
  // -1 stands for nobody: no batsman out, or no catcher because the wicket was not a catch or the
  // bowling side has no players.
  ball.SetWicketsInfo(wicket, isWicket ? batting.activeBatsmanID : -1,
                      needsCatcher ? random::Pick(bowling.playerIDs) : -1);
  return ball;
}

}  // namespace taviq
