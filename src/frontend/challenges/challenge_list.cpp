/*
 * Builds the pages of challenge tiles and answers the presses on them. ChallengesUIManager waits
 * in OnFrame until the list is initialized, then clones the pages and tiles and hooks the tiles'
 * buttons to the enclosing screen. A tile keeps its position in the list and looks the challenge
 * up when it needs it. A press reaches ChallengesUIScreen::OnClick, which passes the challenge to
 * Choose; that makes it current and opens the detail view, where "Play" loads a stadium.
 */
#include "frontend/challenges/challenge_list.h"

#include <fmt/core.h>

#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/scroll_view_canvas.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/challenges/challenge_save_system.h"

namespace taviq {
namespace {

// Returned by reference, because RespectiveChallenge gives out pointers into this list and Choose
// keeps one as currentChallenge. Adding or removing elements could leave such a pointer dangling.
std::vector<Challenge>& List() { return ChallengeManager::Instance()->challenges; }

int SavedStars(const Challenge& challenge) {
  return ChallengeSaveSystem::Instance()->GetStarsAchievedByChallengeId(challenge.challengeID);
}

int PageCount() {
  // Rounds up: 17 challenges give 24 / 8 = 3 pages, 16 give 23 / 8 = 2, and an empty list gives 0.
  return (Count(List()) + ChallengesUIManager::kTilesPerPage - 1) / ChallengesUIManager::kTilesPerPage;
}

}  // namespace

void ShowChallengeKind(const SceneObject& panel, const Challenge& challenge) {
  ShowChild(&panel, "BatChallenge", challenge.IsBattingChallenge());
  ShowChild(&panel, "BallChallenge", !challenge.IsBattingChallenge());
}

// ---- Tiles

void ChallengeUI::Init(int listPosition) {
  challengeIndex = listPosition;
  const Challenge* challenge = RespectiveChallenge();
  if (!challenge) return;
  const std::string id = std::to_string(challenge->challengeID);
  Object().name = "Challenge_" + id;
  WriteText(this, "Challenge_No_Locked", id);
  WriteText(this, "Challenge_No_Unlocked", id);
  WriteText(this, "Description", challenge->description);
  ShowChallengeKind(Object(), *challenge);
  ShowProgress();
}

Challenge* ChallengeUI::RespectiveChallenge() const {
  return HasIndex(List(), challengeIndex) ? &List()[challengeIndex] : nullptr;
}

void ChallengeUI::ShowProgress() {
  const Challenge* challenge = RespectiveChallenge();
  if (!challenge) return;
  // Compares positions in the list, not challenge IDs: a saved value of 4 opens positions 0 to 4.
  const bool isOpen = challengeIndex <= ChallengeSaveSystem::Instance()->GetRecentUnlockedChallenge();
  ShowChild(this, "Challenge_No_Locked", !isOpen);
  ShowChild(this, "Challenge_No_Unlocked", isOpen);
  SetPressable(Child(this, "PlayChallenge"), isOpen);
  LightStars(Object(), SavedStars(*challenge));
}

void ChallengesUIManager::OnFrame() {
  // AddTiles sets isDisplayed, so the tiles are built once; until then no page number is written.
  if (!isDisplayed && ChallengeManager::Instance()->isInitialized) AddTiles();
  const UIScreen* screen = Object().GetInParents<UIScreen>();
  const auto* pages = Object().Get<ScrollViewCanvas>();
  if (isDisplayed && pages) WriteText(screen, "PageNumber", fmt::format("PAGE {} / {}", pages->i + 1, PageCount()));
}

void ChallengesUIManager::AddTiles() {
  isDisplayed = true;
  UIScreen* screen = Object().GetInParents<UIScreen>();
  SceneObject* page = nullptr;
  int stars = 0;
  for (int i = 0; i < Count(List()); ++i) {
    // True at positions 0, 8, 16 and so on. Position 0 qualifies, so there is a page before the
    // first tile is cloned into it.
    if (i % kTilesPerPage == 0) {
      page = &buttonsSet->Clone(Child(this, "Scroll_Panel"));
      page->name = fmt::format("ButtonSet_{}", i / kTilesPerPage);
    }
    SceneObject& tile = challengeElement->Clone(page);
    tile.GetOrAdd<ChallengeUI>().Init(i);
    // The screen's OnClick later finds the tile again through the parents of this button.
    if (auto* play = ChildWith<ui::Button>(&tile, "PlayChallenge"); play && screen) screen->Hook(*play);
    stars += SavedStars(List()[i]);
  }
  ShowChild(screen, "Waiting", false);
  // A challenge has three stars at most: 55 saved over 40 challenges reads "55 / 120".
  WriteText(screen, "StarTotal", fmt::format("{} / {}", stars, 3 * Count(List())));
}

// ---- Screens

void ChallengesUIScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  // Tiles are recognised by their parent and not by the button's name, since the name does not
  // tell which challenge was pressed.
  if (const auto* tile = button.Object().GetInParents<ChallengeUI>(); tile && tile->RespectiveChallenge()) {
    Choose(*tile->RespectiveChallenge());
  } else if (name == "Play") {
    GameManager& game = *GameManager::Instance();
    game.teamA = Nation::India;
    game.teamB = Opponent();
    game.LoadLevel(game.GetRandomStadium());
  } else if (name == "Settings") {
    OpenScreen(UIScreenID::Options);
  } else if (auto* pages = Object().GetInChildren<ScrollViewCanvas>()) {
    // The buttons name the page and the methods the motion of the strip, which slides left to
    // bring in the next page.
    if (name == "Prev") pages->MoveRight();
    if (name == "Next") pages->MoveLeft();
  }
}

void ChallengesUIScreen::Choose(Challenge& challenge) {
  ChallengeManager::Instance()->currentChallenge = &challenge;
  GameManager::Instance()->numberOfOvers = challenge.primaryConditions.oversLimit;
  // The detail view is another instance of this class, so it is reached through the screen manager
  // and filled before it opens.
  if (auto* details = UIScreenManager::Instance()->GetScreen<ChallengesUIScreen>(UIScreenID::EX_Challenge))
    details->UpdateChallengeInfo(challenge);
  OpenScreen(UIScreenID::EX_Challenge);
}

Nation ChallengesUIScreen::Opponent() const { return GameManager::Instance()->GetRandomTeamExcept(Nation::India); }

void ChallengesUIScreen::UpdateChallengeInfo(const Challenge& challenge) {
  WriteText(this, "ChallengeID", std::to_string(challenge.challengeID));
  WriteText(this, "ChallengeDescription", challenge.description);
  int stars = 0;
  for (const ChallengeConditions* goal :
       {&challenge.primaryConditions, &challenge.twoStarConditions, &challenge.threeStarConditions}) {
    // The count goes up here, so the goals get 1, 2 and 3 in turn, and the loop leaves 3 for the
    // total reward below.
    const char* word = ++stars == 1 ? Locale::kStar : Locale::kStars;
    WriteText(this, fmt::format("StarDesc{}", stars), fmt::format("{} {} : {}", stars, word, goal->description));
  }
  WriteText(this, "RewardText", std::to_string(challenge.GetTotalReward(stars)));
  ShowChallengeKind(Object(), challenge);
  LightStars(Object(), SavedStars(challenge));
}

void Challenges::Choose(Challenge& challenge) {
  challenge.ResetChallenge();
  ChallengesUIScreen::Choose(challenge);
}

}  // namespace taviq
