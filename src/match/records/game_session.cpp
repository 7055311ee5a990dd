/*
 * Keeps the running counters and the session states that sides and players share. A delivery's
 * runs are charged first and its legal ball counted afterwards, with the maiden flag carrying the
 * verdict from one call to the other. The checks for a milestone and a completed over change state
 * as they answer, so each event is reported once. Saved text has no field names, only positions.
 */
#include "match/records/game_session.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "match/records/fields.h"

namespace taviq {
namespace {

// The limits are lower bounds, so 5 runs count as a four. Smaller and negative amounts count as
// neither.
void CountBoundary(int runs, int& fours, int& sixes) {
  if (runs >= 6) {
    ++sixes;
  } else if (runs >= 4) {
    ++fours;
  }
}

}  // namespace

void GameSession::AddRunsScored(int runs) {
  runsScored += runs;
  CountBoundary(runs, noOfFours, noOfSixes);
}

bool GameSession::IsNextTargetReached() {
  if (runsScored < nextTarget) return false;
  // Moves one step per call: going from 48 to 54 answers true and sets the target to 100, and the
  // next call answers false.
  nextTarget += kRunsPerMilestone;
  return true;
}

void GameSession::AddRunsGiven(int offTheBat, int extras) {
  runsGiven += offTheBat + extras;
  // Bat runs and extras are judged apart, so 2 off the bat with 2 extras is no four, although 4
  // runs are charged.
  CountBoundary(offTheBat, foursGiven, sixesGiven);
  CountBoundary(extras, foursGiven, sixesGiven);
  if (offTheBat + extras > 0) {
    isMaidenOver = false;
  } else {
    ++zeros;
  }
}

void GameSession::AddLegalBall() {
  // The sixth ball completes the over: 3.5 becomes 4 with no balls in progress.
  if (++noOfBallsBowled < kBallsPerOver) return;
  noOfBallsBowled = 0;
  ++oversBowled;
  // Reads the verdict on the finished over and sets the flag again for the next one in a single
  // step.
  if (std::exchange(isMaidenOver, true)) ++maindenOvers;
}

// Remembers the present count with each call, so a change from 3 to 4 overs is reported once.
bool GameSession::IsOverCompleted() { return std::exchange(prevOvers, oversBowled) != oversBowled; }

std::string GameSession::GetOversBowled() const {
  return noOfBallsBowled == 0 ? std::to_string(oversBowled) : fmt::format("{}.{}", oversBowled, noOfBallsBowled);
}

void GameSession::SetSessionAvailable(SessionType type) { SetStatus(type, SessionStatus::Available); }

void GameSession::StartSession(SessionType type) {
  if (SetStatus(type, SessionStatus::Active)) activeSession = type;
}

// The event flag is unused here; PlayerSession's override acts on it.
void GameSession::EndSession(SessionType type, bool) {
  if (SetStatus(type, SessionStatus::InActive)) activeSession = SessionType::None;
}

SessionStatus GameSession::Status(SessionType type) const {
  if (type == SessionType::Batting) return battingStatus;
  return type == SessionType::Bowling ? bowlingStatus : SessionStatus::None;
}

// Answers false and changes nothing for a type other than batting or bowling, which keeps callers
// from altering `activeSession` for it.
bool GameSession::SetStatus(SessionType type, SessionStatus status) {
  if (type != SessionType::Batting && type != SessionType::Bowling) return false;
  (type == SessionType::Batting ? battingStatus : bowlingStatus) = status;
  return true;
}

// The order is the saved format. ReadCounters must take the same fields in the same order.
void GameSession::WriteCounters(FieldWriter& out) const {
  out.Add(ballsFaced).Add(foursGiven).Add(maindenOvers).Add(WithoutSeparators(name));
  for (int counter : {nextTarget, noBalls, noOfBallsBowled, noOfFours, noOfSixes, oversBowled, runsGiven, runsScored,
                      sixesGiven, wicketsTaken, wides, zeros, prevOvers}) {
    out.Add(counter);
  }
}

void GameSession::ReadCounters(FieldReader& in) {
  for (int* counter : {&ballsFaced, &foursGiven, &maindenOvers}) *counter = in.Count();
  name = in.Text();
  for (int* counter : {&nextTarget, &noBalls}) *counter = in.Count();
  // At most 5, because a sixth ball is carried into `oversBowled`.
  noOfBallsBowled = in.Int(0, kBallsPerOver - 1);
  for (int* counter : {&noOfFours, &noOfSixes, &oversBowled, &runsGiven, &runsScored, &sixesGiven, &wicketsTaken,
                       &wides, &zeros, &prevOvers}) {
    *counter = in.Count();
  }
}

// A separator inside a name would split it in two and shift every field after it, so "A_B" is
// saved as "A B".
std::string GameSession::WithoutSeparators(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '$' || c == '#' || c == '_'; }, ' ');
  return text;
}

}  // namespace taviq
