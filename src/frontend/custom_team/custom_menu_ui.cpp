/*
 * Runs the editor of the custom team: a squad list beside a pool list, with dialogs for swapping,
 * naming and finishing. A choice in the squad sets destPlayer and one in the pool sets
 * sourcePlayer, in either order; once both are set, AskToSwap opens the dialog and Swap writes the
 * new id into DataManager's customMembers. Two choices in the squad swap places at once. The tour
 * can hold back or redirect most of these actions, so the handlers ask it for its current step.
 * Edits stay in customMembers until Done or PerformNextAction saves them.
 */
#include "frontend/custom_team/custom_menu_ui.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/menu_behaviours.h"
#include "frontend/custom_team/custom_team_tour.h"
#include "frontend/custom_team/player_rows.h"
#include "frontend/custom_team/player_unlocker.h"
#include "frontend/custom_team/team_name.h"
#include "match/team_maker.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

using TutType = CustomTeamTour::TutType;

constexpr Color kFreeColor{1, 0.6431f, 0};
constexpr Color kLockedColor{0.6615686f, 0.6615686f, 0.6615686f, 0.6615686f};
constexpr Color kReserveColor{0.62f, 0.62f, 0.62f};
// Added to a role's index in playerTypeImages to reach its locked picture: the three normal ones
// are at 0 to 2, the locked ones at 3 to 5.
constexpr int kFirstLockedIcon = 3;

// What the tournament screens are told of how this one was left.
constexpr int kTeamIsReady = 101;
constexpr int kWentBack = 111;

struct Pool {
  StarType grade;
  const char* button;
  const char* tab;
};

constexpr Pool kPools[] = {{StarType::ThreeStar, "PoolA", "PoolA_Tog"},
                           {StarType::TwoStar, "PoolB", "PoolB_Tog"},
                           {StarType::OneStar, "PoolC", "PoolC_Tog"}};

UIScreenManager& Screens() { return *UIScreenManager::Instance(); }

void SaveSquad() { DataManager::Instance()->SaveCustomTeam(WorldCup::currentTournament); }

// The fraction is cut off, so 87.9 shows as 87. Sorting uses the full rating, so rows that show
// the same number can still have a definite order.
std::string RatingText(const PlayerData& player) { return std::to_string(static_cast<int>(player.RoleRating())); }

void Tint(const SceneObject* row, std::string_view label, Color color) {
  if (auto* text = ChildWith<ui::Text>(row, label)) text->color = color;
}

// Calls the handler only when the row turns on. Code here can therefore switch rows off, as
// DropChoices does, without making a choice.
template <class Screen>
void OnChosen(const SceneObject& row, Screen* screen, void (Screen::*handler)(ui::Toggle&)) {
  ui::Toggle* toggle = row.Get<ui::Toggle>();
  toggle->changed.Connect(screen, [=](bool isOn) {
    if (isOn) (screen->*handler)(*toggle);
  });
}

}  // namespace

void CustomMenuUI::OnCreate() {
  UIScreen::OnCreate();
  maker = Object().GetOrAdd<TeamMaker>();
  unlocker = Object().GetOrAdd<PlayerUnlocker>();
  tour = Object().GetOrAdd<CustomTeamTour>();

  unlocker->unlocked.Connect(this, [this](int playerId) { ShowPoolRow(playerId); });
  unlocker->paid.Connect(this, [this] { ShowTotals(); });
  tour->stepChanged.Connect(this, [this] { ShowBackButtons(); });
  inputName->changed.Connect(this, [this](const std::string&) { ShowChild(this, "ErrorText", false); });
  if (auto* drags = Object().GetInChildren<DragFinder>(Inactive::Include)) {
    drags->onMyTeamScrolled = [this] {
      if (tour->IsAt(TutType::MYSQUAD)) tour->ShowNextTutorial();
    };
  }
  if (const std::string name = SaveManager::GetString(Prefs::kCustomTeamName); !name.empty())
    ui::SetText(teamNamePanel, name);
}

void CustomMenuUI::OnEnable() {
  // The lists below read the maker's allPlayers, so the maker runs before them.
  maker->PickDefaultTeam(WorldCup::currentTournament);
  unlocker->Dismiss();
  donePopup->SetActive(false);
  editTeamWindow->SetActive(false);
  DropChoices();
  ListSquad();
  ShowPoolSelection();
  // This tour step waits for a choice in the pool, so a pool must be open. It comes after
  // ShowPoolSelection, which would close it again.
  if (tour->IsAt(TutType::SWAPPLAYER)) ShowPool(StarType::ThreeStar);
  tour->Resume();
}

void CustomMenuUI::OnStart() { tour->Begin(); }

