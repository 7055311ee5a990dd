#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/enums.h"
#include "framework/project_configuration.h"
#include "match/game_settings.h"

namespace taviq {

/// What the menus choose and the match reads, the player's stored settings, and the way from one scene to the next.
/// It lasts for the whole run.
class GameManager : public SingleTon<GameManager> {
 public:
  enum class GameState { NullState, Intro, Menu, Loading, InGame, Paused, EndGame, Quitting };
  using Tips = std::map<LoadingTipType, std::vector<std::string>>;

  // ---- State
  void SetGameState(GameState state);
  bool IsPaused() const { return gameState == GameState::Paused; }
  /// Stops or restarts scaled time. Pausing twice, or resuming what is not paused, does nothing.
  void Pause(bool pause);
  void QuitApplication();

  // ---- Scenes. Every change goes through the Loading scene.
  void LoadLevel(Scenes scene);
  /// Loads `sceneToLoad`, if there is one.
  void LoadLevel();
  void RestartLevel() { LoadLevel(sceneToLoad); }
  void LoadNextLevel();
  Scenes GetNextLevel() const { return static_cast<Scenes>(ToInt(sceneToLoad) + 1); }
  /// MainMenu, Loading, or NONE for any other.
  Scenes GetCurrentScene() const;
  std::vector<Scenes> GetAvailableStadiums() const;
  /// Also draws `groundType`.
  Scenes GetRandomStadium();

  // ---- Stored settings
  BattingControlsType BattingControlType() const;
  void SetBattingControlType(BattingControlsType type);
  /// Always Easy in the special modes.
  GameDiffulty GameDifficulty() const;
  /// What the player chose, whatever the mode.
  GameDiffulty StoredGameDifficulty() const;
  void SetGameDifficulty(GameDiffulty level);
  /// Of the commentary.
  Language GameLanguage() const { return gameLanguage; }
  void SetGameLanguage(Language language);
  Language GameTextLanguage() const { return gameTextLanguage; }
  void SetGameTextLanguage(Language language);
  taviq::CameraView CameraView() const;
  void SetCameraView(taviq::CameraView view);
  bool DeviceVibration() const { return deviceVibration; }
  void SetDeviceVibration(bool on);
  bool IsUserSelectedDisableReplay() const;
  void SetUserSelectedDisableReplay(bool disable);

  // ---- Match set-up
  /// Timer, dominator or hit-sixer.
  bool IsSpecialMode() const;
  void SetTargetScore(std::optional<int> runs = std::nullopt) { tartgetScore = runs; }
  /// Draws a target of 15 to 34 runs an over.
  void RefreshTargetScore();
  void ResetTimerModeTime() { timerModeCurrentTimeLimit = timerModeTimeLimit; }
  /// 0, 1 or 2, as a `StarType`.
  int GetStarsByRating(float rating) const;
  /// Always true; it also lets the ad service show them.
  bool DisplayAds() const;

  // ---- Teams
  Nation GetRandomTeam(bool includeCustom = true) const;
  /// Never the custom team, nor the excluded one.
  Nation GetRandomTeamExcept(Nation nationToExclude) const;
  static Nation GetAustraliaTeam(Nation /*nationToExclude*/ = Nation::None) { return Nation::Australia; }
  std::vector<Nation> GetCurrentTournamentTeams(bool isCustomTeam) const;
  static Nation ConvertToNationEnums(StoryModeNations side);
  static StoryModeNations ConvertToStoryNationEnums(Nation nation);
  std::string GetTeamDisplayName(Nation nation) const;
  /// The short code for an enumerator's name, such as "IND".
  std::string ConvertTeamName(std::string_view teamName) const;
  std::string ConvertTeamName(Nation nation) const { return ConvertTeamName(EnumName(nation)); }

  // ---- Other
  /// The download goes on across scene changes.
  void DownloadAssetBundle(std::string url, int version, std::string callBackKey, BundleCallback callback);
  static LoadingTipType GetLoadingTipType(std::string_view type);
  /// The object tagged as the player.
  SceneObject* GetPlayer();

  GameState gameState = GameState::NullState;
  Scenes sceneToLoad = Scenes::NONE;
  ProjectConfiguration projectSettings = ProjectConfiguration::Load();
  GameSettings gameSettings;
  int taviqPlayerID = projectSettings.specificPlayerId;

  // The match to be played.
  GameMode gameMode = GameMode::Exibition;
  Nation teamA = Nation::India;  ///< The player's.
  Nation teamB = Nation::Australia;
  int numberOfOvers = 5;
  int stadiumType = 0;
  GroundType groundType = GroundType::Dusty;
  std::optional<int> tartgetScore;
  Difficulty difficulty = Difficulty::Standard;
  MultiplayerChallengeType multiPlayerChallengeType = MultiplayerChallengeType::Batting;
  bool isBeachMode = false;
  bool isTestModePro = false;
  bool isTestMatchContinue = false;  ///< The next stadium resumes the saved test match.
  bool isInContest = false;
  bool isTutorialActive = false;
  std::string tutorialDisplayInfo;
  float maxRatingOneStar = 75;
  float maxRatingTwoStar = 85;

  // The timed modes.
  float timerModeTimeLimit = 90;  ///< Seconds.
  float timerModeCurrentTimeLimit = timerModeTimeLimit;
  bool isTimerRequired = false;
  bool hitSixerRetryClicked = false;

  // Presentation that carries over from match to match.
  bool animateCrowd = false;
  int inGameIntroIndex = 0;  ///< The next commentary clip of its kind.
  int inGameHitSixesIndex = 96;
  Tips loadingTips;
  Tips hindiLoadingTips;  ///< Parallel to `loadingTips`.

  // Notes that screens leave for each other.
  MMMode mainMenuMode = MMMode::Story;
  bool comingToMainmenu = false;
  bool isFirstTimeMenuLoaded = false;
  bool isToldProgressIsNotSaved = false;  ///< in this run
  bool isGameEndInterstitial = false;
  bool isRequiredToShowStoreScreen = false;
  bool isRequiredToShowContestScreen = false;
  std::string whatToShowOnStoreScreen;
  std::string whatToShowOnTournamentScreen;
  int previousStateParamaeter = 0;

  // Which bundles have been loaded in this run.
  bool isStoryComicsDownloaded = false;
  bool isDominatorDownloaded = false;
  std::array<bool, 3> isCommentaryDownloaded{};  ///< By the number of a `Language`.

  void OnCreate() override;
  void OnAppQuit() override { SetGameState(GameState::Quitting); }

 private:
  void LoadLoadingTips();

  GameState previousState = GameState::NullState;
  Language gameLanguage = Language::English;
  Language gameTextLanguage = Language::English;
  bool deviceVibration = true;
  Ref<SceneObject> player;
};

}  // namespace taviq
