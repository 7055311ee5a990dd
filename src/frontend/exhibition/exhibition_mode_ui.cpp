/*
 * Serves the team screen and both overs screens with one component, where job tells which of them
 * it is. Centring a carousel item is what selects it: the item carries its value in a component,
 * which the handler reads back. Teams are kept in teamA and teamB and copied to GameManager by
 * PublishTeams, while a number of overs goes straight to ButtonClick::NoOfOvers. The team lists
 * are filled once in OnStart, but the overs are refilled whenever OnFrame finds that the offer has
 * changed.
 */
#include "frontend/exhibition/exhibition_mode_ui.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "delivery/helpers/over_check.h"
#include "engine/core/ranges.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/resource_items.h"
#include "framework/ui/button_click.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"
#include "frontend/tournament/tournament.h"

namespace taviq {
namespace {

constexpr int kOversStep = 10, kFewestOvers = 10, kMostOvers = 50;

GameManager& Game() { return *GameManager::Instance(); }

template <class T>
T* Child(const Component& parent, std::string_view name) {
  return GlobalHelper::FindChild<T>(parent.Object(), name);
}

/// Replaces the carousel's items with so many copies of `prefab`, twice as many if it loops by duplicates.
const std::vector<Ref<CircularItem>>& Refill(CircularScroll& carousel, SceneObject* prefab, int count) {
  // The order counts: the old items go first, then the list of prefabs is replaced, and only then
  // are items made from it.
  carousel.ClearAll();
  carousel.itemPrefabs.assign(count, prefab);
  carousel.CheckItemAdded();
  return carousel.IntialOrder();
}

void LabelTeam(CircularItem& item, Nation team, bool isPlayer) {
  // OnTeamCentred reads the team and the side from this component, not from the object's name.
  auto& side = item.Object().GetOrAdd<ExiTeamObj>();
  side.team = team;
  side.isPlayer = isPlayer;
  item.Object().name = (isPlayer ? "Player_" : "Opp_") + EnumName(team);
  ui::SetText(item.Object().GetInChildren<ui::Text>(), EnumName(team));
  if (auto* flag = Child<ui::Image>(item, "Flag")) flag->texture = ResourceItems::Badge(team);
}

void LabelOvers(CircularItem& item, Overs overs) {
  auto& length = item.Object().GetOrAdd<OverCheck>();
  length.overs = overs;
  item.Object().name = EnumName(overs);
  ui::SetText(length.oversText, std::to_string(ChangeOverNameintoNo(overs)));
}

void OnOversCentred(CircularItem& item) {
  ButtonClick::NoOfOvers(ChangeOverNameintoNo(item.Object().GetOrAdd<OverCheck>().overs));
}

}  // namespace

int ChangeOverNameintoNo(Overs overs) {
  // Indexed by the numeric value of Overs, so the table has to follow the enum: value 0 gives 30
  // and value 4 gives 50. A value without an entry gives 0.
  static constexpr std::array kOvers{30, 20, 10, 3, 50};
  return HasIndex(kOvers, ToInt(overs)) ? kOvers[ToInt(overs)] : 0;
}

std::optional<Scenes> ExhibitionStadium(int stadiumType, bool isBeach) {
  using enum Scenes;
  constexpr int kFirstAwayType = 5, kLastAwayType = 13;  // in the order of their scenes
  if (isBeach) return stadiumType == 0 ? InGameStadium_Beach : InGameStadium_City;
  if (stadiumType == 0) return InGameStadiumA_DAY;
  if (stadiumType == 1) return InGameStadiumA_NIGHT;
  if (stadiumType < kFirstAwayType || stadiumType > kLastAwayType) return std::nullopt;
  // Counts on from the Galle scene, so type 5 is Galle itself and type 7 the second scene after
  // it. Types 2 to 4 and those above 13 have no stadium and were turned away above.
  return static_cast<Scenes>(ToInt(InGameStadium_Galle) + stadiumType - kFirstAwayType);
}

void ExhibitionModeUI::SetStadium(int type) {
  // Any other type is ignored and the earlier choice stays.
  if (type == 0 || type == 1) Game().stadiumType = type;
}

void ExhibitionModeUI::OnCreate() {
  // Includes inactive buttons, as one that is hidden now may be shown later and would otherwise do
  // nothing.
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(*button); });
  for (ScrollController* controller : Object().GetAllInChildren<ScrollController>(Inactive::Include)) {
    controller->highlighted.Connect(
        this, [this](CircularItem& item) { job == Job::Teams ? OnTeamCentred(item) : OnOversCentred(item); });
  }
  overCarousel = Child<CircularScroll>(*this, "Overs_Block_Panel");
  // Only a screen with both arrows uses the stepper. A step of 0 changes no valid count, but
  // writes the label, sets the arrows and passes on the starting number.
  if (prevOver && nextOver) StepOvers(0);
}

