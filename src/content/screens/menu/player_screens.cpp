/*
 * Builds the pages for the profile, the games service, rewards, daily rewards, claiming and daily
 * challenges. Each public layout function puts small local helpers together into a Screen and
 * attaches the component that runs it through With. Widgets and components are tied by names and
 * by Bind, so a name changed here has to change wherever it is looked up. Lists start empty; the
 * rows meant for them are built under Templates and bound to prefab members.
 */
#include "content/screens/menu/player_screens.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "frontend/pages/daily_challenge_screen.h"
#include "frontend/pages/games_screen.h"
#include "frontend/pages/player_profile.h"
#include "frontend/pages/rewards_ui.h"
#include "frontend/widgets/notices.h"
#include "modes/daily/daily_task_manager.h"

namespace taviq::content {
namespace {

using namespace palette;

/// The picture and the few words that stand beside a page's list.
Node SidePanel(const char* tile, Nodes words) {
  // The words go between two spacers, which keeps them in the middle of the room under the
  // picture. The width is fixed at 340, so the panels beside it share the rest of the row.
  return Panel("Side", {Photo("Picture", std::string("art/tiles/") + tile).Height(330), Spacer()})
      .Add(std::move(words))
      .Add({Spacer()})
      .Width(340)
      .FillHeight();
}

/// As high as a 16:9 screen allows, and in the middle of a higher one.
Node Spread(Nodes panels) { return Group("spread", {Row(std::move(panels)).FillWidth().Height(604)}); }

/// A title over a line of explanation, which take the room that a row has left.
Node Words(std::string titleName, std::string noteName) {
  return Column({Heading(std::move(titleName)).Align(Anchor::Left), Caption(std::move(noteName)).Align(Anchor::Left)})
      .Gap(0);
}

// Rewards, series and tasks all start from this row, so a new padding, gap or radius changes all
// three lists at once.
Node ListRow(std::string name, float height, Nodes cells) {
  return TableRow(std::move(name), std::move(cells)).Radius(10).Gap(18).Padding(20, 0).FillWidth().Height(height);
}

// ---- Profile

Node Total(const char* tile, const char* caption, const char* valueName) {
  // The "0" stands until a number is written to the label called valueName, so a total that is not
  // set reads as zero and not as a gap.
  Node figure = Column({Title(valueName, "0").FontSize(84).Tint(kGold), Heading({}, caption).Tint(kMuted)}).Gap(0);
  return Card("total", {Photo("Picture", std::string("art/tiles/") + tile), figure}).Padding(8).Fill();
}

// ---- Rewards

Node RewardRow() {
  // With no gap between them, the count and its target read as one figure.
  Node count = Row({Label("CurrentCount").Tint(kGold), Label("Target").Tint(kMuted)}).Gap(0);
  // The bar, the claim button and the badge are all built visible; which of them suits a row's
  // progress is not decided here.
  Node status =
      Column("status", {Label("ID").Hidden(), count, Meter("StatusBar").Height(12),
                        RewardButton("ClaimBtn", "CLAIM").Height(52), Badge("Completed", "COMPLETED", kGreen)});
  // The amount has a fixed width of 56, so short and long prizes take the same room.
  Node prize = Row("prize", {Caption("RewardsTxt", "Reward").HugWidth(), Icon("RewardImg", "coin", 30),
                             Heading("Reward").Tint(kGold).Width(56).Align(Anchor::Left)});
  // The status column is fixed at 190, so the bars line up down the list whatever the length of
  // the titles.
  return ListRow("ItemTemplate", 76,
                 {Icon({}, "medal", 48), Words("Title", "SubTaskDesc"), prize.Gap(8), status.Gap(4).Width(190)})
      .Bind(&RewardsUI::listItemPrefab);
}

// ---- Daily challenges

Node SeriesRow() {
  // The whole row is the button, and the arrow at its end is only a picture.
  return ListRow("Series", 104,
                 {Icon({}, "calendar", 52).Tint(kSky), Words("Caption", "Desc"), Badge("Notification", "NEW"),
                  Icon({}, "next", 36).Tint(kGold)})
      .FontSize(40)
      .AsButton()
      .Bind(&DailyChallengeScreen::seriesPrefab);
}

Node TaskRow() {
  // This plate looks like a button but is none. The press belongs to the row, which AsButton turns
  // into a single target.
  Node play = Plate("TaskPlay", {Icon({}, "play", 24).Tint(kInk), Heading({}, "PLAY").Tint(kInk)}, kGold);
  // The template holds the marks of a finished, an open and a locked task side by side, none of
  // them hidden at first.
  return ListRow("Task", 92,
                 {Icon({}, "target", 44).Tint(kSky), Words("Caption", "Desc"),
                  Disc("Tick", 40, kGreen, {Icon({}, "tick", 26)}), play, Icon("lock", "lock", 40)})
      .AsButton()
      .With<ui::Button>([](ui::Button& row) { row.disabledColor = kWhite; })  // its caption and lock say so
      .Bind(&DailyChallengeScreen::taskPrefab);
}

}  // namespace

Node ProfileLayout() {
  // Both buttons start with the lock icon, the same one that is loaded below for their off state.
  Node club = Panel(
      "Club", {Row({Flag("Crest", "Custom", 96), Title("TeamNameTxt").FontSize(64).FillWidth().Align(Anchor::Left),
                    SecondaryButton("Svc_Achievements", "ACHIEVEMENTS", "lock"),
                    SecondaryButton("Svc_LeaderBoards", "LEADERBOARDS", "lock")})});
  // The arguments are the artwork, the caption and the name of the label for the number. The
  // artwork need not match the caption: WICKETS uses the test_match tile.
  Node totals = Row({Total("tournament", "WINS", "Wins_Text"), Total("quick_play", "RUNS", "RunsScoredTxt"),
                     Total("fours", "FOURS", "FoursTxt"), Total("sixes", "SIXES", "SixesTxt"),
                     Total("test_match", "WICKETS", "WicketsTxt")});
  return Screen(
             "PlayerProfile", {.title = "PROFILE", .corner = {CoinCounter()}},
             {Spacer(), club, Panel("Career", {Section("CAREER RECORD"), totals.FillHeight()}).Height(420), Spacer()})
      .With<PlayerProfile>([](PlayerProfile& profile) {
        profile.gamesLeaderOn = Texture::Load("art/icons/chart");
        profile.gamesAchiveOn = Texture::Load("art/icons/medal");
        // One lock texture serves both buttons, so it is loaded once and shared.
        profile.gamesLeaderOff = profile.gamesAchiveOff = Texture::Load("art/icons/lock");
      });
}

Node GamesLayout() {
  // Both tiles hold a picture called Icon, so that name is only unique within its own button.
  const auto page = [](const char* button, const char* tile, const char* title) {
    return Tile(button, tile, title).Add({Icon("Icon", "lock").At(Anchor::TopRight, 16, 16)}).Size(420, 380).AsButton();
  };
  return Screen("GamesScreen", {.title = "GAMES SERVICE"},
                {Spacer(),
                 Row({page("AchievementsBtn", "art/tiles/series", "ACHIEVEMENTS"),
                      page("LeaderboardBtn", "art/tiles/contest", "LEADERBOARDS")})
                     .Gap(32),
                 Body("gamesInfoMessage").Height(60), Spacer()})
      .Add({Dialog("Overlay", "NOT SIGNED IN",
                   {Body({}, "The games service did not sign you in."), Row({PrimaryButton("OKBtn", "OK")})})
                .Hidden()})
      .With<GamesScreen>([](GamesScreen& games) {
        // The arrow marks a page that can be opened and the lock one that cannot. The tiles are
        // built with the lock, so they begin in the disabled look.
        games.buttonNormal = Texture::Load("art/icons/next");
        games.buttonDisabled = Texture::Load("art/icons/lock");
      });
}

Node RewardsLayout() {
  Node side = SidePanel("rewards", {Body({}, "Every run, wicket and win counts towards a milestone."),
                                    SecondaryButton("SocialLogin", "CONNECT", "globe").FillWidth(),
                                    SecondaryButton("SocialShare", "SHARE", "share").FillWidth(),
                                    SecondaryButton("SocialInvite", "INVITE", "mail").FillWidth()});
  // The list's holder is named ItemsParent here and found again by that name below, so the two
  // strings must stay equal. RewardRow goes to the templates and not into the list.
  return Screen("RewardsScreen", {.title = "REWARDS", .corner = {CoinCounter()}},
                {Spread({side, Panel("Milestones", {List("Rewards", "ItemsParent")}).Padding(20, 14).Fill()}),
                 Templates({RewardRow()})})
      .With<RewardsUI>([](RewardsUI& rewards) { rewards.itemsParent = Named(rewards, "ItemsParent"); });
}

/// One of the big rewards that end a week of daily play.
Node MegaReward(std::string name, const char* icon, const char* title, const char* blurb) {
  return Card(std::move(name), {Spacer(), Icon({}, icon, 96), Spacer(), Title({}, title).FontSize(40),
                                Caption({}, blurb).Height(48).Wrapped()})
      .Size(240, 380)
      .Padding(16);
}

Node DailyRewardsLayout() {
  Node side = SidePanel(
      "rewards",
      {Heading({}, "A REWARD EVERY DAY").Tint(kGold),
       Body({}, "Play on each day of the week for coins, and for one of these at its end.").Wrapped().FillWidth()});
  // Three cards of 240 and two gaps of 20 make this row 760 wide.
  Node rewards = Row("MegaRewards", {MegaReward("OverPack", "ball", "OVER PACK", "More overs to play a match in"),
                                     MegaReward("Stadium", "stadium", "STADIUM", "A new ground to play at"),
                                     MegaReward("Player", "team", "PLAYER", "A star for your own team")})
                     .Gap(20);
  // The braced list copies the row before the assignment, so the variable can be wrapped in a
  // column and reused for the result.
  rewards = Column({Spacer(), Heading({}, "AT THE END OF THE WEEK").Tint(kGold), rewards, Spacer()}).Gap(20).Fill();
  return Screen("DailyRewardsUI", {.title = "DAILY REWARDS", .corner = {CoinCounter()}}, {Spread({side, rewards})})
      .With<DailyRewardsUI>();
}

// The page has no claim button of its own; its text sends the player to the rewards list.
Node ClaimRewardsLayout() {
  Node card = Panel("Card", {Icon({}, "gift", 120), Title({}, "YOUR REWARDS"),
                             Body({}, "What you have earned waits for you in the rewards list.").Wrapped().FillWidth()})
                  .Gap(18)
                  .Padding(36, 28)
                  .Width(560);
  return Screen("ClaimRewrdsUI", {.title = "CLAIM", .corner = {CoinCounter()}}, {Group("middle", {card})})
      .With<ClaimRewrdsUI>();
}

Node DailyChallengesLayout() {
  // The prize is read from DailyTaskManager, so the figure on the page follows the constant.
  Node side =
      SidePanel("daily", {Body({}, "Every win pays"),
                          Counter("Prize", "coin", "PrizeTxt", std::to_string(DailyTaskManager::kRewardsPerTask))});
  Node series = Panel("SeriesView", {Section("CHOOSE A SERIES"), List("SeriesList", "SeriesHolder")});
  // The heading is a named label and not fixed text, because it depends on the series that was
  // chosen.
  Node tasks = Panel("TasksView", {Section({}, "SeriesName"), List("TasksList", "TasksHolder")});
  Nodes corner{CoinCounter(), IconButton("Help", "help").Bind(&OptionalTutorial::helpButton)};
  // Two components share this screen: the row templates are bound to DailyChallengeScreen and the
  // help button to OptionalTutorial, so both With calls are needed.
  return Screen("DailyChallengeScreen", {.title = "LIVE EVENTS", .back = "DailyBack", .corner = corner},
                {Spread({side, series.Fill(), tasks.Fill()}), Templates({SeriesRow(), TaskRow()})})
      .With<DailyChallengeScreen>()
      .With<OptionalTutorial>([](OptionalTutorial& help) {
        help.message = "Pick a series, then one of its challenges.Locked ones open on their day.Every win pays coins";
      });
}

}  // namespace taviq::content
