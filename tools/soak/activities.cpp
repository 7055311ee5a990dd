/*
 * Four pursuits that span several launches, each behind the Activity interface: shopping, claiming
 * rewards, a league and a test match. Resume and GoOn press buttons and leave the matches to
 * Autoplay, while Observe reads from the game's own managers how far things have got, so that
 * progress is judged by what the game itself holds. The first three store one purse of coins in
 * Prepare and later work out from it what the coins should be. The test match has no coins to
 * check, but keeps a little state to tell one innings from the next.
 */
#include "soak/activities.h"

#include "data/data_manager.h"
#include "data/player_stats.h"
#include "data/reward_system.h"
#include "data/store_manager.h"
#include "drive/autoplay.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/game_consts.h"
#include "frontend/main_menu/match_starts.h"
#include "frontend/tournament/leagues_screen.h"
#include "hud/screens/game_complete.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/tournament/world_cup.h"
#include "soak/errands.h"

namespace taviq {
namespace {

// The coins held before anything is bought, won or claimed. The balance checks count from it, so
// Prepare must store this same sum.
constexpr int kPurse = 100'000;

int Coins() { return StoreManager::Instance()->GetCoins(); }

class Purchases : public Activity {
  void Prepare() override { prefs::SetInt(Prefs::kTotalCoins, kPurse); }

  bool Resume(Driver& game) override {
    return game.Press("Storebutton") && game.Until([&] { return game.CanPress("BAT_Mode"); });
  }

  bool GoOn(Driver& game) override {
    const bool isBat = random::Int(0, 2) == 0;
    if (!errands::PressInTurn(game, {isBat ? "BAT_Mode" : "Bowl_Mode"})) return false;
    for (int steps = random::Int(0, 8); steps > 0; --steps)
      if (!errands::PressInTurn(game, {isBat ? "Bat_ItemsNext" : "Ball_ItemsNext"})) return false;
    if (!errands::PressInTurn(game, {isBat ? "BAT" : "BALL"})) return false;
    // An item without a buy button is left alone and still counts as a good visit: the step stays
    // where it was and the next GoOn picks again.
    if (!game.CanPress("BuyNowBTN")) return errands::PressInTurn(game, {"CancelBTN", "BacktoStore"});
    return errands::PressInTurn(game, {"BuyNowBTN", "BuyConfirm", "EquipBTN", "BacktoStore"});
  }

  Standing Observe() override {
    constexpr int kEnough = 8;
    Standing bought = Bought();
    bought.isOver = bought.step >= kEnough;
    return bought;
  }

  bool DoBooksBalance() const override { return Coins() == kPurse - Bought().score; }

  // Recounted from the purchased items at each call. An item that costs nothing adds no step:
  // prices of 500 and 0 give step 1 and score 500.
  static Standing Bought() {
    Standing bought;
    for (const int id : StoreManager::Instance()->PurchasedItemIDs()) {
      const int price = DataManager::Instance()->GetStoreData(id)->coinCost;
      bought.step += price > 0;
      bought.score += price;
    }
    return bought;
  }
};

class Claims : public Activity {
  void Prepare() override {
    prefs::SetInt(Prefs::kTotalCoins, kPurse);
    // Entries are joined by @, and each name to its number by an underscore. The totals are there
    // from the start, since GoOn only claims and plays no match.
    prefs::SetString("DefaultUser", "TotalRunScored_90000@TotalNoOfFours_9000@TotalNoOfSixes_9000@TotalNoOfWins_90");
  }

  bool Resume(Driver& game) override { return errands::PressInTurn(game, {"Rewards"}); }
  bool GoOn(Driver& game) override { return errands::PressInTurn(game, {"ClaimBtn"}); }
  Standing Observe() override { return Claimed(); }
  bool DoBooksBalance() const override { return Coins() == kPurse + Claimed().score; }

  static Standing Claimed() {
    const RewardSystem& rewards = *RewardSystem::Instance();
    // Over once nothing is left to claim; the loop below counts just the tasks whose reward has
    // been collected, the ones that have added to the coins.
    Standing claimed{.isOver = rewards.GetUnClaimCount() == 0};
    for (const RewardItemTemplate& reward : rewards.rewardsList) {
      for (const RewardSubTask& task : reward.subTasks) {
        if (task.statusCompletion != RewardCompletionStatus::RewardCollected) continue;
        ++claimed.step;
        claimed.score += task.rewardOnComplete;
      }
    }
    return claimed;
  }
};

/// A league whose every match costs a fee. From the moment that the fee is taken the match is paid for, and from the
/// moment that its result shows, it is booked and its reward is the player's; a kill in between costs only the match
/// in progress, which is then played again for nothing (or, in a tournament not stored yet, gives its fee back).
class Tournament : public Activity {
  static constexpr TournamentType kType = TournamentType::Zorl;

