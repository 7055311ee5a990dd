/*
 * Plays whole launches and checks what the game makes of the documents and bundles it fetches:
 * version gates, server time, data files, content configuration and the difficulty table. Most
 * tests serve some content, launch, and read the outcome from the screen, the prefs or the stored
 * files. The data folder lasts through a test, so each launch starts from what the earlier ones
 * left, and the order of launches matters. The plain tests at the end need no running game.
 */
#include <httplib.h>

#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "framework/downloads/content_links.h"
#include "framework/downloads/download_limits.h"
#include "framework/downloads/game_parameters.h"
#include "framework/game_manager.h"
#include "framework/launch_fixture.h"
#include "framework/locale.h"
#include "framework/startup/bundle_version_checker.h"
#include "framework/startup/permission_granter.h"
#include "framework/startup/version_checker_ui.h"
#include "framework/ui/ui_screen_manager.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "support/failing_storage.h"

namespace taviq {
namespace {

TEST_F(LaunchTest, OfflineItPassesTheLogosToTapToPlayAndLaterReturnsStraightToTheMainMenu) {
  options.offline = true;
  Start();
  ASSERT_TRUE(ReachesMenu());
  // The logos take their time even with nothing to wait for, which leaves little of the 3.5
  // seconds ReachesMenu allows.
  EXPECT_GT(time::Now(), 3);
  EXPECT_EQ(game->Screen(), UIScreenID::TapToPlay);

  // No scene and a number outside the enum must both end at the main menu rather than hang in the
  // loading scene.
  for (const Scenes scene : {Scenes::MainMenu, Scenes::NONE, static_cast<Scenes>(99)}) {
    GameManager::Instance()->LoadLevel(scene);
    game->Step();
    EXPECT_EQ(scenes::Current(), SceneNames::kLoading);
    ASSERT_TRUE(ReachesMenu()) << ToInt(scene);
    // Tap to play belongs to the first arrival after a launch; later arrivals skip it.
    EXPECT_EQ(game->Screen(), UIScreenID::MainMenu);
    EXPECT_TRUE(game->Until([&] { return game->CanPress("spBtnQuickPlay"); }, 2)) << game->Failure();
    EXPECT_FALSE(scenes::Find("LevelLoadManager"));
  }
}

TEST_F(LaunchTest, TheGamesOwnServerGivesTheTimeAndNoPopUp) {
  // With no address given, the game is served from its own content, whose clock follows the
  // engine's unixTime. That makes the exact time below predictable.
  options.server.clear();
  options.engine.unixTime = DateTime{2027, 3, 5, 17, 4, 9}.ToUnix();
  Launch();
  EXPECT_EQ(ServerTimerInfo::Instance()->serverDateTimeAtLaunch, (DateTime{2027, 3, 5, 17, 4, 9}));
  EXPECT_FALSE(scenes::Find("VersionChecker"));
}

TEST_F(LaunchTest, PendroFetchesFromTheGamesOwnServerTheBundlesItShowsAndNothingFails) {
  options.server.clear();
  options.edition = "Pendro";
  testing::internal::CaptureStderr();
  Launch();
  const GameManager& manager = *GameManager::Instance();
  ASSERT_TRUE(game->Until(
      [&] { return manager.isCommentaryDownloaded[ToInt(Language::Hindi)] && manager.isDominatorDownloaded; }, 20))
      << game->Failure();
  // Gives a download that fails late the time to reach the log before the log is read.
  game->Wait(2);
  EXPECT_FALSE(manager.isStoryComicsDownloaded);
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(Contains(logged, "Bundle download")) << logged;
  EXPECT_FALSE(Contains(logged, "404")) << logged;
}

TEST_F(LaunchTest, AServerThatNeverAnswersHoldsTheLogosForTenSeconds) {
  httplib::Server mute;  // bound, so that it is connected to, but never listening
  options.server = "http://127.0.0.1:" + std::to_string(mute.bind_to_any_port("127.0.0.1"));
  Start();
  EXPECT_TRUE(game->UntilText("LOADING", 3.5f));
  // Up to 3.5 seconds have passed, so this takes the wait to at most 9.5 without a menu, and the
  // next line allows until 12.5. Together they bracket the ten seconds.
  EXPECT_FALSE(ReachesMenu(6));
  EXPECT_TRUE(ReachesMenu(3));
}

TEST_F(LaunchTest, NonsenseInTheVersionDocumentOpensBothGatesWithoutAPopUp) {
  // The time document is nonsense too, so both of the things a launch waits for have to give up on
  // bad content. Launch itself checks that the menu is reached.
  Serve("taviq/time.txt", "ServerTimeStamp#yesterday");
  // The texts go from empty and cut short to valid JSON with wrong types. Version 99 would call
  // for an update if the wrongly typed "yes" were taken for a yes.
  for (const char* text :
       {"", "<html>", R"({"build":{"andr)", R"({"build":7})",
        R"({"build":{"android":{"updateCheck":"yes","curVersion":99,"forceUpdateVersion":99}}})",
        R"({"build":{"android":{"updateCheck":1,"curVersion":"new","forceUpdateVersion":99}},"filesVersion":[1]})"}) {
    Serve(kVersionDocument, text);
    Launch();
    EXPECT_FALSE(scenes::Find("VersionChecker")) << text;
  }
}

TEST_F(LaunchTest, AnOptionalUpdateCanBeSkippedAndANoticeIsShownOnce) {
  // Versions may be numbers or strings. The game is 14.7, so 15 is newer but the forced version 14
  // is already met, which makes the update optional.
  ServeVersions(R"("updateCheck":1,"curVersion":15,"forceUpdateVersion":"14","updateMessage":"Fresh",
                   "comingSoonCheck":1,"comingSoonVersionNumber":3,"comingSoonMessage":"Soon")");
  Launch();
  EXPECT_TRUE(game->Shows("Fresh"));
  ASSERT_TRUE(game->Press("Skip")) << game->Failure();
  // The notice waits its turn and follows once the update has been skipped.
  EXPECT_TRUE(game->Shows("Soon"));
  ASSERT_TRUE(game->Press("ComingSoonOk")) << game->Failure();
  EXPECT_FALSE(scenes::Find("VersionChecker"));

  Launch();
  // A skipped update is offered again at the next launch, but the notice is not, so one press
  // leaves no pop-up. That press must be used up by the pop-up and not also open the exit question
  // behind it.
  game->Back();
  EXPECT_FALSE(scenes::Find("VersionChecker"));
  EXPECT_FALSE(game->UntilText(Locale::kConfirmExitTitle, 1)) << "one press reached the menu as well";
  game->Back();
  EXPECT_TRUE(game->UntilText(Locale::kConfirmExitTitle, 1));
}

TEST_F(LaunchTest, AForcedUpdateCannotBeClosedEvenWhenItsPictureNeverComes) {
  // The forced version 15 is above 14.7. A picture is announced but none is given, and the message
  // has to appear all the same.
  ServeVersions(R"("updateCheck":1,"curVersion":15,"forceUpdateVersion":15,"updateMessage":"Must","loadImage":1)");
  Launch();
  game->Back();
  EXPECT_TRUE(game->Shows("Must"));
  // This is the full list of controls, so it also proves that there is no Skip.
  EXPECT_EQ(game->Dump().controls, std::vector<std::string>{"ForceUpdate"});
  ASSERT_TRUE(game->Press("ForceUpdate"));
  EXPECT_TRUE(application::LastOpenedUrl().starts_with("https://"));
}

TEST_F(LaunchTest, ASceneThatLacksThePopUpsIsNotHeldUpByThem) {
  ServeVersions(
      R"("updateCheck":1,"curVersion":15,"forceUpdateVersion":14,"comingSoonCheck":1,"comingSoonVersionNumber":3)");
  Launch();
  // The menu's own checker is still showing the update, so the notice has not been seen yet. A
  // checker without pop-ups must switch itself off and leave the notice due.
  const VersionCheckerUI& bare = SceneObject::Create("Bare").Add<VersionCheckerUI>();
  game->Wait(0.1f);
  EXPECT_FALSE(bare.Enabled());
  EXPECT_TRUE(BundleVersionInfo::Instance()->ComingSoonPopupRequired()) << "it counted as shown";
}

TEST_F(LaunchTest, OnlyANewerWholeDataFileFromTheWebReplacesTheCopy) {
  const std::string link = ContentLink("contest.json");
  // The rows build on each other: copy and storedVersion are what should be on disk after that
  // row's launch. The first file is taken because there is no copy. After that an equal version,
  // cut-off JSON, an empty object, a bare number and a file address all leave the copy alone,
  // until a newer non-empty array replaces it.
  const struct {
    int version;
    std::string url, body, copy;
    int storedVersion;
  } launches[] = {
      {0, link, R"({"a":1})", R"({"a":1})", 0},
      {0, link, R"({"a":2})", R"({"a":1})", 0},
      {5, link, R"({"a":)", R"({"a":1})", 0},
      {5, link, "{}", R"({"a":1})", 0},
      {5, link, "404", R"({"a":1})", 0},
      {5, "file://" + (root / "server/contest.json").string(), R"({"a":3})", R"({"a":1})", 0},
      {5, link, "[5]", "[5]", 5},
  };
  for (const auto& [version, url, body, copy, storedVersion] : launches) {
    ServeVersions("", fmt::format(R"("Contest":{{"version":{},"url":"{}"}})", version, url));
    Serve("contest.json", body);
    Launch();
    EXPECT_EQ(files::Read("GameData/Contest"), copy) << body;
    EXPECT_EQ(prefs::GetInt("Contest", -1), storedVersion) << body;
  }

  // The stored version is still 5, the same as the server's, but a missing copy has to be fetched
  // again regardless.
  files::Remove("GameData/Contest");
  Launch();
  EXPECT_EQ(files::Read("GameData/Contest"), "[5]");
}

TEST_F(LaunchTest, FetchedPlayersAreUsedAtTheNextLaunchEvenOffline) {
  ServeVersions("", R"("PlayerProps":{"version":1,"url":")" + ContentLink("players.json") + R"("})");
  // Nothing is served as players.json yet, so this launch runs on the built-in players and
  // supplies the name to replace.
  Launch();
  const std::string builtInName = DataManager::Instance()->GetPlayerName(1);
  Serve("players.json", Replace(*resources::Text("GameData/PlayerProps"), builtInName, "New Cap"));
  // This launch fetches the file; the offline one after it can have the new name from the stored
  // copy alone.
  Launch();
  options.offline = true;
  Launch();
  EXPECT_EQ(DataManager::Instance()->GetPlayerName(1), "New Cap");
}

TEST_F(LaunchTest, ADataFileIsInstalledOnlyWhenTheGameCanReadItWithTheOthers) {
  const std::string players = *resources::Text("GameData/PlayerProps"), teams = *resources::Text("GameData/TeamProps");
  const std::string renamed = Replace(players, "Hemant Ranade", "New Cap");
  const std::string fewPlayers = R"({"1": {"Name": "New Cap"}, "2": {"Name": "Old Hand"}})";
  // The rows run in order over one data folder, and a stored version of -1 means that none was
  // ever kept. The two-player file is refused because the squads name players it lacks. In the
  // third row such a file is already the copy, and it is replaced although its version equals the
  // server's.
  const struct {
    int playersVersion;
    std::string playersBody;
    int teamsVersion;
    std::string teamsBody;
    std::string copyBefore;  ///< as an older build left it, at version 9
    std::string player1;     ///< at the next launch
    bool hasNewcomer;        ///< in the squads at the next launch
    int playersStored, teamsStored;
  } launches[] = {
      {9, fewPlayers, -1, "", "", "Hemant Ranade", false, -1, -1},
      {9, renamed, -1, "", "", "New Cap", false, 9, -1},
      {9, renamed, -1, "", fewPlayers, "New Cap", false, 9, -1},
      // Each needs the other, so the first to come waits for the second.
      {10, Replace(renamed, "{\n", "{\n  \"600\": {\"Name\": \"Fresh Face\"},\n"), 2,
       Replace(teams, "-6-13-14-15", "-6-13-14-15-600"), "", "New Cap", true, 10, 2},
      // The players without the newcomer do with the built-in squads, but the squads that name a stranger do not.
      {11, players, 3, Replace(teams, "-6-13-14-15", "-6-13-14-15-700"), "", "Hemant Ranade", false, 11, 2},
  };
  for (const auto& [playersVersion, playersBody, teamsVersion, teamsBody, copyBefore, player1, hasNewcomer,
                    playersStored, teamsStored] : launches) {
    ServeVersions("",
                  fmt::format(R"("PlayerProps":{{"version":{},"url":"{}"}},"TeamProps":{{"version":{},"url":"{}"}})",
                              playersVersion, ContentLink("players.json"), teamsVersion, ContentLink("teams.json")));
    Serve("players.json", playersBody);
    Serve("teams.json", teamsBody);
    // Puts a copy and its version in place behind the game's back, so the launch has to judge a
    // file it did not install itself.
    if (!copyBefore.empty()) {
      files::Write("GameData/PlayerProps", copyBefore);
      prefs::SetInt("PlayerProps", 9);
    }
    Launch();
    EXPECT_EQ(prefs::GetInt("PlayerProps", -1), playersStored) << playersVersion;
    EXPECT_EQ(prefs::GetInt("TeamProps", -1), teamsStored) << playersVersion;
    // The online launch installs, and the offline one shows what was really kept. The flag is put
    // back for the next row.
    options.offline = true;
    Launch();
    options.offline = false;
    EXPECT_EQ(DataManager::Instance()->GetPlayerName(1), player1) << playersVersion;
    EXPECT_NE(DataManager::Instance()->GetPlayerData(2), nullptr) << playersVersion;
    EXPECT_EQ(Includes(DataManager::Instance()->GetPlayerIDsInTeam(Nation::India, false), 600), hasNewcomer);
  }
}

TEST_F(LaunchTest, TheTestingDocumentShowsItsPictureInPlaceOfTheMessage) {
  options.server.clear();
  Start();
  // The extra checker has to be in place during the intro, while the version answer is still
  // awaited.
  ASSERT_TRUE(game->Until([] { return scenes::Current() == SceneNames::kIntro; }));
  {
    // Holds back the checker's waking until the block ends, so that it starts with both fields set
    // rather than with their defaults.
    const WakeHold hold;
    BundleVersionChecker& checker = SceneObject::Create("Tester").Add<BundleVersionChecker>();
    checker.isTestJson = true;
    checker.currentVersion = "14.7";
  }
  ASSERT_TRUE(ReachesMenu() && game->UntilText("UPDATE AVAILABLE", 1));
  EXPECT_TRUE(BundleVersionInfo::Instance()->versionInfotexture);
  EXPECT_FALSE(game->Shows(BundleVersionInfo::Instance()->versionUpdateMessage));
}

TEST_F(LaunchTest, ABadConfigurationFallsBackOnTheStoredOneAndTheCachedBundle) {
  const std::string link = ContentLink("comics.zip");
  // The server packs the folder comics into comics.zip on request, so the loose file served below
  // is the bundle's content.
  Serve("taviq/config.json", R"({"storycomics":{"link":")" + link + R"(","version":2}})");
  Serve("comics/panel.txt", "Howzat");
  Launch();
  EXPECT_EQ(prefs::GetString(Prefs::kStoryComicsBundle), link + "_2");

  // With the bundle dropped from memory and its source deleted, the second launch can get it from
  // the cache alone. The broken configuration leaves just the stored link and version to find it
  // by.
  AssetBundleManager::Unload(link, 2);
  std::filesystem::remove_all(root / "server/comics");
  Serve("taviq/config.json", "<html>");
  Launch();
  EXPECT_TRUE(GameManager::Instance()->isStoryComicsDownloaded);
  ASSERT_TRUE(AssetBundleManager::GetStoredBundle(Prefs::kStoryComicsBundle));
  EXPECT_EQ(AssetBundleManager::GetAssetBundle(link, 2)->Text("panel"), "Howzat");
}

TEST_F(LaunchTest, BundlesThatWouldUnpackToMoreThanTheRoomForAllAreNotKept) {
  const std::vector<std::string> names = {"storycomics", "commentaryhindi", "dominatormodeplayerimage"};
  std::vector<std::string> entries;
  for (const std::string& name : names) {
    entries.push_back(fmt::format(R"("{}":{{"link":"{}","version":1}})", name, ContentLink(name + ".zip")));
    // Each bundle unpacks to two fifths of the room: two take four fifths, and a third would need
    // six.
    Serve(name + "/filler.txt", std::string(Bundle::kMostUnpackedBytes * 2 / 5, ' '));
  }
  Serve("taviq/config.json", "{" + Join(entries, ",") + "}");
  Launch();
  const GameManager& manager = *GameManager::Instance();
  // Which two win depends on the order in which the downloads finish, so the flags are added up
  // instead of checked by name.
  EXPECT_EQ(manager.isStoryComicsDownloaded + manager.isCommentaryDownloaded[ToInt(Language::Hindi)] +
                manager.isDominatorDownloaded,
            2);
  EXPECT_LE(Bundle::HeldBytes(), Bundle::kMostUnpackedBytes);
  // The one that did not fit must not be left in the cache either.
  EXPECT_EQ(std::ranges::count_if(
                names, [](const std::string& name) { return Bundle::IsCached(ContentLink(name + ".zip"), 1); }),
            2);
}

TEST_F(LaunchTest, TheDominatorPicturesAreFoundUnderALinkThatHasUnderscoresInIt) {
  const std::string link = ContentLink("dominator_icons_v2.zip");
  Serve("taviq/config.json", R"({"dominatormodeplayerimage":{"link":")" + link + R"(","version":3}})");
  Serve("dominator_icons_v2/dominatorcategoryspritesheet/Club Heroes.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
  Launch();
  // The version follows the last underscore. Splitting at an earlier one would cut this link short
  // and miss the bundle.
  EXPECT_EQ(prefs::GetString(Prefs::kDominatorModeplayerIconsBundle), link + "_3");
  ASSERT_TRUE(game->Press("spBtnDominator")) << game->Failure();
  game->Wait(0.5f);
  const SceneObject* tile = UIScreenManager::Instance()->GetCurrentScreen()->Find("Club Heroes");
  ASSERT_TRUE(tile);
  // A picture is found by its file name without the extension, which has to match the category's
  // name.
  EXPECT_EQ(tile->Find("categoryImage")->Get<ui::Image>()->texture->name, "Club Heroes");
}

TEST_F(LaunchTest, DownloadedHindiLinesAreSpokenInTheNextMatch) {
  Serve("taviq/config.json", R"({"commentaryhindi":{"link":")" + ContentLink("hindi.zip") + R"(","version":1}})");
  // The file name picks the line it replaces. The content is no real sound, which is enough
  // because only the bytes are compared.
  Serve("hindi/FOUR_1.ogg", "chauka");
  Launch();
  // Hindi must be chosen before the match loads, as the commentator's clips are looked at once the
  // toss is reached.
  ASSERT_TRUE(game->Press("Options") && game->Press("LanguageHindi")) << game->Failure();
  GameManager::Instance()->LoadLevel(Scenes::InGameStadiumA_DAY);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::Toss)) << game->Failure();
  EXPECT_EQ(InGameManager::Instance()->CommentatorVO()->voiceClips[ToInt(CommentType::FOUR_1)]->Bytes(), "chauka");
}

