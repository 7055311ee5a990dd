/*
 * Builds the fuzz targets whose input is text that outlives a run of the game, kept in the
 * preferences or, for the push inbox, in a file. `Stored` puts one input under a group of keys and
 * pairs it with a reader function and a walk through the running game. Readers that ignore their
 * argument rely on `place` having run first. `StoredTextTargets` joins these parts and changes the
 * samples of two targets before it returns the list.
 */
#include "data/data_manager.h"
#include "data/player_stats.h"
#include "data/reward_system.h"
#include "data/store_manager.h"
#include "drive/autoplay.h"
#include "engine/core/json.h"
#include "engine/core/ranges.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "frontend/branding/branding.h"
#include "fuzz/targets.h"
#include "fuzz/with_new.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge_save_system.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/tournament/tournament_format.h"
#include "modes/tournament/world_cup.h"
#include "services/ombrel_push.h"
#include "soak/errands.h"

namespace taviq {
namespace {

using Input = FuzzTarget::Input;
using Texts = std::vector<std::string>;

const Texts kTournamentKeys = {"_T0UR^@^^E^T$_", "Z0rl_^Le@gue", "W3xb@r_", "W7^2#0", "@s1aCup_"};
const Texts kIdListKeys = {Prefs::kPurchasedIds, "N@ianAs@jbenO!$z",     "Team_maker_vals",        "TeamSquadOrder",
                           "Ch@llengeInf0List",  "D@ilyCh@llenge5List",  "D0min@t0rC@t3g0ryList",  "ZorlCh@ll3ng3sList",
                           "Cm@Lc3rM",           Prefs::kCustomTeamName, "D0min@t0rCh@ll3ng3sList"};
constexpr const char* kRewardsKey = "RewarrdsStatus";

/// The input goes under all of `keys` at once.
FuzzTarget Stored(std::string name, const Texts& keys, std::function<void(Input)> read,
                  std::function<bool(Driver&)> visit) {
  // Both lambdas hold their own copy of `keys`, because callers pass temporaries such as
  // `{Prefs::kSession}` that are gone by the time the target runs.
  const auto samples = [keys] {
    Texts texts;
    for (const std::string& key : keys) texts.push_back(Json::Parse(SampleSaves())[key].String());
    return texts;
  };
  const auto place = [keys](Input input) {
    for (const std::string& key : keys) prefs::SetString(key, input);
  };
  return {std::move(name), samples, place, std::move(read), std::move(visit)};
}

// The mode is set before the component is made, so that both its creation and its read happen in a
// Test match. The mode stays set afterwards.
void ReadInnings(Input) {
  GameManager::Instance()->gameMode = GameMode::TestMatch;
  WithNew<SessionManager>([](const SessionManager& sessions) { sessions.SerializeData(); });
}

// A text that `LoadMatch` refuses ends the trial quietly. After an accepted one, the totals, lead,
// follow-on, score text and overs left are worked out from the loaded values, since a bad value
// may do harm only there.
void ReadTestMatch(Input) {
  TestMatchData& match = *TestMatchData::Instance();
  if (!match.LoadMatch()) return;
  match.Result(match.Totals());
  match.LeadText(match.Totals(), match.isUserBatting);
  match.CanEnforceFollowOn();
  match.PrepareScoreText(true);
  match.OversLeftForThisDay();
}

bool PlayOnInTestMatch(Driver& game) {
  if (!errands::PressInTurn(game, {"spBtnTestMatch"})) return false;
  // A save that leaves no "ContinueGame" to press counts as success. Once the button is there,
  // both the press and the play after it must succeed.
  return !game.CanPress("ContinueGame") || (game.Press("ContinueGame") && Autoplay(game, Skill::novice).Play(4));
}

// Needs `leaugeIndex` to be a valid index into `leauges`. The loops that call this end only once
// `OnMatchComplete` has moved the index out of range.
void WinFixture(WorldCup& cup) {
  const Fixture fixture = cup.leauges[cup.leaugeIndex];
  // The player's side comes first with 60 against 30, whether it is `teamA` or `teamB` of the
  // fixture. If it is neither, `teamA` serves as the opponent.
  cup.OnMatchComplete({{cup.userNation, 60, 2, 18, false},
                       {fixture.teamA == cup.userNation ? fixture.teamB : fixture.teamA, 30, 5, 18, true}});
}

/// Each competition as it stands after each of the player's wins.
Texts TournamentSamples() {
  Texts texts;
  for (WorldCup& cup : WorldCup::Instances()) {
    cup.StartTournament(Nation::Custom, 3);
    // The text is taken before each win, so the first sample is a tournament with nothing played,
    // and the state after the last win is not among them.
    for (; HasIndex(cup.leauges, cup.leaugeIndex); WinFixture(cup)) texts.push_back(cup.ToText());
  }
  return texts;
}

void ReadTournaments(Input) {
  for (WorldCup& cup : WorldCup::Instances()) {
    // The same input lies under the keys of every competition, so one that refuses it must not
    // keep the others from trying.
    if (!cup.LoadProgression()) continue;
    cup.ContinueTournament();
    while (HasIndex(cup.leauges, cup.leaugeIndex)) WinFixture(cup);
  }
}

void ReadProfile(Input) {
  PlayerStats::Instance()->LoadUserDetails();
  RewardSystem::Instance()->RefreshContents();
  // Saving last also puts the values that were just read through the writer.
  PlayerStats::Instance()->SaveUserDetails();
}

// Takes the statuses straight from the argument, whereas the visit to "Rewards" depends on the
// text stored under `kRewardsKey`.
void ReadRewardStatuses(Input input) {
  RewardSystem& rewards = *RewardSystem::Instance();
  ApplyRewardStatuses(input, rewards.rewardsList);
  for (const RewardItemTemplate& reward : rewards.rewardsList) rewards.ClaimBtnCallback(reward.rewardID);
}

// Every loader here meets the same text, whatever form it expects of its own key. The calls that
// use or save a list come after those that load it.
void ReadIdLists(Input) {
  StoreManager::Instance()->SetClassicItem();
  DataManager& data = *DataManager::Instance();
  data.GetPlayersData(StoreManager::UnlockedPlayers());
  data.LoadCustomTeam(TournamentType::WorldCup);
  data.LoadTeamSquad();
  for (const Nation team : {Nation::Custom, Nation::India}) WorldCup::GetTeamRating(team);
  ChallengeSaveSystem::Instance()->Load();
  ChallengeSaveSystem::Instance()->SaveChallenge(9, 1);
  CustomChallengeSaveSystem::Instance()->SaveDominatorMode(1, 1, CustomChallengeSaveSystem::Mode::Dominator);
  DailyTaskManager::Instance()->IsChallengeComplete(1);
  Branding::Instance()->LoadFromPlayerPrefs();
  Branding::Instance()->GetTextureByType(BrandPlacement::Splash);
}

// The steps are chained, so the first that fails ends the walk and fails the visit.
bool PlayCustomTeam(Driver& game) {
  return errands::PressInTurn(game, {"Profile", "Back"}) && errands::StartExhibition(game, 3) &&
         Autoplay(game, Skill::expert).Play(3);
}

}  // namespace

std::vector<FuzzTarget> StoredTextTargets() {
  FuzzTarget tournament = Stored("tournament", kTournamentKeys, ReadTournaments, errands::PlayOnInWorldCup);
  tournament.samples = TournamentSamples;
  // Names and innings that a change of one field seldom makes, so that the match can be read further on.
  FuzzTarget testMatch = Stored("test-match", {TestMatchData::kPrefsKey}, ReadTestMatch, PlayOnInTestMatch);
  // The old function is copied into the lambda before `samples` is overwritten. Calling
  // `testMatch.samples` from inside instead would make the function call itself without end.
  testMatch.samples = [saved = testMatch.samples] {
    Texts texts = saved();
    texts.insert(texts.end(), {"10,20,Custom@10.0@154@10#Pakistan@9.4@98@10,Custom,Pakistan,1",
                               "6,27,India@6.0@60@10#Australia@6.0@130@7#India@3.2@41@4,India,Australia,0"});
    return texts;
  };
  // "preferences" has no `read`, so it does not reach `FuzzDepth::Reader`, and its visit has
  // nothing to add to the launch. "push-inbox" has no `visit`, so it does not reach
  // `FuzzDepth::Game`.
  return {
      Stored("saved-innings", {Prefs::kSession}, ReadInnings, PlayOnInTestMatch),
      testMatch,
      tournament,
      Stored("profile", {"DefaultUser"}, ReadProfile, PlayCustomTeam),
      Stored("rewards", {kRewardsKey}, ReadRewardStatuses, [](Driver& game) { return game.Press("Rewards"); }),
      Stored("id-lists", kIdListKeys, ReadIdLists, PlayCustomTeam),
      {.name = "preferences",
       .samples = [] { return Texts{SampleSaves()}; },
       .place = StoreSaves,
       .visit = [](Driver&) { return true; }},
      {.name = "push-inbox",
       .samples =
           [] { return Texts{"{\"topic\": \"news\", \"title\": \"A\", \"data\": {\"a\": 1}}\n{\"body\": \"B\"}\n"}; },
       .place = [](Input input) { files::Write(OmbrelPush::kInboxFile, input); },
       .read = [](Input) { WithNew<OmbrelPush>(&OmbrelPush::ReadInbox); }},
  };
}

}  // namespace taviq
