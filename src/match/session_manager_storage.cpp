// The stored innings.

#include "data/save_manager.h"
#include "engine/core/ranges.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "match/records/fields.h"
#include "match/records/squads.h"
#include "match/session_manager.h"

namespace taviq {
namespace {

constexpr int kSides = 2;

}  // namespace

// The fields go out in the order in which InitSavedSessions() reads them back, so a field added,
// dropped or moved here needs the same change there. Lists carry their length first.
std::string SessionManager::SerializeData() const {
  const GameManager& game = *GameManager::Instance();
  FieldWriter out('$');
  out.Add(ToInt(game.teamA)).Add(ToInt(game.teamB)).Add(IsUserSideBatting());
  out.Add(overWatch.wickets).Add(overWatch.wicketsCount).Add(overWatch.sixesCount);
  out.Add(sessonCompletedScore).Add(sessionCount).Add(isSessionEnded).Add(Count(sessions));
  for (const TeamSession& side : sessions) out.Add(side.SerializeData());
  // With no bowling side, or before it has a ball on its count, the length goes out as 0 and the
  // texts are left out.
  const int overTexts = bowlingSide && bowlingSide->noOfBallsBowled > 0 ? Count(currentOverInfo) : 0;
  out.Add(overTexts);
  for (int i = 0; i < overTexts; ++i) out.Add(currentOverInfo[i]);
  const std::string text = out.Add(isCurrentBallWicket).Text();
  SaveManager::SetString(Prefs::kSession, text);
  return text;
}

// Reads into locals and touches the match after the last check, so a text that fails halfway
// returns false and leaves the scene as it was.
bool SessionManager::InitSavedSessions(std::string_view text) {
  FieldReader in(text, '$');
  const Nation teamA = in.Enum<Nation>();
  const Nation teamB = in.Enum<Nation>();
  const bool isUserBatting = in.Flag();
  OverWatch watch;
  for (int* counter : {&watch.wickets, &watch.wicketsCount, &watch.sixesCount}) *counter = in.Count();
  // What had been completed in that scene: a restored innings is always the first of its own.
  for (int skipped = 0; skipped < 3; ++skipped) in.Count();
  if (in.Count() != kSides || !in.IsGood()) return false;

  const std::vector<int> userEleven = UserEleven(teamA);
  std::vector<TeamSession> sides = {TeamSession(teamA, userEleven),
                                    TeamSession(teamB, OpponentEleven(teamB, userEleven))};
  for (TeamSession& side : sides) {
    if (!side.DeserializeData(in.Text())) return false;
  }
  std::vector<std::string> overTexts;
  // A failed read ends the loop, so a wrong length can't keep it running.
  for (int left = in.Count(); left > 0 && in.IsGood(); --left) overTexts.push_back(in.Text());
  const bool isWicket = in.Flag();
  const TeamSession& batting = sides[isUserBatting ? 0 : 1];
  const TeamSession& bowling = sides[isUserBatting ? 1 : 0];
  // The striker, the runner and the bowler must each be found in their own side, or the innings is
  // refused.
  if (!in.IsGood() || !batting.GetPlayerSession(batting.activeBatsmanID) ||
      !batting.GetPlayerSession(batting.runnerBatsmanID) || !bowling.GetPlayerSession(bowling.activebowlerID)) {
    return false;
  }

  GameManager::Instance()->teamA = teamA;
  GameManager::Instance()->teamB = teamB;
  isUserBattingInLastSession = isUserBatting;
  overWatch = watch;
  // Destroys the old sides, and with them whatever pointers to them were held. The batting and
  // bowling sides aren't chosen here; isUserBattingInLastSession keeps who bats for that.
  sessions = std::move(sides);
  currentOverInfo = std::move(overTexts);
  isCurrentBallWicket = isWicket;
  return true;
}

void SessionManager::ClearLastSession() {
  if (!IsPlayingContestTask()) SaveManager::SetString(Prefs::kSession, "");
}

}  // namespace taviq