TEST_F(LaunchTest, ADownloaderHearsOfFailureAndFindsTheBundleReadyOnSuccess) {
  Launch();
  const std::string link = ContentLink("race.zip");
  float last = 0;
  bool wasReady = false;
  const auto download = [&] {
    GameManager::Instance()->DownloadAssetBundle(link, 1, "race", [&](auto&, auto&, float progress) {
      last = progress;
      // Looked up inside the callback, so a bundle that became ready just after success was
      // reported would be caught.
      wasReady = AssetBundleManager::GetAssetBundle(link, 1) != nullptr;
    });
    game->Wait(0.2f);
  };
  // Nothing is served under the link yet. The same link must work again later, so a failure may
  // not be remembered.
  download();
  EXPECT_EQ(last, AssetBundleManager::kFailed);
  Serve("race/track.txt", "oval");
  download();
  EXPECT_EQ(last, 1);
  EXPECT_TRUE(wasReady);
}

TEST_F(LaunchTest, OnlyACompleteDifficultyTableReplacesTheOneInUse) {
  const auto easy = [](GameParameters::Type type) {
    return GameParameters::Instance()->GetParamterValue(GameDiffulty::Easy, type, -1);
  };
  // Without a Hard part the table is incomplete, and the built-in 3 stays in use.
  Serve("Kestova/gamediff.json", R"({"Easy":{"TimingGood":9}})");
  Launch();
  EXPECT_EQ(easy(GameParameters::Type::TimingGood), 3);

  Serve("Kestova/gamediff.json", R"({"Version":0,"Easy":{"TimingGood":9},"Hard":{}})");
  Launch();
  // The offline launch can have the 9 only from the table that the launch before it stored.
  options.offline = true;
  Launch();
  EXPECT_EQ(easy(GameParameters::Type::TimingGood), 9);
  // A parameter left out of an accepted table reads as 0, neither the caller's -1 nor the built-in
  // value.
  EXPECT_EQ(easy(GameParameters::Type::AILate), 0);
}

