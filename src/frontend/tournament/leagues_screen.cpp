/*
 * Shows the player what comes next in the tournament and collects the match fee. The page is built
 * once, on creation, from the stage: a list of the user's fixtures in the league, a bracket after
 * it. A press on the "PLAY" row leads through the payment to the match centre, or to a pop-up
 * where watching a video can stand in for the coins. The screen and the separate fee pop-up share
 * the paid mark in `WorldCup`, so a fixture paid through one is not charged again by the other.
 */
#include "frontend/tournament/leagues_screen.h"

#include <fmt/core.h>

#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/menu_page.h"
#include "frontend/tournament/brackets.h"
#include "frontend/tournament/tournament_texts.h"
#include "hud/screens/default_ui.h"
#include "hud/screens/match_exits.h"
#include "modes/tournament/world_cup.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr const char* kNoCoinsPopUp = "NotEnoughMatchFee";
constexpr const char* kVideoPopUp = "WatchVideoResultPopup";

std::string NameOf(Nation team) { return GameManager::Instance()->GetTeamDisplayName(team); }
void OpenMatchCentre() { OpenScreen(UIScreenID::Tournaments_MatchCenter); }

/// Takes the current fixture's fee unless it has been paid already. False, taking nothing, when the player is short.
bool PayOnce(int fee) {
  WorldCup& cup = *WorldCup::Instance();
  // Asked before the store, so that a player who comes back from the match centre and presses
  // again is not charged twice.
  if (cup.IsFixturePaid()) return true;
  if (!StoreManager::Instance()->Spend(fee)) return false;
  // In the frame of the payment, so that the store holds both or neither.
  cup.MarkFixturePaid(fee);
  return true;
}

void ShowSide(const SceneObject* group, const std::string& flag, Nation team) {
  // An open side leaves its group untouched, with the "Open" child as the scene has it.
  if (team == Nation::None) return;
  ShowFlag(Child(group, flag), team);
  // The other children are named after the flag: "Flag1" goes with "Flag1Text", "Flag1Open" and
  // "Flag1Own".
  WriteText(group, flag + "Text", NameOf(team));
  ShowChild(group, flag + "Text", true);
  ShowChild(group, flag + "Open", false);
  ShowChild(group, flag + "Own", team == WorldCup::Instance()->userNation);
}

}  // namespace

void LeaguesScreen::OnCreate() {
  MatchScreen::OnCreate();
  onEscape = [this] { OnEscape(); };
  ShowCurrentTournament(Object());
  const WorldCup& cup = *WorldCup::Instance();
  // Outside a tournament there is neither a list nor a bracket to fill, and `PlayOffBracket` below
  // would otherwise be shown with open ties.
  if (cup.currentState == TournamentStage::None) return;
  if (cup.currentState == TournamentStage::Leauges) return ListFixtures();
  if (cup.tournamentType == TournamentType::WorldT20Cup) return ShowBracket("WorldT20UI", WorldT20Bracket(cup));
  ShowBracket("FinalsUI", PlayOffBracket(cup));
}

// ---- Fixtures

void LeaguesScreen::ListFixtures() {
  ShowChild(this, "LeaguesUI", true);
  ShowChild(this, "LeaguesUI_bottom", true);
  if (!leaguesTemplate || !Find("Content")) return;

  const WorldCup& cup = *WorldCup::Instance();
  int played = 0, listed = 0;
  // Results are matched to fixtures by index, so the loop walks the whole league and skips the
  // matches of others, rather than filtering first and losing the index.
  for (int i = 0; i < Count(cup.leauges); ++i) {
    const Fixture& fixture = cup.leauges[i];
    if (!fixture.Involves(cup.userNation)) continue;
    if (HasIndex(cup.results, i)) {
      AddResult(cup.results[i]);
      ++played;
    } else if (listed == played) {
      AddNextMatch(fixture);
    } else {
      ShowChild(&AddRow("LOCKED", lockedColor, fixture, "VS"), "Locked", true);
    }
    ++listed;
  }
  WriteText(this, "matchCount",
            fmt::format("{} : {}/{}    {} :{}", Locale::kMatches, played, listed, Locale::kPosition,
                        cup.GetUserPositionInPool()));
}

SceneObject& LeaguesScreen::AddRow(const std::string& state, Color tint, const Fixture& sides, std::string_view link) {
  SceneObject& row = leaguesTemplate->Clone(Find("Content"));
  // The state doubles as the object's name, and `OnClick` goes by that name: renaming "PLAY" here
  // would stop the row from asking for the fee.
  row.name = state;
  row.SetActive(true);
  // Numbered by its place under the parent, counted from 0, so rows have to be added in the order
  // of the fixtures.
  WriteText(&row, "MatchNumber", fmt::format("MATCH {}", row.SiblingIndex() + 1));
  ShowFlag(row.Find("t1"), sides.teamA);
  ShowFlag(row.Find("t2"), sides.teamB);
  WriteText(&row, "resultTxt", fmt::format("{}\n{}\n{}", NameOf(sides.teamA), link, NameOf(sides.teamB)));
  WriteText(&row, "statusTxt", state);
  if (auto* status = ChildWith<ui::Image>(&row, "Status")) status->color = tint;
  return row;
}

void LeaguesScreen::AddResult(const MatchResult& result) {
  // The winner is put first, whichever side of the fixture he was, so that the text reads as
  // winner, "Won", loser.
  const Fixture sides{result.winnerTeam.team, result.looserTeam.team};
  // A tie is ruled out first, so that the user's team standing in `winnerTeam` does not make it a
  // win.
  const bool isWin = !result.IsTie() && sides.teamA == WorldCup::Instance()->userNation;
  const SceneObject& row = result.IsTie() ? AddRow("DRAW", lostColor, sides, "VS")
                                          : AddRow(isWin ? "WON" : "LOST", isWin ? wonColor : lostColor, sides, "Won");
  ShowChild(&row, "tick", true);
}

