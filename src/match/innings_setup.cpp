/*
 * Sets up an innings in two steps. PrepareInnings starts it in the session manager, decides which
 * sides the computer plays and returns the openers; BeginInnings later starts the mode's
 * challenge, the loft meters, the second session and the gear. A fresh innings begins with the
 * default players of both sides, and the mode may then put another batsman on strike or name
 * another bowler. A resumed innings takes its players from the saved sessions and skips those
 * choices.
 */
#include "match/innings_setup.h"

#include "data/data_manager.h"
#include "delivery/batting/player_loft_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// `wanted` if he is in the side, else `fallback`.
int IfInSide(const TeamSession& side, int wanted, int fallback) {
  if (side.GetPlayerSession(wanted)) return wanted;
  log::Warn("Player {} is not in the {} side", wanted, EnumName(side.country));
  return fallback;
}

// An id from outside the side falls back to the present striker, so the call then changes nothing.
// When the wanted player is the runner, the two change ends: striker 4, runner 7 and wanted 7 give
// striker 7, runner 4. Anyone else takes the striker's place, and the old striker leaves the pair.
void PutOnStrike(Openers& openers, const TeamSession& side, int playerID) {
  playerID = IfInSide(side, playerID, openers.strikerID);
  // Has to happen before the striker is overwritten, or the same player would stand at both ends.
  if (openers.runnerID == playerID) openers.runnerID = openers.strikerID;
  openers.strikerID = playerID;
}

Openers FirstAvailable(SessionManager& sessions) {
  TeamSession& batting = *sessions.BattingSide();
  TeamSession& bowling = *sessions.BowlingSide();
  batting.SetDefaultPlayers();
  bowling.SetDefaultPlayers();
  // This only logs. The ids are returned as they are, so callers can receive a negative one.
  if (batting.runnerBatsmanID < 0 || bowling.activebowlerID < 0) log::Warn("Too few players to open an innings");
  return {
      .strikerID = batting.activeBatsmanID, .runnerID = batting.runnerBatsmanID, .bowlerID = bowling.activebowlerID};
}

/// A choice that was still open when the innings was saved is open again.
Openers Resumed(const SessionManager& sessions) {
  Openers openers;
  if (!sessions.BattingSide()->IsBatsmanDue()) {
    openers.strikerID = sessions.ActiveBatsmanID();
    openers.runnerID = sessions.RunnerBatsmanID();
  }
  if (!sessions.BowlingSide()->IsBowlerDue()) openers.bowlerID = sessions.ActiveBowlerID();
  return openers;
}

Openers OfChallenge(SessionManager& sessions, const Challenge& challenge, bool isUserBatting) {
  if (!challenge.matchData) log::Warn("Challenge {} has no match situation", challenge.challengeID);
  const MatchData situation = challenge.Situation();
  // Negative figures in the situation are raised to 0 before they reach the board.
  sessions.SetMatchStats(std::max(0, situation.teamScore), std::max(0, situation.oversBowled),
                         std::max(0, situation.wicketsFallen));
  // The default pair and bowler come first because they are the fallback for ids that are not in
  // the side.
  Openers openers = FirstAvailable(sessions);
  const std::vector<int>& order = challenge.playerOrderList;
  const TeamSession& batting = *sessions.BattingSide();
  if (!isUserBatting) {
    // When the user bowls, the first id of the order names the bowler; an empty order keeps the
    // default one.
    if (!order.empty()) openers.bowlerID = IfInSide(*sessions.BowlingSide(), order.front(), openers.bowlerID);
  } else if (IsMode(GameMode::Story)) {
    PutOnStrike(openers, batting, GameManager::Instance()->taviqPlayerID);
  } else if (IsMode(GameMode::Series)) {
    if (order.empty()) return openers;
    // The second batsman is put on strike first and then moved to the other end. With defaults 1
    // and 2 and the order 5, 6, the pair goes from (1, 2) to (6, 2), is swapped to (2, 6) and ends
    // as (5, 6), striker first.
    if (HasIndex(order, 1)) PutOnStrike(openers, batting, order[1]);
    std::swap(openers.strikerID, openers.runnerID);
    PutOnStrike(openers, batting, order[0]);
  }
  openers.strikerRuns = std::max(0, situation.taviqScore);
  openers.runnerRuns = std::max(0, situation.runnerScore);
  return openers;
}

