/*
 * Keeps one side's score, ball by ball, and decides who bats or bowls next. StartInnings gives the
 * side its role in activeSession, and from then on nearly every method branches on that role.
 * OnBallCompleted books a delivery on the side's record and on the player's, closing overs and
 * replacing dismissed batsmen as it goes. A newly chosen man is at first just an id; UpdatePlayer
 * must then start his session, and IsBatsmanDue reports the gap between the two steps.
 */
#include "match/records/team_session.h"

#include <fmt/format.h>

#include <algorithm>

#include "delivery/ball_data.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "match/match_context.h"
#include "match/records/fields.h"
#include "match/records/over_watch.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"

namespace taviq {
namespace {

/// What getting out costs in the modes that have no wickets to lose.
constexpr int kWicketPenaltyRuns = 4;

// Gives -1 where the list is too short, so a place that nobody can fill ends up as an id without a
// player.
int IdAt(const std::vector<int>& ids, int index) { return HasIndex(ids, index) ? ids[index] : -1; }

bool PicksItsOwnBowlers() {
  const SessionManager* sessions = SessionManager::Instance();
  return IsScriptedMode() || (sessions && sessions->isAutoSessionInProgress);
}

/// The challenge that is about one bowler's wickets, who therefore bowls every over.
const Challenge* OneBowlerChallenge() {
  const Challenge* challenge = IsMode(GameMode::Story, GameMode::DailyChallenge) ? CurrentChallenge() : nullptr;
  return challenge && challenge->challengeType == ChallengeType::PlayerWickets ? challenge : nullptr;
}

}  // namespace

TeamSession::TeamSession(Nation country, std::vector<int> squad) : playerIDs(std::move(squad)), country(country) {
  name = EnumName(country) + " Session";
  // playerIDs keeps the squad it was given even here; only playerSessions stays empty, so every
  // lookup by id then gives null.
  if (Count(playerIDs) != kPlayersPerSide) {
    log::Warn("Error: Could not create player sessions, Not enough players...");
    return;
  }
  for (int id : playerIDs) playerSessions.emplace_back(id);
}

// The pointer leads into playerSessions and must not be kept across a successful DeserializeData,
// which replaces that vector.
const PlayerSession* TeamSession::GetPlayerSession(int playerID) const {
  const auto player = std::ranges::find(playerSessions, playerID, &PlayerSession::playerID);
  return player != playerSessions.end() ? &*player : nullptr;
}

PlayerSession* TeamSession::GetPlayerSession(int playerID) {
  return const_cast<PlayerSession*>(std::as_const(*this).GetPlayerSession(playerID));
}

void TeamSession::StartInnings(SessionType type, bool isSavedInnings) {
  StartSession(type);
  // A saved innings keeps its statuses and ids. Making everyone available again would put
  // dismissed men back among those yet to bat.
  if (isSavedInnings) return;
  for (PlayerSession& player : playerSessions) player.SetSessionAvailable(type);
  SetDefaultPlayers();
}

void TeamSession::SetDefaultPlayers() {
  const std::vector<int> available = GetAvailablePlayers(activeSession);
  if (activeSession == SessionType::Bowling) {
    activebowlerID = IdAt(available, 0);
  } else if (activeSession == SessionType::Batting) {
    activeBatsmanID = IdAt(available, 0);
    runnerBatsmanID = IdAt(available, 1);
  }
}

bool TeamSession::MayBowl(const PlayerSession& player) const {
  // Online, the opponent's custom side plays as the all-star side, and each device must pick the bowler that the other
  // picks for the same eleven.
  const bool isCustomSide = country == Nation::Custom || (IsOnlineMatch() && country == Nation::Taviq11);
  return player.IsBowler() || isCustomSide;
}

std::vector<const PlayerSession*> TeamSession::PlayersByBowlingStyle() const {
  std::vector<const PlayerSession*> players;
  players.reserve(playerSessions.size());
  for (const PlayerSession& player : playerSessions) players.push_back(&player);
  // The sort is stable, so men of one style stay in squad order and the same eleven gives the same
  // list each time.
  std::ranges::stable_sort(players, {}, &PlayerSession::GetBowlingStyle);
  return players;
}

std::vector<int> TeamSession::GetAvailablePlayers(SessionType type) const {
  std::vector<int> ids;
  if (type == SessionType::Batting) {
    for (const PlayerSession& player : playerSessions) {
      if (player.IsSessionAvailable(type)) ids.push_back(player.playerID);
    }
  } else if (type == SessionType::Bowling) {
    // Each pass runs only if the one before found nobody, and none of them offers the last over's
    // bowler or one who is active. If the only man with overs left has just bowled, the first pass
    // is empty and the second offers the other bowlers in spite of their quota. The third serves a
    // side with no other bowler at all.
    const auto addRested = [&](auto isWanted) {
      for (const PlayerSession* player : PlayersByBowlingStyle()) {
        const bool isRested = player->playerID != prevBowlerID && player->Status(type) != SessionStatus::Active;
        if (isRested && isWanted(*player)) ids.push_back(player->playerID);
      }
    };
    addRested([&](const PlayerSession& player) { return MayBowl(player) && player.IsSessionAvailable(type); });
    if (ids.empty()) addRested([&](const PlayerSession& player) { return MayBowl(player); });
    if (ids.empty()) addRested([](const PlayerSession&) { return true; });
  }
  return ids;
}

void TeamSession::UpdatePlayer() {
  const auto start = [this](int id) {
    if (PlayerSession* player = GetPlayerSession(id)) player->StartSession(activeSession);
  };
  if (activeSession == SessionType::Bowling) {
    start(activebowlerID);
  } else if (activeSession == SessionType::Batting && wicketsFallen < maxNumberOfWickets) {
    // After the last wicket one of these ids may still name the man who is out, and he must not be
    // started again.
    start(activeBatsmanID);
    start(runnerBatsmanID);
  }
}

void TeamSession::SwapBatsmen() { std::swap(activeBatsmanID, runnerBatsmanID); }

void TeamSession::ResetAllSessions() {
  for (PlayerSession& player : playerSessions) player.EndSession(player.activeSession, true);
}

bool TeamSession::IsTeamSessionEnded() const {
  const GameManager& game = *GameManager::Instance();
  if (activeSession == SessionType::Bowling) {
    const bool isTest = IsMode(GameMode::TestMatch);
    return (isTest ? TestMatchData::Instance()->totalOversBowledInThisMatch : oversBowled) >= game.numberOfOvers;
  }
  // Without a target only wickets end the innings. The target is the score to reach, not to pass:
  // with 151 set, 151 runs are enough.
  return activeSession == SessionType::Batting &&
         (wicketsFallen >= maxNumberOfWickets || (game.tartgetScore && runsScored >= *game.tartgetScore));
}

bool TeamSession::IsBowlerDue() const { return activebowlerID == prevBowlerID; }

bool TeamSession::IsBatsmanDue() const {
  const std::vector<int> waiting = GetAvailablePlayers(SessionType::Batting);
  // BookDismissal puts the new man's id in place at once, but he counts as available until
  // UpdatePlayer starts him.
  return Includes(waiting, activeBatsmanID) || Includes(waiting, runnerBatsmanID);
}

void TeamSession::OnBallCompleted(const BallData& ball) {
  // Both booking paths read these two values without checking again.
  if (!ball.battingInfo || !ball.scoreInfo) return;
  if (activeSession == SessionType::Bowling) BookBowling(ball);
  if (activeSession == SessionType::Batting) BookBatting(ball);
}

void TeamSession::BookBowling(const BallData& ball) {
  PlayerSession* bowler = GetPlayerSession(activebowlerID);
  // Nothing is booked to the side either, so its figures and its bowlers' stay in step.
  if (!bowler) return log::Warn("Active bowler session is null");

  const WicketType wicket = WicketOf(ball);
  if (wicket != WicketType::None) ++wicketsTaken;
  // A run-out counts for the side but not for the bowler.
  if (wicket != WicketType::None && wicket != WicketType::Runout) ++bowler->wicketsTaken;
  for (GameSession* record : std::initializer_list<GameSession*>{this, bowler}) {
    record->AddRunsGiven(ball.scoreInfo.value().playerScored, ball.scoreInfo.value().extrasScored);
    if (ball.ballType == BallType::Valid) {
      record->AddLegalBall();
    } else {
      ++(ball.ballType == BallType::Wide ? record->wides : record->noBalls);
    }
  }
  if (bowler->IsOverCompleted() && !IsSpecialMode()) CloseOver(*bowler);
}

void TeamSession::CloseOver(PlayerSession& bowler) {
  // This comes before the next bowler is picked, because GetAvailablePlayers leaves out
  // prevBowlerID. Where nobody is picked here, the two ids stay equal and IsBowlerDue holds until
  // another bowler is set.
  prevBowlerID = activebowlerID;
  bowler.EndOver(IsTeamSessionEnded());
  if (PicksItsOwnBowlers()) activebowlerID = IdAt(GetAvailablePlayers(SessionType::Bowling), 0);
  if (const Challenge* challenge = OneBowlerChallenge();
      challenge && GetPlayerSession(challenge->GetSpecificPlayerId())) {
    // Overrides the pick above, even though this man may have bowled the over just closed.
    activebowlerID = challenge->GetSpecificPlayerId();
  }
}

void TeamSession::BookBatting(const BallData& ball) {
  PlayerSession* striker = GetPlayerSession(ball.battingInfo.value().batsmanID);
  // The runner is checked as well because BookDismissal dereferences him unchecked when he is the
  // one out.
  if (!striker || !GetPlayerSession(runnerBatsmanID)) return log::Warn("Batsman OR runner session is null");

  for (GameSession* record : std::initializer_list<GameSession*>{this, striker}) {
    ++record->ballsFaced;
    record->AddRunsScored(ball.scoreInfo.value().playerScored);
  }
  // Extras go to the side alone: one run off the bat and one extra make two for the side and one
  // for the striker.
  AddRunsScored(ball.scoreInfo.value().extrasScored);

  const bool isWicket = WicketOf(ball) != WicketType::None;
  if (IsSpecialMode()) {
    // Only the side pays, and only from more than the penalty: 10 becomes 6 and 5 becomes 1, but 4
    // stays 4. Nobody is dismissed and the strike does not change.
    if (isWicket && runsScored > kWicketPenaltyRuns) AddRunsScored(-kWicketPenaltyRuns);
    return;
  }
  // The dismissal goes first, as it relies on the ends the batsmen had when the ball was bowled.
  // If A faces, one run is taken and runner B is out, C replaces B as runner, and the swap then
  // puts C on strike.
  if (isWicket) BookDismissal(ball);
  if (ball.RunsTaken() % 2 == 1) SwapBatsmen();
}

void TeamSession::BookDismissal(const BallData& ball) {
  ++wicketsFallen;
  const int strikerID = ball.battingInfo.value().batsmanID;
  const bool isStrikerOut = ball.wicketInfo.value().batsmanID == strikerID;
  PlayerSession& batsman = *GetPlayerSession(isStrikerOut ? strikerID : runnerBatsmanID);
  batsman.wicketInfo = ball.wicketInfo.value().GetDescription();
  // The wicket is already counted, so the last one of the innings raises no event.
  batsman.EndSession(SessionType::Batting, wicketsFallen < maxNumberOfWickets);

  std::vector<int> waiting = GetAvailablePlayers(SessionType::Batting);
  // The partner may himself not have been started yet, and would then be picked for both ends. If
  // nobody else is waiting, the id of the man who is out stays.
  std::erase(waiting, isStrikerOut ? runnerBatsmanID : activeBatsmanID);
  if (!waiting.empty()) (isStrikerOut ? activeBatsmanID : runnerBatsmanID) = waiting.front();
}

void TeamSession::SetMatchStats(int teamScore, int oversCompleted, int wicketsDown) {
  wicketsTaken += wicketsDown;
  if (activeSession != SessionType::Batting) {
    runsGiven += teamScore;
    oversBowled = oversCompleted;
    return;
  }
  runsScored += teamScore;
  wicketsFallen = wicketsDown;
  ballsFaced += oversCompleted * kBallsPerOver;

  const Challenge* challenge = IsScriptedMode() ? CurrentChallenge() : nullptr;
  if (!challenge) return;
  for (PlayerSession& player : playerSessions) {
    // The wickets already down are charged to men the challenge does not name, from the top of the
    // squad. With the first two named and three wickets down, the third, fourth and fifth are out
    // before play begins.
    if (wicketsDown <= 0 || Includes(challenge->playerOrderList, player.playerID)) continue;
    player.EndSession(SessionType::Batting, false);
    --wicketsDown;
  }
}

std::vector<std::string> TeamSession::GetTeamBattingInfo() const {
  std::vector<std::string> lines;
  lines.reserve(playerSessions.size());
  for (const PlayerSession& player : playerSessions) {
    lines.push_back(fmt::format("{}_{}_{}", player.playerID, WithoutSeparators(player.name), player.GetBattingInfo()));
  }
  return lines;
}

std::vector<std::string> TeamSession::GetTeamBowlingInfo() const {
  const std::vector<int> available = GetAvailablePlayers(SessionType::Bowling);
  std::vector<std::string> lines;
  for (const PlayerSession* player : PlayersByBowlingStyle()) {
    // A man who is no bowler is still listed once he has bowled, or while the last resort of
    // GetAvailablePlayers offers him.
    if (!MayBowl(*player) && player->NoOfBallsBowled() == 0 && !Includes(available, player->playerID)) continue;
    lines.push_back(
        fmt::format("{}_{}_{}", player->playerID, WithoutSeparators(player->name), player->GetBowlingInfo()));
  }
  return lines;
}

std::string TeamSession::SerializeData() const {
  // DeserializeData reads the fields in exactly this order, so a change here needs the same change
  // there.
  FieldWriter out('#');
  out.Add(activeBatsmanID).Add(runnerBatsmanID).Add(activebowlerID).Add(prevBowlerID).Add(ToInt(country));
  WriteCounters(out);
  out.Add(Count(playerSessions));
  for (const PlayerSession& player : playerSessions) out.Add(player.SerializeData());
  return out.Add(wicketsFallen).Text();
}

bool TeamSession::DeserializeData(std::string_view text) {
  FieldReader in(text, '#');
  // Everything is read into a copy, so an early return leaves this side untouched.
  TeamSession read = *this;
  for (int* id : {&read.activeBatsmanID, &read.runnerBatsmanID, &read.activebowlerID, &read.prevBowlerID}) {
    *id = in.PlayerID();
  }
  read.country = in.Enum<Nation>();
  read.ReadCounters(in);
  read.prevOvers = read.oversBowled;
  // The side must already have its players, as many as were saved; loading overwrites them but
  // creates none.
  if (in.Count() != Count(playerSessions)) return false;
  read.playerIDs.clear();
  for (PlayerSession& player : read.playerSessions) {
    if (!player.DeserializeData(in.Text())) return false;
    read.playerIDs.push_back(player.playerID);
  }
  // The upper bound is this side's own maxNumberOfWickets, which is not among the fields read
  // here, so a different limit must be set before loading.
  read.wicketsFallen = in.Int(0, maxNumberOfWickets);
  if (in.IsGood()) *this = std::move(read);
  return in.IsGood();
}

}  // namespace taviq