TEST_F(LaunchTest, EachDocumentHasALimitOfItsKindAndOneOverItIsNeitherReadNorKept) {
  // Each is good but for the blanks that take it past its limit.
  const auto padded = [](std::string text, size_t limit) { return text + std::string(limit + 1 - text.size(), ' '); };
  // Padding brings a document to exactly one byte over its limit. A text already longer than that
  // would make the unsigned count of blanks wrap round.
  const std::string comics = ContentLink("comics.zip");
  const std::string configuration = R"({"storycomics":{"link":")" + comics + R"(","version":1}})";
  Serve("comics/panel.txt", "Howzat");
  Serve("taviq/config.json", padded(configuration, download_limits::kConfigurationBytes));
  Serve(kVersionDocument, padded(R"({"build":{"android":{"updateCheck":1,"curVersion":99,"forceUpdateVersion":1,
                                     "updateMessage":"Fresh"}}})",
                                 download_limits::kVersionDocumentBytes));
  Serve("Kestova/gamediff.json",
        padded(R"({"Easy":{"TimingGood":9},"Hard":{}})", download_limits::kDifficultyTableBytes));
  Serve("taviq/time.txt", padded("ServerTimeStamp#05/3/2026==17:04:09", download_limits::kServerTimeBytes));
  Launch();
  // One stored before there was a limit.
  prefs::SetString("ContentConfiguration", padded(configuration, download_limits::kConfigurationBytes));
  Launch();
  // The stored configuration is over the limit as well, so it is deleted and the comics it names
  // are not fetched.
  EXPECT_FALSE(prefs::Has("ContentConfiguration"));
  EXPECT_FALSE(GameManager::Instance()->isStoryComicsDownloaded);
  EXPECT_FALSE(scenes::Find("VersionChecker"));
  // 3 is the built-in value, where the table that was too long says 9.
  EXPECT_EQ(GameParameters::Instance()->GetParamterValue(GameDiffulty::Easy, GameParameters::Type::TimingGood, -1), 3);
  EXPECT_NE(ServerTimerInfo::Instance()->serverDateTimeAtLaunch, (DateTime{2026, 3, 5, 17, 4, 9}));

  // A data file, downloaded or left by an older build.
  const std::string contest = padded("[5]", download_limits::kDataFileBytes);
  ServeVersions("", R"("Contest":{"version":3,"url":")" + ContentLink("contest.json") + R"("})");
  Serve("contest.json", contest);
  Launch();
  EXPECT_FALSE(files::Exists("GameData/Contest"));
  // The version put beside the copy equals the server's, so the file is fetched again only because
  // a copy over the limit counts as none.
  files::Write("GameData/Contest", contest);
  prefs::SetInt("Contest", 3);
  Serve("contest.json", "[6]");
  Launch();
  EXPECT_EQ(files::Read("GameData/Contest"), "[6]");
}

