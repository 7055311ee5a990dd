/*
 * Leads the player through setting up a tournament as a small state machine, in which `shown`
 * names the panel that is visible. A click, or a note left by another screen, picks the next step,
 * and EnableScreen switches the panels and fills in the texts of the new one. `shown`, `userTeam`
 * and `isCustomStyle` have to survive a trip to the overs or custom team screen, because OnEnable
 * resumes from them. ShowLeagues starts the tournament and shows its draw, from which the player
 * goes on to a random stadium.
 */
#include "frontend/tournament/tournament.h"

#include <fmt/core.h>

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"
#include "frontend/tournament/tournament_texts.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

using enum Tournament::ScreenType;

constexpr int kT20Overs = 20;
/// A single league is shown in both halves of the board, and this many sides go in the first.
constexpr int kLeagueSidesInFirstHalf = 5;

GameManager& Game() { return *GameManager::Instance(); }
WorldCup& Cup() { return *WorldCup::Instance(); }
bool HasFixedLength() { return WorldCup::currentTournament == TournamentType::WorldT20Cup; }

// The first word of the table that occurs anywhere in the text wins, and a text with none of them
// gives no type.
std::optional<TournamentType> TypeNamedIn(std::string_view text) {
  using enum TournamentType;
  static constexpr std::pair<const char*, TournamentType> kWords[] = {
      {"Zorl", Zorl}, {"WorldCup", WorldCup}, {"Wexbar", Wexbar}, {"AsiaCup", AsiaCup}, {"WT20", WorldT20Cup}};
  for (const auto& [word, type] : kWords)
    if (Contains(text, word)) return type;
  return std::nullopt;
}

void GoToStadium() {
  Game().gameMode = GameMode::Tournament;
  Game().LoadLevel(Game().GetRandomStadium());
}

}  // namespace

void Tournament::OnCreate() {
  MenuPage::OnCreate();
  // An item that has no CheckNation yet gets one with `Nation::None`, which OnTeamCentred ignores,
  // so a centring reported before CreateTeam has labelled the items does not change the side.
  teamCarousel->Object().Get<ScrollController>()->highlighted.Connect(
      this, [this](CircularItem& item) { OnTeamCentred(item.Object().GetOrAdd<CheckNation>().objectNation); });
}

// The note is handled first and a requested competition second, so the request has the last word
// on which panel shows. Both values are emptied as they are read, and a later visit does not act
// on them again.
void Tournament::OnEnable() {
  ShowScreenBasedOnParamater();
  DirectlyGoToRequiredTournamentScreen();
}

void Tournament::OnFrame() {
  MenuPage::OnFrame();
  // An empty `listedTeams` is the request to fill the carousel: ChooseTeamAgain clears it, and the
  // next frame in which the carousel runs builds the items anew.
  if (teamCarousel->IsRunning() && listedTeams.empty()) CreateTeam();
  if (shown == TeamSelection) SetPressable(Find("TeamSelection_Next"), userTeam != Nation::None);
}

// ---- Getting about

void Tournament::ShowScreenBasedOnParamater() {
  const int note = std::exchange(Game().previousStateParamaeter, 0);
  // The description counts as setting up only with a custom team, since "CreateMyTeam" opens the
  // other screen while that panel is still the shown one. Outside the set-up, TournamentSelection
  // is kept and every other panel gives way to Modes.
  const bool isSettingUp =
      shown == TeamSelection || shown == LeagueList || (shown == DescriptionScreen && isCustomStyle);
  if (!isSettingUp) return EnableScreen(shown == TournamentSelection ? shown : Modes);
  if (note == kOversDeclined) return ChooseTeamAgain();
  // The note that means "go on" depends on the panel that was left. From the description it is 101
  // and from the team selection or the draw it is 120; both lead to ShowLeagues. Without a
  // matching note, as with 0, the same panel is simply shown again.
  const bool isReady = shown == DescriptionScreen ? note == kCustomTeamReady : note == kOversChosen;
  isReady ? ShowLeagues() : EnableScreen(shown);
}

void Tournament::DirectlyGoToRequiredTournamentScreen() {
  const std::optional<TournamentType> type = TypeNamedIn(std::exchange(Game().whatToShowOnTournamentScreen, {}));
  if (!type) return;
  isDirectlyGoingToRequiredTournament = true;
  Select(*type);
}

// `shown` changes even when `panels` has no entry for the type; in that case all panels are hidden
// and no text is filled in.
void Tournament::EnableScreen(ScreenType type) {
  shown = type;
  for (int i = 0; i < Count(panels); ++i) SetActive(panels[i], i == static_cast<int>(type));
  if (!HasIndex(panels, static_cast<int>(type))) return;
  ShowCurrentTournament(*panels[static_cast<int>(type)]);
  if (type == TournamentSelection) ShowProgress();
  if (type == DescriptionScreen) ShowDescription();
  if (type != Modes) return;
  // The mark is set for each competition and not just the current one, as several can be in
  // progress side by side.
  for (const WorldCup& cup : WorldCup::Instances())
    ShowChild(Find(kTypeButtons[ToInt(cup.tournamentType)]), "InProgress", cup.currentState != TournamentStage::None);
}