// The rows are rebuilt on the next enable. ListSquad skips a player who already has a row, so rows
// left here would keep their old place and text.
void CustomMenuUI::OnDisable() {
  for (SceneObject* list : {myContainer.Get(), teamContainer.Get()})
    if (list) RemoveRows(*list);
}

void CustomMenuUI::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "Back") {
    // Not through the base, whose own step back would be a second one.
    PlayAudio(ToInt(ButtonSounds::_buttonClick));
    GameManager::Instance()->previousStateParamaeter = kWentBack;
    return BackToCUstomScreenMain();
  }
  UIScreen::OnClick(button);
  if (unlocker->HandleClick(name)) return;
  for (const Pool& pool : kPools)
    if (name == pool.button) return ChoosePool(pool.grade);

  if (name == "BackToPoolSelectionBTN") return BackToCUstomScreenMain();
  if (name == "Cancel" || name == "ClosePopUp") OnCancel();
  if (name == "Swap") return Swap();
  if (name == "swapCancel") return DropChoices();
  if (name == "Edit") return EditName();
  if (name == "Ok") return AcceptName();
  if (name == "PoolAClose" || name == "poolCClose") return tour->ShowTip(0);
  if (name == "CloseTutorial") return tour->Close();
  if (name == "Next") return PerformNextAction();
  if (name == "doneBtn") return Done();
  if (name == "DoneCloseBtn") return donePopup->SetActive(false);
  if (name == "DonePopupOk") {
    GameManager::Instance()->previousStateParamaeter = kTeamIsReady;
    OpenScreen(UIScreenID::TournamentOverScreen);
  }
}

void CustomMenuUI::OnValueChange(ui::Toggle& toggle, bool value) {
  for (const Pool& pool : kPools)
    if (value && toggle.Object().name == pool.tab) ChoosePool(pool.grade);
}

const PlayerData* CustomMenuUI::PoolPlayer(int playerId) const {
  const TeamMaker::PlayerStat* stat = maker->allPlayers.Find(playerId);
  return stat ? stat->playerData : nullptr;
}

// The id must be in the maker's pool, as the result of Find is used unchecked. PoolPlayer is the
// lookup that allows for an unknown id.
bool CustomMenuUI::IsLocked(int playerId) const {
  return maker->allPlayers.Find(playerId)->playerStatus == TeamMaker::PlayerStatus::LOCKED;
}

void CustomMenuUI::ListSquad() {
  int listed = 0;
  for (const int id : DataManager::Instance()->customMembers) {
    // Empty slots and repeated ids get no row and use up no number: if the third slot is empty,
    // the fourth member is shown as place 3.
    if (id == DataManager::kNoPlayer || RowOfPlayer(*myContainer, id)) continue;
    if (!PoolPlayer(id)) {
      log::Warn("Player {} of the custom team is not in the pool", id);
      continue;
    }
    SceneObject& row = AddPlayerRow(*myContainer, *selectedPlayerTemplate, id);
    WriteText(&row, "Place", std::to_string(++listed));
    Tint(&row, "Name", listed <= DataManager::kPlayingEleven ? colors::kWhite : kReserveColor);
    ShowSquadRow(row, id);
    OnChosen(row, this, &CustomMenuUI::OnTeamPlayerSelected);
  }
}

// Place and the name's tint are left alone, because they belong to the position and not to the
// player. A swap can then redraw a row for someone else and keep its number.
void CustomMenuUI::ShowSquadRow(SceneObject& row, int playerId) const {
  const PlayerData& player = *PoolPlayer(playerId);
  row.name = std::to_string(playerId);
  WriteText(&row, "Name", player.GetName());
  WriteText(&row, "Rating", RatingText(player));
  ShowRole(row.Find("Type"), player.playerType, playerTypeImages);
  ShowFlag(row.Find("Flag"), player.nation);
}

void CustomMenuUI::ChoosePool(StarType pool) {
  // At this step a tap on any pool only moves the tour on; no list opens.
  if (tour->IsAt(TutType::ONESTAR_PLAYERS)) return tour->ShowNextTutorial();
  ShowPool(pool);
  if (tour->IsAt(TutType::POOL)) tour->ShowNextTutorial();
}

