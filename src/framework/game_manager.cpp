/*
 * Carries the choices for the next match, the stored settings and the scene changes in one object
 * that outlives scene loads. A scene change records its destination in sceneToLoad and then opens
 * the Loading scene, so the field has to be set first. Settings go through SaveManager; the
 * languages and vibration also keep a copy in memory, which OnCreate fills and the setters update
 * along with the store. Team names depend on gameMode, because an online match takes them from the
 * network manager.
 */
#include "framework/game_manager.h"

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "framework/game_consts.h"
#include "framework/teams/draw_opponent.h"
#include "framework/teams/team_names.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"
#include "services/ombrel_analytics.h"

namespace taviq {
namespace {

// Both ends can be drawn; RefreshTargetScore adds 1 to the upper one for that reason.
constexpr int kLeastTargetRate = 15;  // runs an over
constexpr int kGreatestTargetRate = 34;

/// A stored number that is no enumerator counts as absent.
template <class E>
E StoredEnum(const char* key, E fallback) {
  // The fallback serves twice: for a missing key and for a number that EnumFromInt rejects, such
  // as one left by a build with more enumerators.
  return EnumFromInt<E>(SaveManager::GetInt(key, ToInt(fallback))).value_or(fallback);
}

// Narrows the stored value to the two languages used here, so any other enumerator also becomes
// English.
Language StoredLanguage(const char* key) {
  return StoredEnum(key, Language::English) == Language::Hindi ? Language::Hindi : Language::English;
}

// Gathers the names afresh for each request, so a changed custom name or a new online opponent
// shows at the next call.
ChosenTeamNames ChosenNames(GameMode mode) {
  ChosenTeamNames names;
  names.custom = SaveManager::GetString(Prefs::kCustomTeamName);
  if (mode != GameMode::MultiPlayer) return names;
  // Online, this side is shown under the name that the opponent is sent.
  const NetworkEventManager& network = *NetworkEventManager::Instance();
  if (!network.myteamname.empty()) names.custom = network.myteamname;
  names.onlineOpponent = network.otherTeamName;
  return names;
}

}  // namespace

// The languages are only read here, while SetDeviceVibration also writes its value back to the
// store.
void GameManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  LoadLoadingTips();
  SetDeviceVibration(SaveManager::GetBool(Prefs::kVibration, true));
  gameLanguage = StoredLanguage(Prefs::kGameLanguage);
  gameTextLanguage = StoredLanguage(Prefs::kGameTextLanguage);
}

// ---- State

void GameManager::SetGameState(GameState state) {
  // The old state has to be saved before it is overwritten, because Pause returns to it.
  previousState = gameState;
  gameState = state;
}

// The early return protects previousState: a second pause would store Paused there, and resuming
// would then lead back to Paused. On resuming, previousState is passed by value, so SetGameState
// can overwrite it and still restore the old state.
void GameManager::Pause(bool pause) {
  if (pause == IsPaused()) return;
  SetGameState(pause ? GameState::Paused : previousState);
  time::SetScale(pause ? 0 : 1);
}

void GameManager::QuitApplication() {
  application::Quit();
  if (OmbrelAnalytics* analytics = OmbrelAnalytics::Instance()) analytics->EndLogEvent("Pellicor - Game Session");
}

// ---- Scenes

void GameManager::LoadLevel(Scenes scene) {
  // Set before the Loading scene opens, and kept afterwards, so that RestartLevel and GetNextLevel
  // can start from it.
  sceneToLoad = scene;
  if (scene == Scenes::MainMenu) comingToMainmenu = true;
  scenes::Load(SceneNames::kLoading);
}

void GameManager::LoadLevel() {
  if (sceneToLoad != Scenes::NONE) scenes::Load(SceneNames::kLoading);
}

void GameManager::LoadNextLevel() {
  // NONE ends the run of scenes. If the current scene is the last before it, adding 1 gives NONE
  // and the way leads back to MainMenu; the same happens when sceneToLoad is already NONE.
  sceneToLoad = GetNextLevel() >= Scenes::NONE ? Scenes::MainMenu : GetNextLevel();
  LoadLevel();
}

