/*
 * Tests what surrounds the race model: the rules for stored text, links, prices and strips, and
 * the menu that downloads the race, sells bikes and starts a ride. DragRaceTest writes content to
 * a temporary folder, serves it over local HTTP and drives the game by its buttons. Configuration
 * and bundle must be in place before Downloads presses the button, and OpenBikes must run before a
 * test uses the menu or the saves. Link and version travel together, joined by an underscore in
 * the stored preference, and together they name a bundle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/save_manager.h"
#include "data/store_manager.h"
#include "drive/driver.h"
#include "drive/race_play.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/bundle.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/game_consts.h"
#include "minigames/drag_race_bikes_menu.h"
#include "minigames/drag_race_director.h"
#include "minigames/drag_race_rules.h"
#include "minigames/drag_race_strip.h"
#include "server/content_server.h"
#include "server/zip_writer.h"

namespace taviq {
namespace {

namespace fs = std::filesystem;

// ---- Rules

TEST(DragRaceRules, PercentagesFlagsAndStoredLinks) {
  // Two digits at least, rounded: 0.05 gives 05% and 0.999 already reads 100%.
  for (const auto& [progress, text] : {std::pair{0.f, "00%"}, {0.05f, "05%"}, {0.5f, "50%"}, {0.999f, "100%"}})
    EXPECT_EQ(drag_race::Percent(progress), text);

  using Flags = std::array<bool, drag_race::kBikes>;
  EXPECT_EQ(drag_race::UnlockedFlags("1_0_0_0_0"), (Flags{true, false, false, false, false}));
  EXPECT_EQ(drag_race::UnlockedFlags("1_0_x1"), (Flags{true, false, true, false, false}));  // missing ones are locked
  EXPECT_EQ(drag_race::UnlockedFlags(""), Flags{});
  EXPECT_EQ(drag_race::WithUnlocked("1_0_0_0_0", 2), "1_0_1_0_0");
  // The index counts from 0 and the short string is filled up to five flags, so 3 sets the fourth.
  EXPECT_EQ(drag_race::WithUnlocked("1", 3), "1_0_0_1_0");

  // The file name has underscores of its own, so only the last one parts link from version.
  const auto stored = drag_race::SplitStoredLink("http://content.taviq.invalid/drag_race_v2.zip_12");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->url, "http://content.taviq.invalid/drag_race_v2.zip");
  EXPECT_EQ(stored->version, 12);
  // A version must be there and be a number, and the link must be a web address: the file: one is
  // refused although it ends in a version.
  for (const char* broken : {"", "http://a.zip", "http://a.zip_", "http://a.zip_x", "file:///etc/passwd_1"})
    EXPECT_FALSE(drag_race::SplitStoredLink(broken)) << broken;

  const auto link = drag_race::LinkInConfiguration(R"({"dragrace": {"link": "https://h/race.zip", "version": 4}})");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->url, "https://h/race.zip");
  EXPECT_EQ(link->version, 4);
  for (const char* unusable : {R"({"storycomics": {"link": "http://h/c.zip", "version": 1}})",
                               R"({"dragrace": {"link": "../../race.zip", "version": 1}})",
                               R"({"dragrace": {"link": "http://h/race.zip"}})", "", "[]"})
    EXPECT_FALSE(drag_race::LinkInConfiguration(unusable)) << unusable;
}

TEST(DragRaceRules, TheBikesTheirPricesAndTitles) {
  const int prices[] = {0, 1500, 3000, 4500, 6000};
  for (int i = 0; i < drag_race::kBikes; ++i) {
    const std::string item = "bike_" + std::to_string(i + 1);
    EXPECT_EQ(drag_race::IndexOf(item), i);
    EXPECT_EQ(drag_race::PriceOf(i), prices[i]);
  }
  EXPECT_STREQ(drag_race::TitleOf("bike_3"), "ZIKE 500CC");
  // An unknown name gets the first bike's title, whereas IndexOf answers -1; a caller that needs
  // to know must ask IndexOf.
  EXPECT_STREQ(drag_race::TitleOf("bike_9"), "RAZD 350CC");
  EXPECT_EQ(drag_race::IndexOf("bike"), -1);
}

TEST(DragRaceRules, AStripIsReadOnlyWithinItsLimits) {
  // The closing brace is left off so that each case below can append a field. A repeated length or
  // sky has to be judged too, not hidden by the good one before it.
  const std::string whole = R"({"kind": "DragRace", "title": "STRIP", "length": 402, "width": 16, "lanes": 2,
      "sky": "#9fc9ee", "ground": "#c9a56b", "tarmac": "#3a3d44", "lines": "#ffffff", "barrier": "#d8283c")";
  const std::optional<DragStrip> strip = DragStrip::Read(whole + "}");
  ASSERT_TRUE(strip);
  EXPECT_FLOAT_EQ(strip->length, 402);
  EXPECT_EQ(strip->lanes, 2);
  EXPECT_EQ(strip->tarmac, Color::Hex(0x3a3d44));
  for (const std::string& bad :
       {whole + R"(, "length": 99999})", whole + R"(, "lanes": 0})", whole + R"(, "sky": "blue"})",
        whole + R"(, "banner": "../../etc/passwd"})", whole + R"(, "banner": "Run.sh"})",
        std::string(R"({"kind": "Scene", "title": "X"})"), std::string("not json")})
    EXPECT_FALSE(DragStrip::Read(bad)) << bad;
}

TEST(DragRaceBundle, TheServerOfTheGameHoldsTheRaceAndItsConfigurationNamesIt) {
  Driver game(GameOptions{.engine = {}, .edition = {}, .server = {}, .offline = false, .firstScene = "Menu"});
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  ASSERT_TRUE(game.Press("spBtnBikeMode") && game.Press("DownloadDragRaceBundle")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return game.CanPress("BikePlay"); }, 10)) << game.Failure();
  const std::shared_ptr<Bundle> race = AssetBundleManager::GetStoredBundle(Prefs::kDragRaceAssetBundleURL);
  ASSERT_TRUE(race);
  const std::optional<DragStrip> strip = DragStrip::Of(*race);
  ASSERT_TRUE(strip);
  // Having a name is not enough: the texture of that name must be in the same bundle.
  EXPECT_FALSE(strip->banner.empty());
  EXPECT_TRUE(race->LoadTexture(strip->banner));
}

// ---- The menu

/// The menu scene, straight away, against a server whose race content each test writes.
class DragRaceTest : public testing::Test {
 protected:
  DragRaceTest() {
    fs::create_directories(root / "server/taviq");
    server.emplace(std::vector<std::string>{root / "server"});
    server->Start("127.0.0.1");
    // The port is asked for after Start, once the server is listening, so these two lines must
    // keep their order.
    options.server = "http://127.0.0.1:" + std::to_string(server->Port());
    options.engine.dataFolder = root / "data";
    options.firstScene = SceneNames::kMainMenu;
  }
  ~DragRaceTest() override {
    // The game goes first because its data folder lies under root.
    game.reset();
    fs::remove_all(root);
  }
  // This runs before the destructor, so errors logged while the game shuts down are not counted. A
  // refused bundle must not be logged as an error either.
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  static std::string StripDocument() {
    return R"({"kind": "DragRace", "title": "TEST STRIP", "length": 300, "width": 16, "lanes": 2, "sky": "#9fc9ee",
               "ground": "#c9a56b", "tarmac": "#3a3d44", "lines": "#ffffff", "barrier": "#d8283c"})";
  }
  void Serve(const std::string& path, const std::string& bytes) {
    fs::create_directories((root / "server" / path).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // server finds the whole file.
    std::ofstream(root / "server" / path, std::ios::binary) << bytes;
  }
  void ServeBundle(const std::map<std::string, std::string>& files, const std::string& path = "taviq/race.zip") {
    Serve(path, server::WriteZip(files).value());
  }
  void ServeConfiguration(const std::string& path = "taviq/race.zip", int version = 1) {
    // Names under .invalid do not resolve, so a download that works has come from the test's own
    // server, by the path in the link.
    Serve("taviq/config.json", R"({"dragrace": {"link": "http://content.taviq.invalid/)" + path + R"(", "version": )" +
                                   std::to_string(version) + "}}");
  }

  void OpenBikes() {
    game.emplace(options);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    ASSERT_TRUE(game->Press("spBtnBikeMode")) << game->Failure();
    game->Wait(0.5f);
  }
  // True means that the download has ended, well or badly. The caller must still check for
  // BikePlay or for the failure text.
  bool Downloads() {
    return game->Press("DownloadDragRaceBundle") &&
           game->Until([&] { return game->CanPress("BikePlay") || game->Shows("The download failed"); }, 10);
  }
  static BikesMenu& Menu() { return *scenes::FindFirst<BikesMenu>(); }
  /// Every file below the test's folder but the server's.
  std::vector<std::string> FilesWritten() const {
    // Paths are relative to the data folder, so a file written beside it would begin with ../ and
    // a cached one with Bundles/.
    std::vector<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && !entry.path().native().starts_with((root / "server").native()))
        written.push_back(fs::relative(entry.path(), root / "data").generic_string());
    return written;
  }

  // The process id keeps runs side by side apart; tests within one process share the name, so the
  // destructor has to remove the folder.
  const fs::path root = fs::temp_directory_path() / ("taviq-race-test-" + std::to_string(getpid()));
  // The log counts for the whole process, so each test compares with the count at its start.
  int errorsBefore = log::Count(log::Level::Error);
  std::optional<ContentServer> server;
  GameOptions options;
  std::optional<Driver> game;
};

TEST_F(DragRaceTest, ABikeIsBoughtWithExactlyItsPriceAndTheRaceLoadsAndComesBack) {
  ServeConfiguration();
  ServeBundle({{"DragRace.json", StripDocument()}});
  OpenBikes();
  EXPECT_EQ(SaveManager::GetString(Prefs::kBikesUnlocked), "1_0_0_0_0");
  EXPECT_TRUE(game->Shows("DOWNLOAD"));
  ASSERT_TRUE(Downloads()) << game->Failure();
  EXPECT_TRUE(game->Shows("RAZD 350CC"));
  EXPECT_TRUE(game->CanPress("BikePlay"));
  EXPECT_EQ(SaveManager::GetString(Prefs::kDragRaceAssetBundleURL), "http://content.taviq.invalid/taviq/race.zip_1");

  for (const char* price : {"BUY \n1500", "BUY \n3000"}) {
    ASSERT_TRUE(game->Press("BikesNext"));
    game->Wait(1);
    EXPECT_TRUE(game->Shows(price)) << price;
  }
  EXPECT_TRUE(game->Shows("ZIKE 500CC"));
  // Whatever the starting balance, this sets it to 2999, one short of the price; one more coin
  // buys the bike and leaves 0.
  StoreManager::Instance()->AddCoins(2999 - StoreManager::Instance()->GetCoins());
  ASSERT_TRUE(game->Press("BikeBuy"));
  EXPECT_FALSE(game->Shows("Are you sure you want to buy"));  // too few: nothing at all
  StoreManager::Instance()->AddCoins(1);
  ASSERT_TRUE(game->Press("BikeBuy"));
  ASSERT_TRUE(game->UntilText("Are you sure you want to buy", 2));
  ASSERT_TRUE(game->Press("Yes"));
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), 0);
  EXPECT_EQ(SaveManager::GetString(Prefs::kBikesUnlocked), "1_0_1_0_0");
  // The current bike is stored without the underscore of the item name bike_3.
  EXPECT_EQ(SaveManager::GetString(Prefs::kCurrentBike), "bike3");

  ASSERT_TRUE(game->Press("BikePlay"));
  ASSERT_TRUE(game->Until([] { return scenes::Current() == SceneNames::kDragRace; }, 10));
  ASSERT_TRUE(game->UntilText("TEST STRIP", 5));
  EXPECT_TRUE(game->Shows("ZIKE 500CC"));
  ASSERT_TRUE(game->Press("DragRaceBack"));
  ASSERT_TRUE(game->Until([] { return scenes::Current() == SceneNames::kMainMenu; }, 10));
  // No download is asked for here: the play button has to come back by itself.
  ASSERT_TRUE(game->Until([&] { return game->CanPress("BikePlay"); }, 10)) << game->Failure();
  EXPECT_TRUE(game->Shows("ZIKE 500CC"));  // the chosen bike again, from the bundle already loaded
}

TEST_F(DragRaceTest, ARaceRiddenByTouchEndsWithTheRankItEarnedInTheMenusRanking) {
  ServeConfiguration();
  ServeBundle({{"DragRace.json", StripDocument()}});
  OpenBikes();
  ASSERT_TRUE(Downloads()) << game->Failure();
  game->Wait(1);
  ASSERT_TRUE(game->Press("BikePlay"));
  ASSERT_TRUE(game->Until([] { return RacePlay::IsInRace(); }, 10)) << game->Failure();
  EXPECT_TRUE(game->UntilText("COMET", 1)) << "the next racer up the ranking is in the other lane";

  RacePlay rider(*game, Skill::expert, 3);
  std::vector<GearChange> changes;
  rider.onShift = [&](const GearChange& change) { changes.push_back(change); };
  ASSERT_TRUE(rider.Play()) << game->Failure();
  EXPECT_EQ(rider.result, "won");
  EXPECT_EQ(rider.place, 1);
  EXPECT_GT(rider.seconds, 5);
  ASSERT_EQ(changes.size(), drag_race::kGears - 1u);
  for (const GearChange& change : changes) EXPECT_NE(change.shift, drag_race::Shift::Early);
  // A win takes over the rank of the racer beaten, here 9.
  EXPECT_EQ(SaveManager::GetInt(Prefs::kDragRaceRank), 9);

  // Back on the menu, the player's row of the ranking is the one that was won.
  ASSERT_TRUE(game->Until([&] { return game->CanPress("BikePlay"); }, 10)) << game->Failure();
  const auto rowColour = [](int row) {
    return scenes::Find("Canvas")->Find("BotsPanel")->Find(std::to_string(row))->Find("Name")->Get<ui::Text>()->color;
  };
  EXPECT_NE(rowColour(9), colors::kWhite);
  EXPECT_EQ(rowColour(10), colors::kWhite);
}

TEST_F(DragRaceTest, TheProgressShowsAsAPercentageAndTheRankingMarksThePlayersRow) {
  ServeConfiguration();
  ServeBundle({{"DragRace.json", StripDocument()}});
  OpenBikes();
  for (const auto& [progress, text] : {std::pair{0.05f, "05%"}, {0.5f, "50%"}}) {
    // The callback is called directly, so the display can be checked at a chosen progress with no
    // download running.
    Menu().OnDowlingBundle("B@M@Download", "", progress);
    EXPECT_TRUE(game->Shows(text)) << text;
    EXPECT_FALSE(game->CanPress("DownloadDragRaceBundle"));
  }
  const auto rowColour = [](int row) {
    return scenes::Find("Canvas")->Find("BotsPanel")->Find(std::to_string(row))->Find("Name")->Get<ui::Text>()->color;
  };
  // Row 10 is marked first, then 11 and 0, which have no row, must clear it again.
  for (const int rank : {10, 11, 0}) {
    Menu().UpdateBotPanel(rank);
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(rowColour(row) != colors::kWhite, row == rank) << rank << " " << row;
  }
}

TEST_F(DragRaceTest, ADamagedOrMaliciousBundleIsRefusedAndNothingIsWrittenOutsideTheCache) {
  ServeConfiguration();
  const std::string race = server::WriteZip({{"DragRace.json", StripDocument()}}).value();
  // Three of these hold a good strip, so what they are refused for is the other file: a name that
  // climbs, an absolute name, or a library. The damaged one loses its last 30 bytes, and with them
  // the end record a ZIP is read by. The ELF mark is split into two literals because E would
  // otherwise join the hex escape.
  const std::vector<std::pair<const char*, std::string>> bundles{
      {"damaged", race.substr(0, race.size() - 30)},
      {"climbing out", server::WriteZip({{"DragRace.json", StripDocument()}, {"../../escape.json", "{}"}}).value()},
      {"from the root", server::WriteZip({{"DragRace.json", StripDocument()}, {"/tmp/escape.json", "{}"}}).value()},
      {"code", server::WriteZip({{"DragRace.json", StripDocument()},
                                 {"race.so",
                                  "\x7f"
                                  "ELF"}})
                   .value()},
      {"no strip", server::WriteZip({{"DragRace.json", R"({"kind": "DragRace", "length": "far"})"}}).value()},
      {"no race", server::WriteZip({{"Menu.json", "{}"}}).value()},
  };
  OpenBikes();
  // One game takes all six in turn, so each refusal must also leave the menu ready for another
  // try, with no link stored.
  for (const auto& [what, bytes] : bundles) {
    Serve("taviq/race.zip", bytes);
    ASSERT_TRUE(Downloads()) << what;
    EXPECT_TRUE(game->Shows("The download failed")) << what;
    EXPECT_TRUE(game->CanPress("DownloadDragRaceBundle")) << what;
    EXPECT_FALSE(BikesMenu::_isDlownloadingBundle) << what;
    EXPECT_FALSE(SaveManager::HasKey(Prefs::kDragRaceAssetBundleURL)) << what;
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle("http://content.taviq.invalid/taviq/race.zip", 1)) << what;
    for (const std::string& file : FilesWritten()) EXPECT_FALSE(file.starts_with("Bundles/")) << what << ": " << file;
    EXPECT_FALSE(fs::exists(root / "escape.json") || fs::exists("/tmp/escape.json")) << what;
  }
  // A sound one after them all is taken.
  Serve("taviq/race.zip", race);
  // Link and version are the same as for the refused ones, so none of those may have been kept
  // under them.
  ASSERT_TRUE(Downloads());
  EXPECT_TRUE(game->CanPress("BikePlay"));
}

TEST_F(DragRaceTest, WithoutTheConfigurationTheStoredLinkIsSplitAtItsLastUnderscore) {
  ServeBundle({{"DragRace.json", StripDocument()}}, "taviq/drag_race_v2.zip");
  OpenBikes();
  // With no configuration served, the link comes from here, and the version from the part after
  // the last underscore, 7.
  SaveManager::SetString(Prefs::kDragRaceAssetBundleURL, "http://content.taviq.invalid/taviq/drag_race_v2.zip_7");
  ASSERT_TRUE(Downloads()) << game->Failure();
  EXPECT_TRUE(game->CanPress("BikePlay"));
  EXPECT_TRUE(AssetBundleManager::GetAssetBundle("http://content.taviq.invalid/taviq/drag_race_v2.zip", 7));
}

TEST_F(DragRaceTest, AConfigurationWithoutTheRaceAndNothingStoredTakesTheBuiltInLink) {
  Serve("taviq/config.json", R"({"storycomics": {"link": "http://content.taviq.invalid/c.zip", "version": 1}})");
  ServeBundle({{"DragRace.json", StripDocument()}}, "taviq/dragrace.zip");
  OpenBikes();
  ASSERT_TRUE(Downloads()) << game->Failure();
  EXPECT_TRUE(game->CanPress("BikePlay"));
  // The built-in link is stored like a configured one, with version 1 behind it.
  EXPECT_EQ(SaveManager::GetString(Prefs::kDragRaceAssetBundleURL),
            "http://content.taviq.invalid/taviq/dragrace.zip_1");
}

}  // namespace
}  // namespace taviq