  void Prepare() override { prefs::SetInt(Prefs::kTotalCoins, kPurse); }

  bool Resume(Driver& game) override { return errands::PlayOnInTournament(game, kType); }

  bool GoOn(Driver& game) override {
    // Ends with Resume so that the next call starts from the same place as after a launch. A
    // failure at any stage skips the rest.
    return Autoplay(game, Skill::expert, time::Frame()).Play() && errands::ClaimAndLeave(game) && Resume(game);
  }

  // Two steps a match: its fee, then its result.
  Standing Observe() override {
    const InGameManager* match = InGameManager::Instance();
    // A result on show counts as played before it is booked, and its fee then no longer counts as
    // a step. With two matches booked and the third paid for, the step is 5; it is 6 once the
    // third result shows, and still 6 when that is booked.
    const bool isShownButNotBooked = match && scenes::FindFirst<GameComplete>() && !match->isResultReported;
    const int played = Line().matchesPlayed + isShownButNotBooked;
    return {.step = 2 * played + (League().IsFixturePaid() && !isShownButNotBooked),
            .score = Line().matchesWon,
            .isOver = Line().matchesPlayed > 0 && League().currentState != TournamentStage::Leauges};
  }

  // Every match booked, and the one paid for and not yet finished, cost a fee; every win paid its reward, whether it
  // was claimed before the kill or paid at the launch after it.
  bool DoBooksBalance() const override {
    const TeamStats line = Line();
    const int fees = line.matchesPlayed + League().IsFixturePaid();
    // With three matches booked, two of them won, and a fourth paid for, this expects the purse
    // plus two rewards less four fees.
    return Coins() == kPurse + line.matchesWon * Consts::kTournametLeagueReward - fees * LeaguesScreen::kMatchFee;
  }

  static const WorldCup& League() { return WorldCup::Instances()[ToInt(kType)]; }
  // The user's nation is looked for in both pools; in neither, a default line stands in.
  static TeamStats Line() {
    const WorldCup& cup = League();
    for (const PointsTable* pool : {&cup.poolATable, &cup.poolBTable})
      if (const TeamStats* line = pool->Find(cup.userNation)) return *line;
    return {};
  }
};

class TestMatch : public Activity {
  bool Resume(Driver& game) override {
    constexpr int kOversPerDay = 10;
    const bool isLoading =
        saved_test_match::Exists() ? errands::ResumeTestMatch(game) : errands::StartTestMatch(game, kOversPerDay);
    // Leaving the menus is not enough: Autoplay is started only after the match's manager exists.
    if (!isLoading || !game.Until([] { return InGameManager::Instance() != nullptr; })) return false;
    game.Wait(1);
    return true;
  }

  bool GoOn(Driver& game) override { return Autoplay(game, Skill::novice, time::Frame()).Play(); }

  Standing Observe() override {
    constexpr int kStepsPerInnings = 10'000, kScorePerRun = 100;
    const TestMatchData& match = *TestMatchData::Instance();
    const int innings = Count(match.inningsScoreInfo);
    SessionManager* sessions = SessionManager::Instance();
    // A new session manager means a new stadium, so the innings count of that moment is kept. When
    // the count moves on while the old scene still stands, its batting side belongs to the
    // finished innings and must not be added to the next one.
    if (sessions != scene) inningsOfScene = innings;
    scene = sessions;

    Standing standing{.step = innings * kStepsPerInnings, .isOver = match.result != WinningCondition::NONE};
    if (const TeamSession* side = sessions && innings == inningsOfScene ? sessions->BattingSide() : nullptr) {
      // With one innings counted, 37 balls faced and 52 runs for 3 wickets give step 10037 and
      // score 5203. The order holds while an innings stays under 10,000 balls.
      standing.step += side->ballsFaced;
      standing.score = side->runsScored * kScorePerRun + side->wicketsFallen;
    }
    return standing;
  }

  // The ball in progress: one ball faced is one step.
  int StepsInPlay() const override { return 1; }

  Ref<SessionManager> scene;  ///< Each innings has a stadium of its own.
  int inningsOfScene = 0;
};

}  // namespace

// A kind without a line of its own here becomes a test match.
std::unique_ptr<Activity> Activity::Of(ActivityKind kind) {
  if (kind == ActivityKind::Purchases) return std::make_unique<Purchases>();
  if (kind == ActivityKind::Claims) return std::make_unique<Claims>();
  if (kind == ActivityKind::Tournament) return std::make_unique<Tournament>();
  return std::make_unique<TestMatch>();
}

}  // namespace taviq