void Tournament::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  // The back buttons of all panels share one path, because StepBack decides by `shown` and not by
  // the button. They return before the base class sees the click, so the sound is played here.
  if (Includes(std::array{"Back", "ctBack", "zorlBack", "tsBack", "BackToTeamSelection", "BackToReward"}, name)) {
    PlayAudio(ToInt(ButtonSounds::_buttonClick));
    return StepBack();
  }
  MenuPage::OnClick(button);
  // The position of the name in kTypeButtons is cast straight to the type, so that array must keep
  // the order of the enumeration.
  if (const int type = IndexOf(kTypeButtons, name); type >= 0) {
    Select(static_cast<TournamentType>(type));
  } else if (auto* item = button.Object().Get<CircularItem>()) {
    teamCarousel->CentreOn(*item);
  } else if (name == "Continue") {
    Cup().ContinueTournament();
    GoToStadium();
  } else if (name == "StartTournament") {
    // The tournament in progress is dropped here, before a side is chosen, and not later when the
    // new draw is made.
    Cup().DeleteTournamentData();
    EnableScreen(DescriptionScreen);
  } else if (name == "ChooseZorlTeam") {
    isCustomStyle = false;
    ChooseTeamAgain();
  } else if (name == "CreateMyTeam") {
    // `shown` stays at DescriptionScreen on purpose: together with this flag it tells
    // ShowScreenBasedOnParamater that the player is coming back from making a team.
    isCustomStyle = true;
    userTeam = Nation::Custom;
    Open(UIScreenID::CustomTeam);
  } else if (name == "NextTeam" || name == "PrevTeam") {
    teamCarousel->Step(name == "NextTeam" ? 1 : -1);
  } else if (name == "TeamSelection_Next") {
    ConfirmTeam();
  } else if (name == "LeagueSelection_next") {
    GoToStadium();
  } else if (name == "PointsTable") {
    Open(UIScreenID::PointTable);
  }
}

void Tournament::StepBack() {
  switch (shown) {
    case TournamentSelection:
    case DescriptionScreen:
      return isDirectlyGoingToRequiredTournament ? LeaveToMainMenu() : EnableScreen(Modes);
    case TeamSelection:
      return EnableScreen(DescriptionScreen);
    case TeamSelectionRewardsScreen:
      return EnableScreen(TeamSelection);
    case LeagueList:
      // A competition of fixed length never visited the overs screen, so its step back leads to
      // the choice of side.
      return HasFixedLength() ? ChooseTeamAgain() : Open(UIScreenID::TournamentOverScreen);
    case Modes:
      return LeaveToMainMenu();
  }
}

void Tournament::Select(TournamentType type) {
  // The type has to be set before EnableScreen runs, since the panel's name, picture and
  // description are all looked up by `currentTournament`.
  WorldCup::currentTournament = type;
  EnableScreen(Cup().currentState == TournamentStage::None ? DescriptionScreen : TournamentSelection);
}

/// The way back from there leads here, and not to a screen that was visited in between.
void Tournament::Open(UIScreenID screen) {
  UIScreenManager::Instance()->ClearBackStack();
  OpenScreen(screen);
}

void Tournament::LeaveToMainMenu() {
  // Nothing else clears this flag. Until then, stepping back from the first panels leaves for the
  // main menu instead of showing Modes.
  isDirectlyGoingToRequiredTournament = false;
  shown = Modes;  // for the next visit
  // The order is the reverse of that in Open: clearing the stack after the change also removes
  // whatever opening the menu put there, so no way back to the set-up remains.
  OpenScreen(UIScreenID::MainMenu);
  UIScreenManager::Instance()->ClearBackStack();
}

// ---- The side

void Tournament::ChooseTeamAgain() {
  // A custom side is not in the carousel, so its choice is made again on the description panel.
  if (isCustomStyle) return EnableScreen(DescriptionScreen);
  listedTeams.clear();
  EnableScreen(TeamSelection);
}

