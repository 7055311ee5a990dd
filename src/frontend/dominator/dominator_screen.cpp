/*
 * Presents the categories and, after a click on one, its stars, rebuilding the rows from templates
 * each time a view opens. OnEnable gathers the saved progress, the categories and the picture
 * bundle first, since the views draw on all three. Object names link the tiles to the data:
 * OnClick finds a category by the name of the button's parent and a challenge by the id that
 * ShowChallenge gave the button. The profile picture takes its own path, from login through
 * FetchProfilePicture to a registered texture that ShowProfilePicture loads.
 */
#include "frontend/dominator/dominator_screen.h"

#include <fmt/core.h>

#include "contests/ombrel_social.h"
#include "data/data_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/storage/bundle.h"
#include "engine/ui/image.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_consts.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "multiplayer/match_maker.h"

namespace taviq {
namespace {

// The bundle's folders.
constexpr const char* kCategorySheet = "dominatorcategoryspritesheet/";
constexpr const char* kStarSheet = "dominatorchallengespritesheet/";
// A name for the downloaded picture among the registered textures, by which later visits can load
// it again.
constexpr const char* kProfilePicturePath = "social/profile";

DominatorModeManager& Mode() { return *DominatorModeManager::Instance(); }
const std::vector<int>& DominatedIds() { return CustomChallengeSaveSystem::Instance()->dominatedChallenge; }

// Counts challenges that bear the name of one of the category's players and whose id is saved as
// dominated. Two such among five players make the tile read "2 of 5 dominated".
int CountDominated(const DominatorCategory& category) {
  return static_cast<int>(std::ranges::count_if(Mode().dominatorChallengeList, [&](const Challenge& challenge) {
    return Includes(category.categoryPlayers, challenge.name) && Includes(DominatedIds(), challenge.challengeID);
  }));
}

}  // namespace

void DominatorScreen::OnEnable() {
  // Comes before ShowCategories, whose progress counts read the ids loaded here.
  CustomChallengeSaveSystem::Instance()->LoadDominatorMode();
  categories = ReadDominatorCategories(DataManager::Instance()->dominatorModeCategory);
  // May be null, in which case ShowPicture leaves the templates' own images in place.
  pictures = AssetBundleManager::GetStoredBundle(Prefs::kDominatorModeplayerIconsBundle);
  if (!pictures) log::Warn("ChallengeModePlayers - AssetBundle not found. Assigning default image");

  const bool isLeftHanded = Mode().battingStyle == DominatorModeManager::kLeftHandedBatsman;
  // Should the toggle report this change, OnValueChange merely stores the same style again.
  if (auto* hand = Find<ui::Toggle>(isLeftHanded ? "leftHanded" : "rightHanded")) hand->SetOn(true);
  ShowProfilePicture();
  ShowCategories();
}

void DominatorScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string name = button.Object().name;
  if (name == "DailyBack") {
    StepBack();
  } else if (name == "categoryBtn") {
    // The button lies directly below its tile, so the parent's name is the category's.
    const auto category =
        std::ranges::find(categories, button.Object().Parent()->name, &DominatorCategory::categoryName);
    if (category != categories.end()) ShowStars(*category);
  } else if (name == "Profile") {
    OpenScreen(UIScreenID::PlayerProfile);
  } else if (name == "RegisterSocial") {
    // The login may answer after this page has gone, so the callback holds a Ref and tests it
    // instead of relying on a bare pointer.
    OmbrelSocial::Instance()->CallSocialLogin([self = Ref<DominatorScreen>(this)](bool isLoggedIn) {
      if (self && isLoggedIn) self->StartRoutine(self->FetchProfilePicture());
    });
  } else if (const std::optional<int> id = ParseInt(name)) {
    // Taken by reference, because StartDominatorMode is handed a pointer to the element, which has
    // to be the manager's own and not one in a local copy.
    std::vector<Challenge>& challenges = Mode().dominatorChallengeList;
    const auto challenge = std::ranges::find(challenges, *id, &Challenge::challengeID);
    if (challenge != challenges.end()) Mode().StartDominatorMode(&*challenge);
  }
}

void DominatorScreen::OnValueChange(ui::Toggle& toggle, bool value) {
  // Switching hands involves two toggles; only the one that goes on decides, and the one that goes
  // off is ignored.
  if (value && toggle.Object().name == "leftHanded") Mode().battingStyle = DominatorModeManager::kLeftHandedBatsman;
  if (value && toggle.Object().name == "rightHanded") Mode().battingStyle = DominatorModeManager::kRightHandedBatsman;
}

// From the stars, back leads to the categories; from the categories it leaves the page in the base
// class's way.
void DominatorScreen::StepBack() { currentState == SubState::Task ? ShowCategories() : MenuPage::StepBack(); }

// ---- The two views

void DominatorScreen::ShowView(SubState state) {
  currentState = state;
  ShowChild(this, "CategoryView", state == SubState::Category);
  ShowChild(this, "Profile", state == SubState::Category);
  ShowChild(this, "PlayerView", state == SubState::Task);
}