void ExhibitionModeUI::OnEnable() {
  ui::SetText(Child<ui::Text>(*this, "ExhitionTitle"), Title());
  SetActive(Object().Find("Exhibition_Stadium"), !IsMode(GameMode::TestMatch));
  // Nothing to publish before a team has been chosen; OnStart does it when it fills the lists. On
  // a later visit the choice is published again, as GameManager may hold other teams by then.
  if (teamA == Nation::None) return;
  PublishTeams();
  events::Queue(OnExhibitionFlagsGeneratedForTutorial{});
}

void ExhibitionModeUI::OnStart() {
  auto* own = Child<CircularScroll>(*this, "UserTeamPanel");
  auto* opposed = Child<CircularScroll>(*this, "OppTeamPanel");
  if (job != Job::Teams || !own || !opposed) return;

  const DataManager& data = *DataManager::Instance();
  std::vector<Nation> teams = isBeach ? data.GetBeachNations() : data.GetAvailableTeams();
  std::erase(teams, Nation::None);
  // The player's list has to be filled first: it settles teamA, which FillTeams compares with the
  // first opponent.
  FillTeams(*own, teams, true);
  // Dropped only after the player's list is made, so the custom team can be one's own but not the
  // opponent.
  std::erase(teams, Nation::Custom);
  if (!isBeach) random::Shuffle(teams);
  FillTeams(*opposed, teams, false);
  events::Queue(OnExhibitionFlagsGeneratedForTutorial{});
}

// FillOvers records the list that it shows, so the comparison holds again on the next frame and
// the carousel is not refilled without need.
void ExhibitionModeUI::OnFrame() {
  // Exhibitions and test matches share a screen, and so its list may have to change from one visit to the next.
  if (overCarousel && overCarousel->IsRunning() && listedOvers != OversOnOffer()) FillOvers();
}

void ExhibitionModeUI::OnClick(const ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "NextScreen") GoOn();
  if (name == "PrevOver") StepOvers(-1);
  if (name == "NextOver") StepOvers(1);
}

void ExhibitionModeUI::GoOn() {
  switch (job) {
    case Job::Teams:
      // Two equal teams lead nowhere, even if the click gets past the disabled button.
      if (teamA != teamB) OpenScreen(UIScreenID::EX_Exibition);
      break;
    case Job::MatchOvers:
      // A type without a stadium loads nothing and leaves the player on this screen.
      if (const auto stadium = ExhibitionStadium(Game().stadiumType, Game().isBeachMode)) Game().LoadLevel(*stadium);
      break;
    case Job::TournamentOvers:
      // Only a zero is replaced, so a state that was set earlier survives.
      if (Game().previousStateParamaeter == 0) Game().previousStateParamaeter = Tournament::kOversChosen;
      OpenScreen(UIScreenID::Tournaments);
      break;
  }
}

// The order of the tests sets the precedence: tournament overs before the test match, and the test
// match before the beach.
const char* ExhibitionModeUI::Title() const {
  if (job == Job::TournamentOvers) return Locale::kOverSelection;
  const bool isTeams = job == Job::Teams;
  if (IsMode(GameMode::TestMatch)) return isTeams ? Locale::kTestMatchTeamSelection : Locale::kTestMatchOverSelection;
  if (Game().isBeachMode) return isTeams ? Locale::kBeachTeamSelection : Locale::kBeachModeOverSelection;
  return isTeams ? Locale::kExhibitTeamSelection : Locale::kExhibitSelection;
}