void PrepareLoftMeters(const SessionManager& sessions) {
  PlayerLoftManager& loft = *PlayerLoftManager::Instance();
  loft.Initialize();
  for (int id : {sessions.ActiveBatsmanID(), sessions.RunnerBatsmanID()}) {
    // An id without player data gets no loft level.
    if (const PlayerData* batsman = DataManager::Instance()->GetPlayerData(id)) {
      loft.AddNewPlayerLoftLevel(id, GameManager::Instance()->GetStarsByRating(batsman->battingParam1));
    }
  }
}

void StartChallengeOfMode() {
  // Skips a null challenge and one that is already in progress, so a later innings does not start
  // a running challenge again. The `auto` parameter accepts whatever pointer type each mode keeps.
  const auto start = [](auto* challenge) {
    if (challenge && challenge->challengeStatus != ChallengeStatus::InProgress) challenge->StartChallenge();
  };
  if (IsMode(GameMode::HitSixer)) start(SuperSixesModeManager::Instance()->currentChallenge);
  if (IsScriptedMode() || IsMode(GameMode::Challenge, GameMode::Dominator)) start(CurrentChallenge());
}

}  // namespace

Openers PrepareInnings(bool isUserBatting) {
  SessionManager& sessions = *SessionManager::Instance();
  const bool isOnline = IsOnlineMatch();
  // Comes before the openers are looked up, since those are found through the batting and bowling
  // sides.
  sessions.StartInnings(isUserBatting);
  // Offline, the computer plays the side that the user does not: a batting user faces an AI
  // bowler. Online both calls pass false.
  Tell(&PlayerManagement::EnableBowlerAI, isUserBatting && !isOnline);
  Tell(&PlayerManagement::EnableBatsmanAI, !isUserBatting && !isOnline);

  // Returns before the challenge branch, which would otherwise put the challenge's starting
  // situation over the saved score.
  if (sessions.isLastSavedSession) return Resumed(sessions);
  const Challenge* challenge = CurrentChallenge();
  if (challenge && IsScriptedMode()) return OfChallenge(sessions, *challenge, isUserBatting);

  Openers openers = FirstAvailable(sessions);
  if (!isUserBatting) {
    // Offline, the bowler against the computer's batsmen is left for the user to choose; online
    // the default bowler stands.
    if (!isOnline) openers.bowlerID = -1;
  } else if (IsMode(GameMode::TimerMode, GameMode::HitSixer)) {
    PutOnStrike(openers, *sessions.BattingSide(), GameManager::Instance()->taviqPlayerID);
  } else if (IsMode(GameMode::Dominator) && challenge) {
    PutOnStrike(openers, *sessions.BattingSide(), challenge->GetSpecificIDS(0));
  }
  return openers;
}

void BeginInnings(bool isUserBatting) {
  SessionManager& sessions = *SessionManager::Instance();
  // The meters are made for the active batsman and the runner in the sessions, so both must have
  // been set by now.
  if (IsMode(GameMode::TestMatch)) PrepareLoftMeters(sessions);
  StartChallengeOfMode();
  if (sessions.IsSecondSession()) {
    sessions.StartSecondSession();
    Tell(&HUD::ResetMatchInfoBar);
  }
  const bool isOnlineBowler = IsBowlingOnline();
  if (!IsMode(GameMode::TimerMode, GameMode::Dominator) && !isOnlineBowler) {
    Tell(&GameMechanics::SetEquippedItems, isUserBatting);
  }
}

}  // namespace taviq