Scenes GameManager::GetCurrentScene() const {
  if (scenes::Current() == SceneNames::kMainMenu) return Scenes::MainMenu;
  return scenes::Current() == SceneNames::kLoading ? Scenes::Loading : Scenes::NONE;
}

std::vector<Scenes> GameManager::GetAvailableStadiums() const {
  using enum Scenes;
  // A test match has a single ground, so index 0 is the one valid choice there. The other modes
  // have twelve entries, and indexes 2 and 5 give the same ground.
  if (gameMode == GameMode::TestMatch) return {InGameStadium_Ombrel_Open};
  // Stored and transmitted choices are indexes into this list, so the repeated ground stays.
  return {InGameStadiumA_DAY,        InGameStadiumA_NIGHT,        InGameStadium_Ombrel_Closed, InGameStadium_Riverside,
          InGameStadium_Ombrel_Open, InGameStadium_Ombrel_Closed, InGameStadium_Galle,         InGameStadium_Pune,
          InGameStadium_Ice,         InGameStadium_Harbour,       InGameStadium_Dubai,         InGameStadium_Parkland};
}

Scenes GameManager::GetRandomStadium() {
  using enum Scenes;
  static constexpr Scenes kStadiums[] = {InGameStadium_Harbour, InGameStadium_Riverside, InGameStadium_Parkland,
                                         InGameStadium_Pune, InGameStadium_Dubai};
  // Changes the match set-up as a side effect, so a caller that wants a particular ground type
  // must set it after this call.
  groundType = random::Pick(EnumValues<GroundType>());
  return random::Pick(kStadiums);
}

// ---- Stored settings

BattingControlsType GameManager::BattingControlType() const {
  // The toss screen reads the key itself.
  if (!SaveManager::HasKey(Prefs::kInputControl)) {
    // Stores the default although the method is const, so the key exists once this has been
    // called.
    SaveManager::SetInt(Prefs::kInputControl, ToInt(BattingControlsType::Swipe));
  }
  return StoredEnum(Prefs::kInputControl, BattingControlsType::Swipe);
}

void GameManager::SetBattingControlType(BattingControlsType type) {
  SaveManager::SetInt(Prefs::kInputControl, ToInt(type));
}

// The stored choice is left untouched and applies again once the mode is no longer special.
GameDiffulty GameManager::GameDifficulty() const {
  return IsSpecialMode() ? GameDiffulty::Easy : StoredGameDifficulty();
}

GameDiffulty GameManager::StoredGameDifficulty() const {
  return StoredEnum(Prefs::kGameDifficulty, GameDiffulty::Easy);
}

void GameManager::SetGameDifficulty(GameDiffulty level) { SaveManager::SetInt(Prefs::kGameDifficulty, ToInt(level)); }

void GameManager::SetGameLanguage(Language language) {
  gameLanguage = language;
  SaveManager::SetInt(Prefs::kGameLanguage, ToInt(language));
}

void GameManager::SetGameTextLanguage(Language language) {
  gameTextLanguage = language;
  SaveManager::SetInt(Prefs::kGameTextLanguage, ToInt(language));
}

// Inside the class the method hides the enum of the same name, hence the qualified type.
CameraView GameManager::CameraView() const { return StoredEnum(Prefs::kCameraView, taviq::CameraView::Front); }

void GameManager::SetCameraView(taviq::CameraView view) { SaveManager::SetInt(Prefs::kCameraView, ToInt(view)); }

void GameManager::SetDeviceVibration(bool on) {
  deviceVibration = on;
  SaveManager::SetBool(Prefs::kVibration, on);
}

bool GameManager::IsUserSelectedDisableReplay() const { return SaveManager::GetBool(Prefs::kUserDisabledReplay); }

void GameManager::SetUserSelectedDisableReplay(bool disable) {
  SaveManager::SetBool(Prefs::kUserDisabledReplay, disable);
}

// ---- Match set-up

bool GameManager::IsSpecialMode() const {
  return gameMode == GameMode::TimerMode || gameMode == GameMode::Dominator || gameMode == GameMode::HitSixer;
}

