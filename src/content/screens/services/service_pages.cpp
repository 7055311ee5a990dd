/*
 * Supplies the house adverts and the games service's two pages as templates, and creates the
 * objects that carry the services. The full-screen adverts and the pages pass through Overlay,
 * which gives them a canvas above the banner and a close button. The pages turn stored entries
 * into cards when their layout runs, so they show the standings of that moment.
 */
#include "content/screens/services/service_pages.h"

#include <fmt/core.h>

#include "content/theme/theme.h"
#include "contests/ombrel_social.h"
#include "engine/core/enum.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "multiplayer/match_maker.h"
#include "services/local/house_ads.h"
#include "services/local/local_games_service.h"
#include "services/local/service_overlay.h"
#include "services/ombrel_analytics.h"
#include "services/ombrel_games.h"
#include "services/ombrel_push.h"

namespace taviq::content {
namespace {

// Kept below kOverlayOrder, so that a full-screen advert or a service page covers the banner.
constexpr int kBannerOrder = 900;
constexpr int kOverlayOrder = 1000;
constexpr float kVideoSeconds = 5;

struct Advert {
  const char* picture;
  const char* headline;
  const char* line;
};

// AnyAdvert takes the frame number modulo the length of this table: frame 1002 gives row 2, RELIVE
// A CAREER. A new row joins in without further changes, but the table must not be empty.
constexpr Advert kAdverts[] = {
    {"art/tiles/tournament", "FIVE CUPS TO LIFT", "Lead your side from the pools to the final."},
    {"art/tiles/sixes", "HOW FAR CAN YOU HIT?", "Clear the ropes on the ice in Super Sixes."},
    {"art/tiles/story", "RELIVE A CAREER", "Play every chapter of Taviq's story."},
    {"art/tiles/test_match", "THE LONG GAME", "Five days and up to four innings in whites."},
};

/// Chosen without the game's dice, so that an advert never changes a match.
const Advert& AnyAdvert() { return kAdverts[time::Frame() % Count(kAdverts)]; }

// closeButton must name a node inside the page. The lambda keeps the bare pointer, not a copy of
// the text, so pass a string literal, as the callers here do.
Node Overlay(std::string name, Node page, const char* closeButton) {
  return Canvas(std::move(name), {std::move(page)}, kOverlayOrder)
      .With<ServiceOverlay>(
          [closeButton](ServiceOverlay& overlay) { overlay.closeButton = Named(overlay, closeButton); });
}

Node FullScreenAdvert(std::string name, Nodes extras) {
  // Picked once, so that picture, headline and line come from the same row.
  const Advert& advert = AnyAdvert();
  Node pitch =
      Column({Picture("", "art/logo", 300, 170), Banner("", advert.headline).FontSize(64), Body("", advert.line)});
  Node page = Box("Advert", palette::kInk,
                  {Row({Photo("", advert.picture).Size(460, 380), pitch.Width(520).Align(Anchor::Centre)})
                       .Gap(40)
                       .At(Anchor::Centre),
                   Badge("", "ADVERT", palette::kEdge).At(Anchor::TopLeft, kMargin, kMargin),
                   IconButton("AdClose", "close").At(Anchor::TopRight, kMargin, kMargin)});
  return Overlay(std::move(name), page.Radius(0).Blocking().Add(std::move(extras)), "AdClose");
}

Node BannerLayout() {
  Node strip = Plate("", {Picture("", "art/logo", 64, 36), Heading("", AnyAdvert().headline).FontSize(24),
                          Badge("", "AD", palette::kEdge)});
  return Canvas("AdBanner", {strip.Height(46).At(Anchor::Top)}, kBannerOrder);
}

Node InterstitialLayout() { return FullScreenAdvert("AdInterstitial", {}); }

Node VideoLayout() {
  // The 5 is written out here and should agree with kVideoSeconds; change them together. "Fill"
  // and "Countdown" are the names looked up below.
  Node timer = Row({Label("", "Reward in"), Heading("Countdown", "5").Tint(palette::kGold).Width(30),
                    ProgressBar("Progress", "Fill").Width(600)});
  return FullScreenAdvert("AdVideo", {timer.At(Anchor::Bottom, 0, 2 * kMargin)})
      .With<ServiceOverlay>([](ServiceOverlay& video) {
        video.playSeconds = kVideoSeconds;
        video.progress = Named(video, "Fill");
        video.countdown = Named(video, "Countdown");
      });
}

Node EntryCard(const local_games::Entry& entry, bool isEarned, Node standing) {
  Node words =
      Column({Heading("", entry.title).Align(Anchor::Left), Caption("", entry.description).Align(Anchor::Left)});
  // An entry not yet earned shows a lock in place of its own icon. Leaderboards have nothing to
  // unlock and pass true.
  Node icon = isEarned ? Icon("", entry.icon, 56) : Icon("", "lock", 56).Tint(palette::kEdge);
  return Card(entry.name, {Row({icon, words.Gap(2).FillWidth(), std::move(standing)}).Gap(16)});
}

/// The player as the service knows him: by his account on the social network once he has one, as its other pages do.
std::string PlayerName() {
  // The service may not exist yet, or may have no name to give. In either case the local name is
  // used.
  const OmbrelGames* games = OmbrelGames::Instance();
  const std::string name = games ? games->GetUserDisplayName() : "";
  return name.empty() ? local_games::DisplayName() : name;
}

Node ServicePage(const char* name, const char* title, Nodes cards) {
  // The back button's name is also the one passed to Overlay, which is how the page closes. Keep
  // the two the same.
  const ScreenFrame frame{.title = title, .back = "GamesBack", .corner = {Counter("", "profile", "", PlayerName())}};
  return Overlay(name,
                 Group("", {Backdrop(), Screen("Page", frame, {GridList("List", "Content", 2, std::move(cards))})}),
                 "GamesBack");
}

Node AchievementsLayout() {
  Nodes cards;
  for (const local_games::Entry& entry : local_games::LoadEntries(local_games::kAchievementsResource)) {
    const int done = local_games::StepsDone(entry);
    const bool isEarned = done == entry.steps;
    // Multiplied before dividing, as these are whole numbers: 2 steps of 3 give 200 / 3 = 66%,
    // while 2 / 3 first would give 0. An entry of a single step has no progress to show and reads
    // LOCKED.
    const std::string progress = entry.steps > 1 ? fmt::format("{}%", 100 * done / entry.steps) : "LOCKED";
    cards.push_back(EntryCard(entry, isEarned,
                              isEarned ? Badge("", "UNLOCKED", palette::kGreen) : Badge("", progress, palette::kEdge)));
  }
  return ServicePage("GamesAchievements", "ACHIEVEMENTS", std::move(cards));
}

Node LeaderboardsLayout() {
  Nodes cards;
  for (const local_games::Entry& entry : local_games::LoadEntries(local_games::kLeaderboardsResource)) {
    // Empty means that no score was ever stored. A best score of 0 is still a score and shows as
    // 0.
    const std::optional<int64_t> best = local_games::BestScore(entry.id);
    Node score =
        best ? Title("", std::to_string(*best)).Tint(palette::kGold) : Badge("", "NO SCORE YET", palette::kEdge);
    cards.push_back(EntryCard(entry, true, std::move(score)).Padding(20, 36));
  }
  return ServicePage("GamesLeaderboards", "LEADERBOARDS", std::move(cards));
}

}  // namespace

void RegisterServicePages() {
  // The ad kind picks the template's name, so each layout must be paired with its own kind.
  RegisterTemplate(HouseAds::kTemplates[ToInt(AdKind::Banner)], BannerLayout);
  RegisterTemplate(HouseAds::kTemplates[ToInt(AdKind::Interstitial)], InterstitialLayout);
  RegisterTemplate(HouseAds::kTemplates[ToInt(AdKind::Video)], VideoLayout);
  RegisterTemplate(local_games::kAchievementsScreen, AchievementsLayout);
  RegisterTemplate(local_games::kLeaderboardsScreen, LeaderboardsLayout);
}

void AddServices() {
  // One object for each service. PlayerName copes with OmbrelGames being absent, so a page does
  // not depend on this having run.
  SceneObject::Create("OmbrelAnalytics").Add<OmbrelAnalytics>();
  SceneObject::Create("OmbrelPush").Add<OmbrelPush>();
  SceneObject::Create("OmbrelGames").Add<OmbrelGames>();
  SceneObject::Create("OmbrelSocial").Add<OmbrelSocial>();
  SceneObject::Create("MatchMaker").Add<MatchMaker>();
}

}  // namespace taviq::content