// ---- Teams

void ExhibitionModeUI::FillTeams(CircularScroll& carousel, const std::vector<Nation>& teams, bool isPlayer) {
  const auto& items = Refill(carousel, teamTogglePrefab, Count(teams));
  // A looping carousel may hold each team twice, so the index wraps: with 6 teams and 12 items,
  // item 7 shows team 1.
  for (int i = 0; i < Count(items); ++i) LabelTeam(*items[i], teams[i % Count(teams)], isPlayer);
  // Has to come before teams.front(), which is undefined for an empty list.
  if (items.empty()) return;
  // Everybody has a custom team, but it is only the player's own once it has been given a name.
  const bool skipsFirst = isPlayer ? teams.front() == Nation::Custom && !SaveManager::HasKey(Prefs::kCustomTeamName)
                                   : teams.front() == teamA;
  // The second item is the start when the first will not do: an unnamed custom team for the
  // player, or for the opponent the team that the player already has.
  CircularItem& start = *items[skipsFirst && items.size() > 1 ? 1 : 0];
  carousel.CentreOn(start);
  // Called directly rather than left to the carousel's signal, so that the choice is settled when
  // FillTeams returns.
  OnTeamCentred(start);
}

void ExhibitionModeUI::OnTeamCentred(CircularItem& item) {
  // The choice is stored even when the screen is closing; only its publication is held back, and
  // OnEnable makes up for that on the next visit.
  const auto& side = item.Object().GetOrAdd<ExiTeamObj>();
  (side.isPlayer ? teamA : teamB) = side.team;
  // A carousel may still be gliding while its screen fades away.
  if (auto* screen = Object().GetInParents<UIScreen>(); !screen || screen->IsOpen()) PublishTeams();
}

void ExhibitionModeUI::PublishTeams() {
  Game().teamA = teamA;
  Game().teamB = teamB;
  ui::SetText(Child<ui::Text>(*this, "UserTxt"), Game().GetTeamDisplayName(teamA));
  ui::SetText(Child<ui::Text>(*this, "OppTxt"), Game().GetTeamDisplayName(teamB));
  if (auto* next = Child<ui::Button>(*this, "NextScreen"))
    next->SetInteractable(teamA != Nation::None && teamB != Nation::None && teamA != teamB);
}

// ---- Overs

std::vector<Overs> ExhibitionModeUI::OversOnOffer() const {
  const auto& all = EnumValues<Overs>();
  std::vector<Overs> offer(all.begin(), all.end());
  // Three overs are withheld only if both conditions hold; otherwise the whole enum is on offer.
  if (isThreeOvers && IsMode(GameMode::TestMatch)) std::erase(offer, Overs::Three);
  return offer;
}

void ExhibitionModeUI::FillOvers() {
  listedOvers = OversOnOffer();
  const auto& items = Refill(*overCarousel, overTogglePrefab, Count(listedOvers));
  for (int i = 0; i < Count(items); ++i) LabelOvers(*items[i], listedOvers[i % Count(listedOvers)]);
  // Compares numbers of overs rather than enum values: among 30, 20, 10, 3 and 50 the carousel
  // starts at 3, and without the 3 it starts at 10.
  const int shortest = IndexOf(listedOvers, std::ranges::min(listedOvers, {}, ChangeOverNameintoNo));
  if (HasIndex(items, shortest)) overCarousel->CentreOn(*items[shortest]);
}

void ExhibitionModeUI::StepOvers(int direction) {
  // A step past either end is clamped: 50 and one step up give 60, which becomes 50 again.
  oversCount = std::clamp(oversCount + direction * kOversStep, kFewestOvers, kMostOvers);
  // Each arrow disappears at its own end of the range, so at 10 only the way up is left.
  SetActive(prevOver, oversCount > kFewestOvers);
  SetActive(nextOver, oversCount < kMostOvers);
  if (overchangeObject)
    ui::SetText(overchangeObject->GetInChildren<ui::Text>(), fmt::format("{} {}", oversCount, Locale::kOvers));
  ButtonClick::NoOfOvers(oversCount);
}

}  // namespace taviq