void CustomMenuUI::ShowPool(StarType pool) {
  // Going through the selection first clears the old rows and the pool choice. The two panels are
  // then flipped, and the back buttons are worked out again because they depend on poolList being
  // active.
  ShowPoolSelection();
  poolSelection->SetActive(false);
  poolList->SetActive(true);
  ShowBackButtons();
  // Set silently, since a reported change would come back through OnValueChange and ChoosePool.
  for (const Pool& any : kPools)
    if (auto* tab = Find<ui::Toggle>(any.tab)) tab->SetOnSilently(any.grade == pool);

  std::vector<const PlayerData*> players;
  for (const auto& [id, stat] : maker->allPlayers) {
    const int stars = GameManager::Instance()->GetStarsByRating(stat.playerData->RoleRating());
    if (stars == ToInt(pool) && !maker->IsTeamMember(id)) players.push_back(stat.playerData);
  }
  // False sorts before true and the rating is negated, so unlocked players come first, best rating
  // on top. Unlocked 82 and 88 with a locked 95 give 88, 82, 95.
  std::ranges::stable_sort(
      players, {}, [this](const PlayerData* player) { return std::pair(IsLocked(player->id), -player->RoleRating()); });
  for (const PlayerData* player : players) {
    OnChosen(AddPlayerRow(*teamContainer, *playerTemplate, player->id), this, &CustomMenuUI::OnPlayerSelected);
    ShowPoolRow(player->id);
  }
  if (auto* view = teamContainer->GetInParents<ui::ScrollView>()) view->ScrollToStart();
}

void CustomMenuUI::ShowPoolRow(int playerId) const {
  const SceneObject* row = RowOfPlayer(*teamContainer, playerId);
  // The unlocker can report a player whose pool is not on show; there is then no row to redraw.
  if (!row) return;
  const PlayerData& player = *PoolPlayer(playerId);
  const bool isLocked = IsLocked(playerId);
  WriteText(row, "PlayerName", player.GetName());
  WriteText(row, "PlayerRating", RatingText(player));
  for (const char* label : {"PlayerName", "PlayerRating"}) Tint(row, label, isLocked ? kLockedColor : kFreeColor);
  ShowRole(row->Find("Type"), player.playerType, playerTypeImages, isLocked ? kFirstLockedIcon : 0);
  ShowFlag(row->Find("Flag"), player.nation);
  ShowChild(row, "Lock", isLocked);
}

void CustomMenuUI::ShowPoolSelection() {
  // The chosen pool row is about to be removed. destPlayer is kept, so a squad choice survives a
  // change of pool.
  sourcePlayer.reset();
  RemoveRows(*teamContainer);
  poolList->SetActive(false);
  poolSelection->SetActive(true);
  ShowBackButtons();
  ShowTotals();
}

void CustomMenuUI::ShowTotals() const {
  WriteText(this, "Currency", fmt::format("${}", StoreManager::Instance()->GetCoins()));
  WriteText(this, "poolInfo", fmt::format("{}/{}", maker->availablePlayersCount, maker->allPlayers.Size()));
}

// At most one of the two buttons shows. With a pool open and no tour it is the one to the pools;
// in the two mid-swap steps neither shows, and StepBack likewise does nothing there.
void CustomMenuUI::ShowBackButtons() const {
  const bool leadsToPools = poolList->ActiveSelf() && !tour->IsUnderWay();
  const bool isMidSwap = tour->IsAt(TutType::SWAPPLAYER) || tour->IsAt(TutType::MYTEAM);
  ShowChild(this, "BackToPoolSelectionBTN", leadsToPools);
  ShowChild(this, "Back", !leadsToPools && !isMidSwap);
}

void CustomMenuUI::OnPlayerSelected(ui::Toggle& row) {
  const int id = PlayerOfRow(row.Object());
  if (IsLocked(id)) {
    sourcePlayer.reset();
    row.SetOn(false);
    if (!tour->IsUnderWay()) unlocker->ShowOffer(*PoolPlayer(id));
    return;
  }
  sourcePlayer = id;
  // The tour moves on before AskToSwap, which suspends it while the dialog is open.
  if (tour->IsAt(TutType::SWAPPLAYER)) tour->ShowNextTutorial();
  if (destPlayer) AskToSwap();
}

void CustomMenuUI::OnTeamPlayerSelected(ui::Toggle& row) {
  // This step is passed by scrolling the squad, so a tap is undone.
  if (tour->IsAt(TutType::MYSQUAD)) return row.SetOn(false);
  const int id = PlayerOfRow(row.Object());
  if (destPlayer) return SwapTeamMembers(*destPlayer, id);
  destPlayer = id;
  if (sourcePlayer) AskToSwap();
}

// Both choices must be set: value() throws on an empty one.
void CustomMenuUI::AskToSwap() {
  tour->Suspend();
  swapPopUp->SetActive(true);
  ShowChild(this, "swapCancel", !tour->IsUnderWay());
  for (const auto& [label, id] :
       {std::pair("txtMyPlayer", destPlayer.value()), std::pair("txtTeamPlayer", sourcePlayer.value())}) {
    const PlayerData& player = *PoolPlayer(id);
    WriteText(this, label, player.GetName());
    const SceneObject* card = Find(label)->Parent();
    WriteText(card, "Rating", RatingText(player));
    ShowRole(card->Find("Type"), player.playerType, playerTypeImages);
    ShowFlag(card->Find("Flag"), player.nation);
  }
}

