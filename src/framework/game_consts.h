/*
 * Holds the fixed texts and coin amounts that other code shares: preference keys, scene names,
 * object tags, prices and rewards. Every member is a compile-time constant, so nothing here is
 * created or changed at run time. GameManager hands the preference keys to SaveManager, the scene
 * names to the scene loader and the player's tag to its object search.
 */
#pragma once

namespace taviq {

/// Keys of the preference store. Players' saves depend on every character of them.
struct Prefs {
  static constexpr const char* kMuteMusic = "MuteMusic";
  static constexpr const char* kMuteSFX = "MuteSFX";
  static constexpr const char* kTotalCoins = "TotalCoins";
  static constexpr const char* kUnclaimedCoins = "UnclaimedCoins";
  static constexpr const char* kPurchasedIds = "PurchasedIDs";
  static constexpr const char* kEquippedBatID = "EquippedBatID";
  static constexpr const char* kEquippedBallID = "EquippedBallID";
  static constexpr const char* kInterstitialCountForStore = "InterstitialCountForStore";
  // GameManager reads it at start-up, with on as the fallback, and writes the result straight
  // back, so the key exists from the first run.
  static constexpr const char* kVibration = "deviceVibration";
  static constexpr const char* kTimerModeBestScore = "T@B@S";
  static constexpr const char* kStoryModeCurrentIndex = "S@Index";
  /// How many chapters the story had when its index was stored; absent in saves from before the keeping chapter.
  static constexpr const char* kStoryModeChapterCount = "S@Chapters";
  static constexpr const char* kStoryModePlayerCurrentUpgrade = "S@PlayerUpgrade";
  static constexpr const char* kTaskModeId = "T@skIndex";
  static constexpr const char* kDragRaceRank = "D@R@Rank";
  static constexpr const char* kDragRaceAssetBundleURL = "B@Mode@BundleURL";
  static constexpr const char* kStoryComicsBundle = "S@C@BundleURL";
  static constexpr const char* kBikesUnlocked = "B@UnLocked";
  static constexpr const char* kCurrentBike = "currBike";
  // The text has a zero where the name has an o, as does the next key. A respelling would be a
  // different key, and the value already stored would not be found.
  static constexpr const char* kRevives = "RevivesC0unt";
  static constexpr const char* kTelvaneCoins = "TelvaneC0unt";
  static constexpr const char* kSession = "Se$$ion";  ///< the unfinished match
  static constexpr const char* kLostMatchCount = "lostMATCHCoount";
  static constexpr const char* kSeriesModeCurrentIndex = "Se@Index";
  static constexpr const char* kIndVsNZCurrentIndex = "Se_IndVsNZ@Index";
  static constexpr const char* kPowerShots = "C4x@bAbPP2";
  static constexpr const char* kCommentaryBundleBase = "d2c#s9a_";  ///< followed by the number of the language
  static constexpr const char* kDominatorModeplayerIconsBundle = "l5uez@j7pD3z9Zp@quzl_Su7fy";
  static constexpr const char* kSuperSixesCurrentIndex = "SuperSixes@Index";
  static constexpr const char* kIndVsEngCurrentIndex = "Se_IndVsEng@Index";
  static constexpr const char* kIndVsWICurrentIndex = "Se_IndVsWI@Index";

  // The number of a BattingControlsType. GameManager writes Swipe here when the key is absent,
  // because the toss screen reads the key directly.
  static constexpr const char* kInputControl = "InputControl";
  // The number of a GameDiffulty; one outside the enum reads as Easy. The special modes play at
  // Easy without changing it.
  static constexpr const char* kGameDifficulty = "GameDifficulty";
  // Stored apart from the text language below. Either one reads as English unless it holds the
  // number of Hindi.
  static constexpr const char* kGameLanguage = "GameLanguage";
  static constexpr const char* kGameTextLanguage = "GameTextLanguage";
  static constexpr const char* kCameraView = "CameraView";
  static constexpr const char* kUserDisabledReplay = "userDisabledReplay";
  static constexpr const char* kIsInContest = "isInContest";
  // For an online match GameManager prefers the name held by the network manager, and falls back
  // on this one when that is empty.
  static constexpr const char* kCustomTeamName = "TeamNamePanel";
  static constexpr const char* kUnlockedPlayers = "N@ianAs@jbenO!$z";
};

/// Names of scenes. SceneName() in framework/scenes/scene_names.h gives the name of any `Scenes` value.
struct SceneNames {
  static constexpr const char* kFirst = "EmptyScene";
  static constexpr const char* kIntro = "Intro";
  // GameManager::GetCurrentScene compares the running scene's name with this text and the next; a
  // scene that matches neither is reported as NONE.
  static constexpr const char* kMainMenu = "Menu";
  static constexpr const char* kLoading = "Loading";
  static constexpr const char* kDemo = "Demo";
  static constexpr const char* kStadiumADay = "InGameStadiumA_DAY";
  static constexpr const char* kStadiumANight = "InGameStadiumA_NIGHT";
  static constexpr const char* kStadiumBeach = "InGameStadium_Beach";
  static constexpr const char* kStadiumCity = "InGameStadium_City";
  static constexpr const char* kStadiumColombo = "InGameStadium_Colombo";
  static constexpr const char* kStadiumGalle = "InGameStadium_Galle";
  static constexpr const char* kStadiumOmbrelOpen = "InGameStadium_Ombrel_Open";
  static constexpr const char* kStadiumOmbrelClosed = "InGameStadium_Ombrel_Closed";
  static constexpr const char* kStadiumRiverside = "InGameStadium_Riverside";
  static constexpr const char* kStadiumIce = "InGameStadium_Ice";
  static constexpr const char* kStadiumPune = "InGameStadium_Pune";
  static constexpr const char* kStadiumHarbour = "InGameStadium_Harbour";
  static constexpr const char* kStadiumDubai = "InGameStadium_Dubai";
  static constexpr const char* kStadiumParkland = "InGameStadium_Parkland";
  static constexpr const char* kStadium3 = "InGameStadium_3";
  static constexpr const char* kBowlingScene = "Bowling";
  static constexpr const char* kPlayerProfileSystem = "PlayerProfileSystem";
  static constexpr const char* kKeepingMode = "MiniKeeperGame";
  static constexpr const char* kDragRace = "DragRace";
};

// The text must equal the tag set on the object, since GameManager::GetPlayer finds the player by
// it.
struct Tags {
  static constexpr const char* kPlayer = "Player";
  static constexpr const char* kEnemy = "Enemy";
};

/// Prices and rewards, in coins.
struct Consts {
  static constexpr int kItem1Price = 100;
  static constexpr int kTournametLeagueReward = 200;
  // Quarter-final and semi-final pay the same 500; the final pays twice that.
  static constexpr int kTournametQuatersReward = 500;
  static constexpr int kTournametSemiReward = 500;
  static constexpr int kTournametFinalReward = 1000;
  // Each further bike costs 1500 more than the one before, up to 6000 for the fifth.
  static constexpr int kBike2Price = 1500;
  static constexpr int kBike3Price = 3000;
  static constexpr int kBike4Price = 4500;
  static constexpr int kBike5Price = 6000;
};

}  // namespace taviq