void GameManager::RefreshTargetScore() {
  // One rate is drawn and multiplied by the overs, so with 5 overs the target is a multiple of 5
  // from 75 to 170.
  tartgetScore = random::Int(kLeastTargetRate, kGreatestTargetRate + 1) * numberOfOvers;
}

int GameManager::GetStarsByRating(float rating) const {
  // A rating equal to a limit earns the higher star. With limits of 75 and 85, 74 gives one star,
  // 75 gives two and 85 gives three.
  if (rating < maxRatingOneStar) return ToInt(StarType::OneStar);
  return ToInt(rating < maxRatingTwoStar ? StarType::TwoStar : StarType::ThreeStar);
}

bool GameManager::DisplayAds() const {
  if (AdManager* ads = AdManager::Instance()) ads->stopShowingAds = false;
  return true;
}

// ---- Teams

Nation GameManager::GetRandomTeam(bool /*includeCustom*/) const {
  const std::vector<Nation> teams = DataManager::Instance()->GetAvailableTeams(true);
  if (!teams.empty()) return random::Pick(teams);
  log::Warn("There are no teams in the list to give random team so returning INDIA.");
  return Nation::India;
}

Nation GameManager::GetRandomTeamExcept(Nation nationToExclude) const {
  return DrawOpponent(DataManager::Instance()->GetAvailableTeams(true), nationToExclude);
}

std::vector<Nation> GameManager::GetCurrentTournamentTeams(bool isCustomTeam) const {
  const DataManager& data = *DataManager::Instance();
  // The tournament comes from WorldCup's shared state, not from a parameter; isCustomTeam matters
  // only for WorldCup and WorldT20Cup.
  switch (WorldCup::currentTournament) {
    case TournamentType::WorldCup:
      return data.GetWorldCupTeams(isCustomTeam);
    case TournamentType::Zorl:
      return data.GetZorlTeams();
    case TournamentType::Wexbar:
      return data.GetWexbarTeams();
    case TournamentType::WorldT20Cup:
      return data.GetWorldT20Teams(isCustomTeam);
    case TournamentType::AsiaCup:
      return data.GetAsiaCupTeams();
  }
  return {};
}

Nation GameManager::ConvertToNationEnums(StoryModeNations side) { return ToNation(side); }

StoryModeNations GameManager::ConvertToStoryNationEnums(Nation nation) { return ToStoryNation(nation); }

std::string GameManager::GetTeamDisplayName(Nation nation) const {
  return TeamDisplayName(nation, ChosenNames(gameMode));
}

std::string GameManager::ConvertTeamName(std::string_view teamName) const {
  return TeamCode(teamName, ChosenNames(gameMode));
}

// ---- Other

void GameManager::DownloadAssetBundle(std::string url, int version, std::string callBackKey, BundleCallback callback) {
  // The routine belongs to this object, which survives scene loads, so the download does too.
  StartRoutine(
      AssetBundleManager::DownloadAssetBundle(std::move(url), version, std::move(callBackKey), std::move(callback)));
}

LoadingTipType GameManager::GetLoadingTipType(std::string_view type) {
  using enum LoadingTipType;
  // The first group whose name occurs anywhere in the text wins, so the order decides when a text
  // contains two of them. A text with none is Common.
  for (const auto group : {Exhibition, Tournament, Multiplayer, BattingChallenge, BowlingChallenge, Bike, Keeper}) {
    if (Contains(type, EnumName(group))) return group;
  }
  return Common;
}

void GameManager::LoadLoadingTips() {
  // A missing resource is parsed as empty text.
  for (const Json& tip : Json::Parse(resources::Text("JSONData/LoadingTips").value_or("")).Items()) {
    const LoadingTipType type = GetLoadingTipType(tip["Type"].String());
    // Both lists grow in the same step, so one index finds a tip and its Hindi text.
    loadingTips[type].push_back(tip["Tip"].String());
    hindiLoadingTips[type].push_back(tip["TipHindi"].String());
  }
}

SceneObject* GameManager::GetPlayer() {
  // Searches by tag only while no object is held; a search that finds nothing is repeated at the
  // next call.
  if (!player) player = scenes::FindWithTag(Tags::kPlayer);
  return player;
}

}  // namespace taviq
