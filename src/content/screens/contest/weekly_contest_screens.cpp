/*
 * Builds the node trees of two contest screens: the weekly contest itself and the screen shown
 * when one of its tasks ends. Small helpers each return one part, such as the side panel, the
 * tabbed body, a dialog or a row template, and the two public functions join those parts and
 * attach the screen's component. The component's fields are then filled by looking nodes up by
 * name, so the names given in the helpers and those asked for in the callbacks must stay in step.
 * Parts that depend on the contest's state start hidden, and the texts hold only opening values.
 */
#include "content/screens/contest/contest_screens.h"
#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "contests/contest_ui_screen.h"
#include "contests/task_end_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"

namespace taviq::content {
namespace {

using namespace palette;

// Bounds two loops that must agree: one creates the day tiles, the other looks them up by the same
// names.
constexpr int kDays = 7;

// The handler sits on the same object as the heading, so it takes the text from its own object and
// needs no name lookup. The side panel uses this twice, with true for the week's countdown and
// false for the day's.
Node TimerText(std::string name, bool isWeeklyTime) {
  return Heading(std::move(name), "")
      .Wrapped()
      .FillWidth()
      .With<ZorlContestTimerTextHandler>([isWeeklyTime](ZorlContestTimerTextHandler& timer) {
        timer.isWeeklyTime = isWeeklyTime;
        timer.timerText = timer.Object().Get<ui::Text>();
      });
}

// One row of the task list. It is placed among the screen's templates, not in the list, and the
// screen keeps it as `contestTaskPrefab`. "Desc" and "Points" are looked up from the item itself,
// so each row finds its own texts even when many rows share those names.
Node TaskItem() {
  Node words = Column({Heading("Desc", "").Align(Anchor::Left).FillWidth(),
                       Caption("Points", "").Align(Anchor::Left).Tint(kGold)})
                   .Gap(4)
                   .Fill();
  return Panel("ContestTask",
               {Row({Icon({}, "medal", 44), words, Icon("completed", "tick", 40).Tint(kGreen)}).Gap(16).FillWidth()})
      .Padding(20, 10)
      .FillWidth()
      .Height(76)
      .AsButton()
      .With<ContestTaskItem>([](ContestTaskItem& item) {
        item.descText = Named(item, "Desc");
        item.pointsText = Named(item, "Points");
      });
}

Node Side() {
  Nodes days;
  // Names count from one, "Day1" to "Day7", and the tile's caption is the bare number.
  for (int day = 1; day <= kDays; ++day)
    days.push_back(Choice("Day" + std::to_string(day), std::to_string(day)).Width(42).FontSize(22));
  // The claim button and the "CLAIMED TODAY" line share a column. The line starts hidden and the
  // button showing; the screen gets both, as `claimButton` and `claimedText`.
  Node claim = Column({Caption({}, "DAILY REWARD"), RewardButton("Claim", "CLAIM", "coin").FillWidth(),
                       Heading("Claimed", "CLAIMED TODAY").Tint(kMuted).Hidden()})
                   .Gap(8)
                   .FillWidth();
  return Panel("Side", {Row({Photo("ProfilePic", "art/tiles/contest").Size(96, 96),
                             Column({Label("PlayerName", "").Align(Anchor::Left).FillWidth(),
                                     Heading("Score", "Score: 0").Align(Anchor::Left).FillWidth(),
                                     Heading("Rank", "Rank:  NA").Tint(kGold).Align(Anchor::Left).FillWidth()})
                                 .Gap(6)
                                 .FillWidth()})
                            .Gap(16),
                        TimerText("WeekTimer", true), Caption({}, "DAY OF THE WEEK"),
                        // The day is the contest's: the tiles show it and do not take a press.
                        Segments("Days", std::move(days)).FillWidth().With<ui::InputGroup>([](ui::InputGroup& group) {
                          group.interactable = false;
                        }),
                        Row({Icon({}, "timer", 28).Tint(kSky), Caption({}, "TODAY ENDS IN"),
                             TimerText("DayTimer", false).Tint(kSky).FontSize(28)})
                            .Gap(10),
                        Spacer(), claim})
      .Gap(14)
      .Padding(24, 20)
      .Width(380)
      .FillHeight();
}

// The four bodies fill the same group, so they are alternatives for one area and not a sequence.
// Here only "PoorConnection" is hidden, which leaves "Loading" showing from the start, before
// tasks have arrived.
Node MainPanel() {
  // These names are lookup keys, the second with its odd capitals included. Changing one here
  // means changing it in `ZorlContestLayout` too.
  Node tabs = Tabs("Tabs", {Tab("Challenges", "TASKS"), Tab("LeaderBoardsORREwards", "LEADERBOARD AND REWARDS")});
  Node tasks = Group("ChallengesBody", {List("TaskList", "Tasks").Fill()}).Fill();
  // The screen looks up "LeaderBoardBody", a name that is given to no node in this function, so
  // the shared builder has to supply it.
  Node board = ContestLeaderboardBody();
  Node loading =
      Group("Loading", {Column({Spinning(Icon({}, "spinner", 56).Tint(kGold)), Heading({}, "FETCHING YOUR TASKS")})
                            .Gap(20)
                            .At(Anchor::Centre)})
          .Fill();
  Node poor = Group("PoorConnection", {Column({Icon({}, "warning", 64).Tint(kRed), Heading({}, "POOR CONNECTION"),
                                               Body({}, "The contest server is slow to answer. Try again soon.")})
                                           .Gap(16)
                                           .At(Anchor::Centre)})
                  .Fill()
                  .Hidden();
  return Panel("Main", {tabs.FillWidth(), Group("Bodies", {tasks, board, loading, poor}).Fill()})
      .Gap(14)
      .Padding(20, 16)
      .Fill();
}

// Both the dialog and its error line start hidden. Showing the dialog therefore does not show the
// error, which has to be turned on by itself when an address is refused.
Node AskEmail() {
  return Dialog("AskEmailPopup", "YOUR E-MAIL",
                {Body({}, "Prizes are sent by e-mail. Where shall we write to you?").Wrapped().Width(560),
                 TextBox("EmailField", "Your e-mail address").Width(560),
                 Caption("ErrorNoEmail", "That is not an e-mail address.").Tint(kRed).Hidden(),
                 Row({SecondaryButton("EmailClose", "NOT NOW"), PrimaryButton("EmailSubmit", "SEND", "tick")}).Gap(24)})
      .Hidden();
}

/// Before a video task's match: the recording starts with it.
Node FirstVideo() {
  return Dialog("FirstTimeVideoImage", {.title = "RECORD YOUR MATCH", .close = "VideoTaskClose"},
                {Row({Photo({}, "art/tiles/quick_play").Size(220, 150), Icon({}, "camera", 96).Tint(kGold)}).Gap(24),
                 Body({}, "This task's match is recorded as you play it, so that you can share your best moments.")
                     .Wrapped()
                     .Width(540),
                 PrimaryButton("StartVideoTask", "PLAY AND RECORD", "video")})
      .Hidden();
}

}  // namespace

// The dialogs and the row templates are added beside the main row, not inside it, so they take no
// part in its layout.
Node ZorlContestLayout() {
  return Screen("ZorlContest",
                {.title = "WEEKLY CONTEST",
                 .corner = {SecondaryButton("ZorlContestInfo", "HOW IT WORKS", "info"),
                            SecondaryButton("ZorlContestTerms", "TERMS", "book"), CoinCounter()}},
                {Row("spread", {Side(), MainPanel()}).Gap(20).FillWidth().Height(604)})
      .Add({ContestRulesPicture(), AskEmail(), FirstVideo(), Templates({TaskItem(), LeaderboardRow()})})
      .With<ContestUIScreen>([](ContestUIScreen& screen) {
        // The lookups start from the screen's own object, and the tree they search is the one
        // built above. A node that is renamed or dropped in a helper must be changed here as well.
        screen.ChallengesBody = Named(screen, "ChallengesBody");
        screen.LeaderBoardBody = Named(screen, "LeaderBoardBody");
        // "Tasks" is the second name given to `List`, the parent for the rows; "TaskList" is the
        // list as a whole.
        screen.contestTasksParent = Named(screen, "Tasks");
        screen.contestTaskPrefab = Named(screen, "ContestTask");
        screen.ChallengesToggle = Named(screen, "Challenges");
        screen.LeaderBoardToggle = Named(screen, "LeaderBoardsORREwards");
        screen.playerProfilePic = Named(screen, "ProfilePic");
        screen.playerScore = Named(screen, "Score");
        screen.playerRank = Named(screen, "Rank");
        screen.playerName = Named(screen, "PlayerName");
        // Pushed in day order, so the list counts from zero while the names count from one: "Day1"
        // is at index 0, "Day3" at index 2 and "Day7" at index 6.
        for (int day = 1; day <= kDays; ++day)
          screen.dayToggleList.push_back(Named(screen, "Day" + std::to_string(day)));
        screen.claimButton = Named(screen, "Claim");
        screen.claimedText = Named(screen, "Claimed");
        screen.loadingPanel = Named(screen, "Loading");
        screen.poorConnectionPanel = Named(screen, "PoorConnection");
        screen.FirstTimeVideoImage = Named(screen, "FirstTimeVideoImage");
      });
}

Node TaskEndLayout() {
  // "Completed", "Failed" and "SocialShare" are three outcomes for the same place at the top of
  // the panel. Only "Completed" starts visible, so showing another outcome also means hiding this
  // one.
  Node completed = Column("Completed", {Icon({}, "trophy", 88), Banner({}, "TASK COMPLETE").FontSize(64)}).Gap(8);
  Node failed =
      Column("Failed", {Icon({}, "warning", 88).Tint(kRed), Banner({}, "TASK FAILED").FontSize(64)}).Gap(8).Hidden();
  // For a task that is finished by sharing. Its button stands inside the column and so appears and
  // disappears with it.
  Node social = Column("SocialShare", {Icon({}, "share", 88), Banner({}, "SHARE TO FINISH").FontSize(56),
                                       Body({}, "Share the game with your friends to complete this task."),
                                       RewardButton("Share", "SHARE", "share")})
                    .Gap(8)
                    .Hidden();
  Node points =
      Column({Heading("PointsEarned", "Points Earned : 0"), Heading("TotalPoints", "Contest Points : 0").Tint(kGold)})
          .Gap(6);
  // This row is separate from the outcomes and starts visible. Its button is also called "Share",
  // like the one in "SocialShare", so that name alone does not tell the two apart; the parent's
  // name does.
  Node share = Row("ShareBonus", {Caption("ShareText", "Share now for the task's points again"),
                                  RewardButton("Share", "SHARE", "share")})
                   .Gap(16);
  // The outcomes come first in the panel, then the points, the share row and the menu button, so
  // the lower part keeps its order whichever outcome is shown.
  return Shade("TaskEndScreen",
               {Panel({}, {completed, failed, social, points, share, PrimaryButton("Menu", "MENU", "home")})
                    .Width(760)
                    .Gap(20)
                    .Padding(40)
                    .At(Anchor::Centre)})
      .With<TaskEndScreen>([](TaskEndScreen& screen) {
        screen.requireAnimations = false;
        screen.addToPrevStack = false;
        screen.Completed = Named(screen, "Completed");
        screen.Failed = Named(screen, "Failed");
        screen.socialShare = Named(screen, "SocialShare");
        // The bonus's own, beside its text; the share task's button sits on its panel.
        screen.shareButton = Named(screen, "ShareBonus");
        // These two headings start at zero and carry their wording with the number, so whatever
        // writes them has to replace the whole line, not just the figure.
        screen.pointsEarned = Named(screen, "PointsEarned");
        screen.totalpointsText = Named(screen, "TotalPoints");
        screen.ShareText = Named(screen, "ShareText");
      });
}

}  // namespace taviq::content
