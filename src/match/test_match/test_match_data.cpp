/*
 * Carries a five-day match from one innings to the next by listening to match events. A completed
 * over advances the over count and the day, a ball or the end of a session leads to a check of the
 * score, and a decided match queues an event that comes back here and ends the match.
 * `isInningsRecorded` and `isDecided` keep one-time steps from running twice; BeginScene lowers
 * them, so an innings has to enter through StartTestMatch or ContinueLastTestMatch. Outside
 * contest tasks the state is also written to the preference store.
 */
#include "match/test_match/test_match_data.h"

#include "data/save_manager.h"
#include "engine/core/log.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"

namespace taviq {
namespace {

// Stands in for a target until three innings are complete.
constexpr int kNoTargetYet = 9999999;

bool IsUserSideBatting() { return SessionManager::Instance()->IsUserSideBatting(); }

std::optional<TestMatchScore> StoredMatch() {
  const std::string text = SaveManager::GetString(TestMatchData::kPrefsKey);
  std::optional<TestMatchScore> match = TestMatchScore::Parse(text);
  if (!match && !text.empty()) log::Warn("The saved test match does not read");
  return match;
}

}  // namespace

TestMatchData* TestMatchData::Instance() {
  // Never destroyed: the table behind its listeners may go first at exit.
  static TestMatchData* const instance = new TestMatchData;
  return instance;
}

void TestMatchData::StartTestMatch(int oversPerDay) {
  // Goes first because ClearSavedData reads `isContestMatch`: a value left over from an earlier
  // contest match would keep the old stored match from being cleared.
  BeginScene();
  ClearSavedData();
  GameManager& game = *GameManager::Instance();
  teamA = game.teamA;
  teamB = game.teamB;
  // At least one over, since CalculateDay and OversLeftForThisDay divide by this value.
  oversLimitPerDay = std::max(1, oversPerDay);
  game.numberOfOvers = oversLimitPerDay * kTestMatchDays;
  totalOversBowledInThisMatch = scoresA = scoresB = 0;
  day = DayType::Day1;
  isFollowON = false;
}

void TestMatchData::ContinueLastTestMatch() {
  BeginScene();
  // A contest match is never stored, so it carries on with the fields as they stand in memory.
  if (!isContestMatch) LoadMatch();
}

void TestMatchData::BeginScene() {
  isTestMatchStarted = true;
  isContestMatch = IsPlayingContestTask();
  isInningsRecorded = isDecided = false;
  result = WinningCondition::NONE;
  RegisterListners();
}

void TestMatchData::StopTestMatch() {
  if (!isContestMatch) SessionManager::ClearLastSession();
  ClearSavedData();
  isTestMatchStarted = false;
  RemoveListners();
  totalOversBowledInThisMatch = 0;
  day = DayType::Day1;
}

void TestMatchData::RegisterListners() {
  events::AddListener(this, &TestMatchData::OnBallComplete);
  events::AddListener(this, &TestMatchData::OnOverCompleted);
  events::AddListener(this, &TestMatchData::OnTeamSessionComplete);
  events::AddListener(this, &TestMatchData::OnMatchComplete);
}

void TestMatchData::RemoveListners() {
  events::RemoveListener(this, &TestMatchData::OnBallComplete);
  events::RemoveListener(this, &TestMatchData::OnOverCompleted);
  events::RemoveListener(this, &TestMatchData::OnTeamSessionComplete);
  events::RemoveListener(this, &TestMatchData::OnMatchComplete);
}

bool TestMatchData::IsPreviousMatchAvailable() const {
  if (!IsPlayingContestTask()) return StoredMatch().has_value();
  return isContestMatch && isTestMatchStarted && GameManager::Instance()->isTestMatchContinue;
}

bool TestMatchData::LoadMatch() {
  const std::optional<TestMatchScore> stored = StoredMatch();
  if (!stored) return false;
  // Assigns the base part only. `day` is worked out again below, and `scoresA` and `scoresB` stay
  // as they were until the next SumScores.
  TestMatchScore::operator=(*stored);
  GameManager& game = *GameManager::Instance();
  game.teamA = teamA;
  game.teamB = teamB;
  game.numberOfOvers = oversLimitPerDay * kTestMatchDays;
  isFollowON = false;
  CalculateDay();
  return true;
}

void TestMatchData::SaveMatch(bool isUserSideBatting) {
  isUserBatting = isUserSideBatting;
  if (!isContestMatch) SaveManager::SetString(kPrefsKey, Serialize());
}

void TestMatchData::ClearSavedData() {
  inningsScoreInfo.clear();
  // The flag speaks for the match held in memory, the call for the task being played now. Either
  // one is enough to leave the user's own stored match alone.
  if (!isContestMatch && !IsPlayingContestTask()) SaveManager::SetString(kPrefsKey, "");
}

void TestMatchData::CalculateDay() {
  // With 30 overs a day, 29 overs give 0 and 30 give 1. A full 150 would give 5, which the cap
  // holds at 4, the last day.
  day = static_cast<DayType>(std::min(totalOversBowledInThisMatch / oversLimitPerDay, kTestMatchDays - 1));
}

void TestMatchData::AddInningsInfo(Nation nation, int score, int wickets, std::string overs) {
  inningsScoreInfo.push_back({nation, score, wickets, std::move(overs)});
  isFollowON = CanEnforceFollowOn();
  // The other side normally bats next, so an innings by `teamA` stores that the user is not
  // batting. SetFollowOn overwrites this when the same side goes in again.
  SaveMatch(nation != teamA);
}

void TestMatchData::SetFollowOn() { SaveMatch(IsUserSideBatting()); }

int TestMatchData::GetTargetScore() const {
  if (!IsLastInnings()) return kNoTargetYet;
  const TestTotals totals = Totals();
  return (IsUserSideBatting() ? totals.a - totals.b : totals.b - totals.a) + 1;
}

void TestMatchData::CalculateScores() {
  // IsUserSideBatting dereferences the session manager, so the scores are left alone while there
  // is none.
  if (SessionManager::Instance()) SumScores(IsUserSideBatting());
}

void TestMatchData::SumScores(bool liveRunsAreUsers) {
  const TestTotals totals = Totals();
  scoresA = totals.a;
  scoresB = totals.b;
  const SessionManager* sessions = SessionManager::Instance();
  // A recorded innings is already in Totals. Without the flag, 250 runs just recorded would be
  // added again from the session and count as 500.
  if (sessions && sessions->BattingSide() && !isInningsRecorded) {
    (liveRunsAreUsers ? scoresA : scoresB) += sessions->GetCurrentBattingTeamScore();
  }
}

WinningCondition TestMatchData::IsMatchCompleted(bool isUserCheck) {
  // Once decided, the result is frozen; later score changes cannot turn it.
  if (isDecided) return result;
  SumScores(isUserCheck);
  return result = Result({scoresA, scoresB});
}

bool TestMatchData::PreCheckForMatchComplete(bool isUserCheck) {
  if (IsMatchCompleted(isUserCheck) == WinningCondition::NONE) return false;
  // Raised before the session is ended and the innings recorded, so a call that comes back in here
  // meanwhile answers true and announces nothing.
  if (std::exchange(isDecided, true)) return true;
  SessionManager& sessions = *SessionManager::Instance();
  if (sessions.isAutoSessionInProgress && !sessions.IsSecondSession()) sessions.ForceEndSession();
  // Must come before AnnounceResult, which counts wickets from the recorded innings. Does nothing
  // if the end of the session has recorded this one already.
  RecordInningsInProgress();
  AnnounceResult();
  return true;
}

void TestMatchData::AnnounceResult() const {
  MatchCompletedEvent event;
  event.winningTeam = result == WinningCondition::LOST ? teamB : teamA;
  event.loosingTeam = result == WinningCondition::LOST ? teamA : teamB;
  if (result == WinningCondition::WON) {
    event.winnerScore = scoresA;
    event.looserScore = scoresB;
    for (const InningsData& innings : inningsScoreInfo) {
      if (innings.nation == teamA) event.winnerWicketsCount += innings.wickets;
    }
  }
  events::Queue(event);
}

void TestMatchData::RecordInningsInProgress() {
  if (std::exchange(isInningsRecorded, true)) return;
  const SessionManager& sessions = *SessionManager::Instance();
  AddInningsInfo(sessions.GetCurrentBattingTeam(), sessions.GetCurrentBattingTeamScore(),
                 sessions.GetBattingTeamWicketsFallenCount(), sessions.GetTotalOversBowled());
}

void TestMatchData::OnBallComplete(const TestMatchBallEvent&) {
  // After the innings is recorded, saving here would name the side that has just batted as the
  // next to bat and undo what AddInningsInfo stored.
  if (PreCheckForMatchComplete(IsUserSideBatting()) || isInningsRecorded) return;
  if (!isContestMatch) SessionManager::Instance()->SerializeData();
  SaveMatch(IsUserSideBatting());
}

void TestMatchData::OnOverCompleted(const OverCompletedEvent&) {
  // The ball's own event follows, and judges and saves the match.
  const DayType dayOfOver = day;
  ++totalOversBowledInThisMatch;
  CalculateDay();
  // With 30 overs a day, the thirtieth over moves Day1 to Day2, and the commentary is for the day
  // that ended. The last day never changes into another, so its end queues no day event.
  if (day == dayOfOver || SessionManager::Instance()->isAutoSessionInProgress) return;
  PlayTestMatchCommentry(dayOfOver, false);
  events::Queue(TestDayComplete());
}

void TestMatchData::OnTeamSessionComplete(const TeamSessionComplete&) {
  SessionManager::ClearLastSession();
  // The innings has to be in the list before the check, because Result goes by the number of
  // completed innings. Once it is recorded no live runs are added, so the side passed below does
  // not affect the totals.
  RecordInningsInProgress();
  PreCheckForMatchComplete(!IsUserSideBatting());
}

void TestMatchData::OnMatchComplete(const MatchCompletedEvent&) { StopTestMatch(); }

std::string TestMatchData::GetLeadText() const { return LeadText({scoresA, scoresB}, IsUserSideBatting()); }

std::string TestMatchData::PrepareScoreText(bool isUser) const {
  const std::string innings = InningsText(isUser);
  if (innings.empty()) return {};
  // InningsText puts a space before every score, so none is added after the colon.
  return GameManager::Instance()->ConvertTeamName(EnumName(isUser ? teamA : teamB)) + ":" + innings;
}

void TestMatchData::PlayTestMatchCommentry(DayType ofDay, bool isStart) const {
  const InGameManager* match = InGameManager::Instance();
  if (!match) return;
  const CommentType dayOne = isStart ? CommentType::TestMatch_1_start : CommentType::TestMatch_1_End;
  // The offset grows by two for each day: 0 for Day1, 4 for Day3.
  match->CommentatorVO()->Play(Variant(dayOne, 2 * ToInt(ofDay)), true);
}

}  // namespace taviq