void CustomMenuUI::Swap() {
  if (!sourcePlayer || !destPlayer) return;
  // With 12 chosen in the squad and 40 in the pool, 40 takes the slot and the row of 12, and its
  // pool row is hidden. Player 12 appears in a pool only when ShowPool next builds the list.
  // DropChoices must come after these lines, as it empties both ids.
  DataManager::Instance()->customMembers[maker->FindIndex(*destPlayer)] = *sourcePlayer;
  ShowSquadRow(*RowOfPlayer(*myContainer, *destPlayer), *sourcePlayer);
  SetActive(RowOfPlayer(*teamContainer, *sourcePlayer), false);
  DropChoices();
  tour->ShowNextTutorial();
}

void CustomMenuUI::SwapTeamMembers(int first, int second) {
  auto& members = DataManager::Instance()->customMembers;
  std::swap(members[maker->FindIndex(first)], members[maker->FindIndex(second)]);
  // Both rows are looked up before either is redrawn. After the first redraw two rows stand for
  // the second player, and a search by id could find the wrong one.
  SceneObject& firstRow = *RowOfPlayer(*myContainer, first);
  SceneObject& secondRow = *RowOfPlayer(*myContainer, second);
  ShowSquadRow(firstRow, second);
  ShowSquadRow(secondRow, first);
  DropChoices();
}

void CustomMenuUI::DropChoices() {
  sourcePlayer.reset();
  destPlayer.reset();
  swapPopUp->SetActive(false);
  for (SceneObject* list : {myContainer.Get(), teamContainer.Get()}) list->GetOrAdd<ui::ToggleGroup>().SwitchAllOff();
}

void CustomMenuUI::EditName() {
  // The tour stays suspended until AcceptName moves it on or CloseNameEditor resumes it.
  tour->Suspend();
  editTeamWindow->SetActive(true);
  inputName->SetText(SaveManager::GetString(Prefs::kCustomTeamName));
  ShowChild(this, "ErrorText", false);
}

void CustomMenuUI::AcceptName() {
  const std::string& name = inputName->GetText();
  const std::string_view warning = TeamNameWarning(name);
  WriteText(this, "ErrorText", warning);
  ShowChild(this, "ErrorText", !warning.empty());
  // An empty warning means the name is accepted. A refused name is not stored, and the editor
  // stays open with the reason.
  if (!warning.empty()) return;
  ui::SetText(teamNamePanel, name);
  SaveManager::SetString(Prefs::kCustomTeamName, name);
  editTeamWindow->SetActive(false);
  tour->ShowNextTutorial();
}

void CustomMenuUI::CloseNameEditor() {
  editTeamWindow->SetActive(false);
  tour->Resume();
}

void CustomMenuUI::Done() {
  SaveSquad();
  if (IsOnlineMatch()) return OpenScreen(UIScreenID::Multiplayer);
  donePopup->SetActive(true);
}

void CustomMenuUI::PerformNextAction() {
  // During the tour this button only turns to the next step; it neither saves nor leaves.
  if (tour->IsUnderWay()) return tour->ShowNextTutorial();
  SaveSquad();
  OpenScreen(UIScreenID::Tournaments);
}

void CustomMenuUI::BackToCUstomScreenMain() {
  if (poolList->ActiveSelf()) return ShowPoolSelection();
  Screens().GoBack();
}

bool CustomMenuUI::OnCancel() {
  if (unlocker->Dismiss()) return true;
  if (swapPopUp->ActiveSelf()) {
    // The tour hides the cancel button, so cancelling there carries out the swap and the tour goes
    // on.
    tour->IsUnderWay() ? Swap() : DropChoices();
  } else if (donePopup->ActiveSelf()) {
    donePopup->SetActive(false);
  } else if (editTeamWindow->ActiveSelf()) {
    CloseNameEditor();
  } else if (poolList->ActiveSelf() && !tour->IsUnderWay()) {
    ShowPoolSelection();
  } else {
    return false;
  }
  return true;
}

void CustomMenuUI::StepBack() {
  // The two mid-swap steps swallow the request before OnCancel can run. Otherwise an open dialog
  // or pool list is closed first, and only a further step back leaves the screen.
  if (tour->IsAt(TutType::SWAPPLAYER) || tour->IsAt(TutType::MYTEAM) || OnCancel()) return;
  if (IsOnlineMatch()) return OpenScreen(UIScreenID::MainMenu);
  GameManager::Instance()->previousStateParamaeter = kWentBack;
  Screens().GoBack();
}

}  // namespace taviq