void Tournament::CreateTeam() {
  listedTeams = Game().GetCurrentTournamentTeams(false);
  std::erase(listedTeams, Nation::None);
  // The earlier choice is looked up before `userTeam` is reset, so the carousel can return to it.
  // A side that is not listed, such as the custom one, gives -1 and thus starts at item 0. While
  // `userTeam` is None, OnFrame keeps the "Next" button unpressable.
  const int start = std::max(IndexOf(listedTeams, userTeam), 0);
  userTeam = Nation::None;
  teamCarousel->ClearAll();
  teamCarousel->itemPrefabs.assign(listedTeams.size(), teamTogglePrefab);
  teamCarousel->CheckItemAdded();

  // Items and sides are paired by index, so this relies on the carousel holding no more items than
  // the prefabs assigned above, one for each listed side.
  const std::vector<Ref<CircularItem>>& items = teamCarousel->IntialOrder();
  for (int i = 0; i < Count(items); ++i) {
    SceneObject& item = items[i]->Object();
    const Nation team = item.GetOrAdd<CheckNation>().objectNation = listedTeams[i];
    item.name = "Player_" + EnumName(team);
    WriteText(&item, Game().GetTeamDisplayName(team));
    ShowFlag(item.Find("Flag"), team);
  }
  if (HasIndex(items, start)) teamCarousel->CentreOn(*items[start]);
}

void Tournament::OnTeamCentred(Nation team) {
  if (team == Nation::None) return;
  userTeam = team;
  WriteText(this, "ChosenTeam", Game().GetTeamDisplayName(team));
  WriteText(this, "ChosenRating", fmt::format("TEAM RATING {:.0f}", WorldCup::GetTeamRating(team)));
}

void Tournament::ConfirmTeam() {
  // Other competitions go by way of the overs screen, whose note kOversChosen brings them to
  // ShowLeagues on return.
  if (!HasFixedLength()) return Open(UIScreenID::TournamentOverScreen);
  Game().numberOfOvers = kT20Overs;
  ShowLeagues();
}

// ---- What the panels say

void Tournament::ShowLeagues() {
  // The pools that ApplyTeamFlags reads belong to the started tournament, so starting it comes
  // first.
  Cup().StartTournament(userTeam, Game().numberOfOvers);
  EnableScreen(LeagueList);
  ApplyTeamFlags();
}

void Tournament::ApplyTeamFlags() {
  std::vector<Nation> left = Cup().PoolATeamList(), right = Cup().PoolBTeamList();
  const bool hasPools = !right.empty();
  ShowChild(this, "PoolAtxt", hasPools);
  ShowChild(this, "PoolBtxt", hasPools);
  // A league of eight sides becomes five on the left and three on the right. With five or fewer,
  // the right half stays empty.
  if (!hasPools && Count(left) > kLeagueSidesInFirstHalf) {
    right.assign(left.begin() + kLeagueSidesInFirstHalf, left.end());
    left.resize(kLeagueSidesInFirstHalf);
  }
  // Both halves are brought to exactly six entries, so the loop can index them freely. The added
  // None entries make ChangeTeamData hide their slots, which also clears away sides of an earlier,
  // larger draw.
  left.resize(kSlotsPerPool, Nation::None);
  right.resize(kSlotsPerPool, Nation::None);
  for (int i = 0; i < kSlotsPerPool; ++i) {
    ChangeTeamData(fmt::format("Leauges_A{}", i + 1), left[i]);
    ChangeTeamData(fmt::format("Leauges_B{}", i + 1), right[i]);
  }
}

void Tournament::ChangeTeamData(const std::string& slotName, Nation team) {
  SceneObject* slot = Find(slotName);
  SetActive(slot, team != Nation::None);
  WriteText(slot, "Label", ToUpper(Game().ConvertTeamName(team)));
  WriteText(slot, "TeamName", Game().GetTeamDisplayName(team));
  ShowFlag(Child(slot, "Flag"), team);
  ShowChild(slot, "Own", team == userTeam);
}

void Tournament::ShowProgress() {
  const WorldCup& cup = Cup();
  // The player's side stands in one of the two tables. If it is in neither, a default record is
  // shown instead.
  const TeamStats* line = cup.poolATable.Find(cup.userNation);
  if (!line) line = cup.poolBTable.Find(cup.userNation);
  const TeamStats record = line ? *line : TeamStats{};
  WriteText(this, "Header", TextsOf(cup.tournamentType).name);
  WriteText(this, "OwnTeam", Game().GetTeamDisplayName(cup.userNation));
  ShowFlag(Find("OwnFlag"), cup.userNation);
  WriteText(this, "OwnPlayed", std::to_string(record.matchesPlayed));
  WriteText(this, "OwnWon", std::to_string(record.matchesWon));
  WriteText(this, "OwnPoints", std::to_string(record.points));
  WriteText(this, "OwnOvers", std::to_string(cup.numOfOvers));
}

void Tournament::ShowDescription() {
  const TournamentTexts& texts = TextsOf(WorldCup::currentTournament);
  WriteText(this, "titleTxt", texts.welcome);
  WriteText(this, "contentTxt", texts.description);
  WriteText(this, "contentTxt3", texts.invitation);
}

}  // namespace taviq
