#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"
#include "services/ad_manager.h"
#include "services/ads/kestova_plugin_manager.h"
#include "services/ads_fps_checker.h"
#include "services/local/house_ads.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kWholeVideoSeconds = 6;

class AdsTest : public testing::Test {
 protected:
  static GameOptions InAnEmptyScene() {
    scenes::Register("Empty", [] {});
    return {.firstScene = "Empty"};
  }
  AdsTest() { game.Step(); }

  static AdManager& Ads() { return *AdManager::Instance(); }
  void Start(std::string_view priorities) {
    Ads().Init(priorities);
    game.Wait(1);
  }
  void ShowVideo() {
    Ads().ShowVideoAd(nullptr, [this](bool watched) { results.push_back(watched); });
  }

  Driver game{InAnEmptyScene()};
  std::vector<bool> results;
};

TEST_F(AdsTest, EachNetworksVideoPaysOnceAndHoldsTheGameMeanwhile) {
  for (const char* network : {"Alder", "birch", "CEDAR"}) {
    SCOPED_TRACE(network);
    results.clear();
    Start(fmt::format(R"({{"VideoAds": ["unknown", "{}"]}})", network));
    ASSERT_TRUE(Ads().IsVideoAdAvailable());
    ShowVideo();
    const float before = time::Now();
    game.Wait(2);
    EXPECT_EQ(time::Now(), before);
    EXPECT_THAT(results, IsEmpty());
    game.Wait(kWholeVideoSeconds);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_GT(time::Now(), before);
    EXPECT_TRUE(Ads().IsVideoAdAvailable());
  }
}

TEST_F(AdsTest, AVideoThatIsMissingRefusedOrClosedAnswersFalseOnce) {
  ShowVideo();
  Start("not a document");
  ShowVideo();
  EXPECT_THAT(results, ElementsAre(false, false));

  Start(R"({"VideoAds": ["alder"]})");
  ShowVideo();
  ASSERT_TRUE(game.Press("AdClose")) << game.Failure();
  ShowVideo();
  game.Back();
  HouseAds::FaultsOf("alder").failsToShow = true;
  ShowVideo();
  game.Wait(kWholeVideoSeconds);
  EXPECT_THAT(results, ElementsAre(false, false, false, false, false));
}

TEST_F(AdsTest, AnotherNetworksFailureDoesNotLoseTheRewardAndTheCallbackMayShowAgain) {
  HouseAds::FaultsOf("alder").failsToLoad = true;
  Start(R"({"VideoAds": ["alder", "cedar"]})");
  ASSERT_TRUE(Ads().IsVideoAdAvailable());  // Has Alder try again, and fail while Cedar plays.
  HouseAds::FaultsOf("alder").failsToLoad = true;
  Ads().ShowVideoAd(nullptr, [&](bool watched) {
    results.push_back(watched);
    ShowVideo();
  });
  game.Step();
  HouseAds::FaultsOf("alder").failsToLoad = false;
  Ads().IsVideoAdAvailable();
  game.Wait(2 * kWholeVideoSeconds);
  EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(AdsTest, NorDoesItsOwnNetworksFailureToLoadTheNextOne) {
  Start(R"({"VideoAds": ["alder"]})");
  ShowVideo();
  HouseAds::FaultsOf("alder").failsToLoad = true;
  EXPECT_FALSE(Ads().IsVideoAdAvailable());
  game.Wait(kWholeVideoSeconds);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdsTest, AnInterstitialIsUsedUpAndReportsClosedEvenWhenItFailsToShow) {
  int closings = 0;
  Ads().onInterstitialClosed.Connect([&] { ++closings; });
  Start(R"({"Interstitial": ["alder"]})");
  Ads().stopRequestingInterstitial = true;
  Ads().ShowInterstitial();
  EXPECT_FALSE(Ads().IsInterstitialAvailable());
  ASSERT_TRUE(game.Press("AdClose")) << game.Failure();
  EXPECT_EQ(closings, 1);

  HouseAds::FaultsOf("alder").failsToShow = true;
  Ads().ShowInterstitial();
  EXPECT_EQ(closings, 2);
  HouseAds::FaultsOf("alder").failsToLoad = true;
  Ads().ShowInterstitial();
  game.Wait(1);
  EXPECT_EQ(closings, 2);
}

TEST_F(AdsTest, TheBannerComesBackAfterHidingAndIsNeverDoubled) {
  const auto banners = [] {
    return std::ranges::count_if(scenes::Roots(), [](auto* o) { return o->name == "AdBanner" && o->IsActive(); });
  };
  Start(R"({"Banner": ["alder", "alder"]})");
  EXPECT_EQ(banners(), 1);
  Ads().HideBanner();
  EXPECT_EQ(banners(), 0);
  Ads().ShowBanner();
  EXPECT_EQ(banners(), 1);
}

TEST_F(AdsTest, TheTestPanelWorksItsOwnAdapters) {
  Start("{}");
  auto& panel = SceneObject::Create("Panel").Add<KestovaPluginManager>();
  panel.OnClick("ShowVideo");
  for (const char* name : {"Ginkgo", "birch", "birch", "nobody"}) panel.OnValueChange(name, true);
  EXPECT_THAT(panel.initializedNetworks, ElementsAre("ginkgo", "birch", "nobody"));
  panel.OnClick("RequestInterstitial");
  game.Wait(1);
  panel.OnClick("ShowInterstitial");
  EXPECT_TRUE(game.CanPress("AdClose"));
}

TEST_F(AdsTest, SeventeenFramesASecondBlocksTheBannerAndReplaysButEighteenDoesNot) {
  for (const auto& [rate, blocks] : {std::pair(18, false), std::pair(17, true)}) {
    application::SetTargetFrameRate(rate);
    SceneObject& checker = SceneObject::Create("Checker");
    checker.Add<AdsFPSChecker>();
    game.Wait(14);
    EXPECT_EQ(AdsFPSChecker::isAdsBlocked, blocks);
    game.Wait(26);
    EXPECT_FALSE(AdsFPSChecker::isReplayBlock);
    EXPECT_EQ(GameManager::Instance()->IsUserSelectedDisableReplay(), blocks);
    checker.Destroy();
  }
}

}  // namespace
}  // namespace taviq