void LeaguesScreen::AddNextMatch(const Fixture& fixture) {
  SceneObject& row = AddRow("PLAY", playColor, fixture, "VS");
  ShowChild(&row, "statusTxt", false);
  ShowChild(&row, "MatchFeePanel", true);
  ShowChild(&row, "Own", true);
  const bool isPaid = WorldCup::Instance()->IsFixturePaid();
  // The coin goes with a price, and "PAID" takes its place once the fee is settled, by coins or by
  // video.
  ShowChild(&row, "FeeCoin", !isPaid);
  WriteText(&row, "MatchFeeCoins", isPaid ? "PAID" : std::to_string(matchFee));
  // The whole row acts as the button, whether or not the template brought one along.
  Hook(row.GetOrAdd<ui::Button>());
  StartRoutine(CenterToItem(&row));
}

Routine LeaguesScreen::CenterToItem(Ref<SceneObject> row) {
  co_await NextFrame();  // by when the list has been laid out
  // The row may have gone during the wait, so it is tested again before its list is looked up.
  if (auto* list = row ? row->GetInParents<ui::ScrollView>() : nullptr) list->ScrollTo(*row->Get<ui::Rect>());
}

void LeaguesScreen::ShowBracket(std::string_view panel, const std::vector<BracketTie>& ties) {
  ShowChild(this, panel, true);
  ShowChild(this, "FinalsUI_bottom", true);
  for (const BracketTie& tie : ties) {
    const SceneObject* group = Child(Find(panel), tie.group);
    ShowSide(group, "Flag1", tie.sides.teamA);
    ShowSide(group, "Flag2", tie.sides.teamB);
  }
}

// ---- The fee

void LeaguesScreen::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "PLAY") {
    PayFee();
  } else if (name == "WatchVideo") {
    AdManager::Instance()->ShowVideoAd(this, [this](bool isWatched) { OnWatchingVideoAd(isWatched); });
  } else if (name == "BackEnoughPopup") {
    ShowChild(this, kNoCoinsPopUp, false);
  } else if (name == "VideoOk" || name == "VideoFailOk") {
    CloseVideoResult();
  } else if (name == "T20Next" || name == "Next_Final") {
    OpenMatchCentre();
  } else if (name == "PointsTable") {
    OpenScreen(UIScreenID::PointTable);
  } else if (name == "BackMainMenu") {
    QuitToMainMenu();
  }
}

void LeaguesScreen::OnEscape() {
  // The back key closes one pop-up at a time. Closing the video's result this way counts as its OK
  // button, so a paid fee still leads on to the match.
  if (IsChildShown(this, kNoCoinsPopUp)) return ShowChild(this, kNoCoinsPopUp, false);
  IsChildShown(this, kVideoPopUp) ? CloseVideoResult() : DefaultUI::ToggleExitPopUp();
}

void LeaguesScreen::PayFee() {
  if (PayOnce(matchFee)) return OpenMatchCentre();
  ShowChild(this, kNoCoinsPopUp, true);
  // Looked up at each opening of the pop-up, since whether a video is available can change between
  // two presses.
  SetPressable(Find("WatchVideo"), AdManager::Instance()->IsVideoAdAvailable());
}

void LeaguesScreen::OnWatchingVideoAd(bool isWatched) {
  // Kept until the result is closed, because the player first reads the message and the way on is
  // chosen in `CloseVideoResult`.
  isFeePaidByVideo = isWatched;
  // Paid with a video, so there is nothing to pay back.
  if (isWatched) WorldCup::Instance()->MarkFixturePaid(0);
  ShowChild(this, kNoCoinsPopUp, false);
  ShowChild(this, kVideoPopUp, true);
  WriteText(Find(kVideoPopUp), "Message_Txt",
            isWatched ? "THANKS FOR WATCHING! \n YOU HAVE SUCCESSFULLY PAID THE MATCH FEE"
                      : "WATCHING VIDEO IS UNSUCCESSFULL");
  ShowChild(this, "VideoOk", isWatched);
  ShowChild(this, "VideoFailOk", !isWatched);
}

void LeaguesScreen::CloseVideoResult() {
  ShowChild(this, kVideoPopUp, false);
  // After an unsuccessful video the player is back at the list, with the fee still due.
  if (isFeePaidByVideo) OpenMatchCentre();
}

void MatchFeePopUp::OnStart() {
  // Hidden buttons are connected as well, so that one switched on later responds.
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(*button); });
  WriteText(this, "FeeCoins", std::to_string(matchFee));
  WriteText(this, "RewardCoins", std::to_string(rewardCoins));
}

void MatchFeePopUp::OnFrame() {
  // Switching the object off runs `OnDisable`, which hands the back key back to the screens.
  if (input::BackPressed()) SetObjectActive(false);
}

void MatchFeePopUp::LetScreensHaveTheBackKey(bool let) {
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->considerDeviceBackBtn = let;
}

void MatchFeePopUp::OnClick(const ui::Button& button) {
  // The name is tested before the payment, so "Back" costs nothing. When the coins do not suffice,
  // `isPaid` is false and the pop-up stays open.
  const bool isPaid = button.Object().name == "Pay" && PayOnce(matchFee);
  if (isPaid || button.Object().name == "Back") SetObjectActive(false);
  if (isPaid) OpenMatchCentre();
}

}  // namespace taviq