TEST_F(LaunchTest, WhenNothingCanBeSavedTheSavedProgressIsShownAndThePlayerIsTold) {
  options.offline = true;
  Launch();
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  EXPECT_FALSE(game->Shows(Locale::kProgressNotSavedTitle));
  prefs::SetInt("TotalCoins", 4321);
  for (const FailingStorage::Kind kind : {FailingStorage::Kind::ReadOnly, FailingStorage::Kind::Full}) {
    // The game ends while saving still works, so the coins are safely on disk before the storage
    // begins to fail.
    game.reset();
    const FailingStorage failing(kind, root / "data");
    Launch();
    ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    EXPECT_TRUE(game->UntilText(Locale::kProgressNotSavedTitle, 1));
    ASSERT_TRUE(game->Press("Close")) << game->Failure();
    // The progress saved earlier has to be shown, not a fresh start, even though nothing can be
    // written.
    EXPECT_TRUE(game->Shows("4321"));
    // It is said once a run.
    GameManager::Instance()->LoadLevel(Scenes::MainMenu);
    ASSERT_TRUE(ReachesMenu() && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    EXPECT_FALSE(game->UntilText(Locale::kProgressNotSavedTitle, 1));
    // Ends the game before the failing storage goes out of scope, so this run never meets a disk
    // that works again.
    game.reset();
  }
  Launch();
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  EXPECT_FALSE(game->Shows(Locale::kProgressNotSavedTitle));
  // Neither failing run may have damaged what was saved before.
  EXPECT_EQ(prefs::GetInt("TotalCoins"), 4321);
}

struct RefusingPlugin : PermissionPlugin {
  // Storage access counts as granted, which is why it is missing from the list of permissions
  // asked for.
  bool IsPermissionGranted(AndroidPermission permission) const override {
    return permission == AndroidPermission::android_permission_READ_EXTERNAL_STORAGE;
  }
  void GrantPermission(const PermissionRequest& request) override {
    asked += request.nameInAppSettings + " ";
    // Answers before the request has returned, so the asking code must be ready for a reply within
    // its own call.
    PermissionGranter::OnPluginAnswer("PERMISSION_DENIED");
  }

  std::string asked;
};

TEST_F(LaunchTest, RefusedPermissionsDoNotBlockAndTheNoteComesOnlyOnce) {
  RefusingPlugin plugin;
  PermissionGranter::plugin = &plugin;
  Start();
  // The note holds the launch until its button is pressed. In the second run nothing is pressed
  // and the menu still comes, though both permissions are asked for again.
  EXPECT_FALSE(ReachesMenu(10));
  EXPECT_TRUE(game->Press("okBtn") && ReachesMenu(8));
  Start();
  EXPECT_TRUE(ReachesMenu(8));
  EXPECT_EQ(plugin.asked, "Location Phone Location Phone ");
  // The pointer is static and would outlive the local plugin. The checks above are EXPECTs, so
  // this line is reached even when one of them fails.
  PermissionGranter::plugin = nullptr;
}

TEST(VersionTest, VersionsCompareAsDecimalNumbers) {
  EXPECT_EQ(UpdateDue("14.7", "14.7", "14.7"), std::nullopt);
  // Read as a decimal, 14.10 is 14.1 and so lies below 14.9. It is above 14, which keeps the
  // update optional.
  EXPECT_EQ(UpdateDue("14.10", "14.9", "14"), UpdateType::UPDATEINFO);
  // Without a current version nothing is due, even though the forced version is higher.
  EXPECT_EQ(UpdateDue("14.7", "", "15"), std::nullopt);
}

TEST(ServerTimeTest, ReadsOnlyAnExactStamp) {
  // The day comes before the month. The stamp may follow other entries, even one that has its name
  // as a value, and may end in a newline. A missing "==", a date that does not exist or anything
  // after the seconds leaves the time unset.
  const std::pair<const char*, std::optional<DateTime>> cases[] = {
      {"TestMatch#2,ServerTimeStamp#05/3/2026==17:04:09", DateTime{2026, 3, 5, 17, 4, 9}},
      {"Multiplayer#ServerTimeStamp,ServerTimeStamp#21/12/2026==05:58:14\n", DateTime{2026, 12, 21, 5, 58, 14}},
      {"ServerTimeStamp#05/03/2026 17:04:09", {}},
      {"ServerTimeStamp#5/03/2026==17:04:09", {}},
      {"ServerTimeStamp#31/2/2026==17:04:09", {}},
      {"ServerTimeStamp#05/3/2026==17:04:09#", {}},
      {"", {}},
  };
  for (const auto& [text, moment] : cases) {
    // A new info for each text, so a refused stamp cannot pass on the time read from the one
    // before.
    ServerTimerInfo info;
    info.SetServerTimerData(text);
    EXPECT_EQ(info.serverDateTimeAtLaunch, moment) << text;
  }
}

}  // namespace
}  // namespace taviq