void DominatorScreen::ShowCategories() {
  ShowView(SubState::Category);
  SceneObject* holder = Find("FlagsHolder");
  if (!holder || !categoryPrefab) return;
  // The view is filled on every opening, so without this the tiles would pile up.
  ClearRows(*holder);
  for (const DominatorCategory& category : categories) {
    const SceneObject& tile = AddRow(*categoryPrefab, *holder, category.categoryName);
    const bool isUpcoming = category.IsUpcoming();
    ShowPicture(tile.Find("categoryImage"), isUpcoming ? "defaultCategoryImg" : kCategorySheet + category.categoryName);
    WriteText(&tile, "categoryName", isUpcoming ? "UPCOMING" : category.categoryName);
    WriteText(&tile, "categoryProgress",
              isUpcoming
                  ? "More stars to come"
                  : fmt::format("{} of {} dominated", CountDominated(category), Count(category.categoryPlayers)));
    // An upcoming category has no name to be found by and no stars to show, so its button stays
    // dead.
    SetPressable(tile.Find("categoryBtn"), !isUpcoming);
  }
}

void DominatorScreen::ShowStars(const DominatorCategory& category) {
  ShowView(SubState::Task);
  WriteText(this, "CategoryTitle", category.categoryName);
  SceneObject* holder = Find("starPlayerHolder");
  if (!holder || !playerTaskPrefab) return;
  ClearRows(*holder);
  for (const std::string& star : category.categoryPlayers) {
    const SceneObject& tile = AddRow(*playerTaskPrefab, *holder, star);
    WriteText(&tile, "PlayerName", star);
    ShowPicture(tile.Find("PlayerImg"), kStarSheet + star);
    // Locked until a challenge says otherwise, so a star without one cannot be pressed. Where
    // several challenges bear the star's name, the last in the list determines the tile.
    SetPressable(&tile, false);
    for (const Challenge& challenge : Mode().dominatorChallengeList)
      if (challenge.name == star) ShowChallenge(tile, challenge);
  }
}

void DominatorScreen::ShowChallenge(const SceneObject& tile, const Challenge& challenge) {
  const int id = challenge.challengeID;
  const bool isDominated = Includes(DominatedIds(), id);
  // With 1 and 2 dominated the next id is 3, so challenge 3 is open and 4 is locked;
  // unLockChallenges opens both.
  const bool isOpen = !isDominated && (unLockChallenges || id == NextDominatorChallenge(DominatedIds()));
  // OnClick parses this name to find the challenge. Inactive buttons are searched as well, so a
  // hidden one gets its id too.
  if (auto* button = tile.GetInChildren<ui::Button>(Inactive::Include)) button->Object().name = std::to_string(id);
  SetPressable(&tile, isOpen);
  WriteText(&tile, "TaskPlay", challenge.rewardItem);
  WriteText(&tile, "TaskGoal", challenge.GetStoryGameplay());
  // Just one of these three marks shows: a dominated challenge is never open, and one that is not
  // dominated is either locked or playable.
  ShowChild(&tile, "DominatedImg", isDominated);
  ShowChild(&tile, "lock", !isDominated && !isOpen);
  ShowChild(&tile, "Playable", isOpen);
}

void DominatorScreen::ShowPicture(const SceneObject* frame, const std::string& entry) const {
  auto* image = frame ? frame->Get<ui::Image>() : nullptr;
  if (!image || !pictures) return;
  const bool isThere = pictures->Has(entry);
  if (!isThere) log::Warn("ChallengeModePlayers - Image not found for, {}. Assigning default image", entry);
  // An entry that the bundle lacks is replaced by the bundle's default picture; if that does not
  // load either, the image keeps its texture.
  if (TexturePtr picture = pictures->LoadTexture(isThere ? entry : "defaultPlayerImg")) image->texture = picture;
}

// ---- The profile picture

void DominatorScreen::ShowProfilePicture() {
  const std::string& path = Mode().socialProfilePic;
  // Until a path has been stored, the picture that MatchMaker holds is used, if it has one.
  const TexturePtr picture = path.empty() ? MatchMaker::Instance()->profilePic : Texture::Load(path);
  if (auto* image = Find<ui::Image>("SocialImg"); image && picture) image->texture = picture;
  // The button to register is offered only while there is no picture to show.
  ShowChild(this, "RegisterSocial", !picture);
}

Routine DominatorScreen::FetchProfilePicture() {
  // Hidden during the download, so that a second login is not started meanwhile.
  ShowChild(this, "RegisterSocial", false);
  const http::Request request =
      http::Get(OmbrelSocial::Instance()->GetImageURl(), {.maxBytes = download_limits::kPictureBytes});
  co_await request.Finished();
  // A failed request and a body that yields no texture both end as null and share the branch
  // below.
  TexturePtr picture = request.Ok() ? Texture::FromBytes(request.Body()) : nullptr;
  if (!picture) {
    log::Warn("Cannot download social profile pic -- networkError");
    co_return;
  }
  // The lambda holds the texture and so keeps it alive while it is registered. Registration has to
  // precede ShowProfilePicture, which loads it by this path.
  Texture::Register(kProfilePicturePath, [picture] { return picture; });
  Mode().socialProfilePic = kProfilePicturePath;
  ShowProfilePicture();
}

}  // namespace taviq
