/*
 * Describes the four dialogs and stages of a challenge as node trees: the briefing, the batsman's
 * and bowler's introductions, and the result. Small local functions make the parts, and each
 * layout then attaches the component that goes with it through `With`. `ChallengeLayouts` returns
 * them unbuilt, so the caller can still hide them before it builds them under a parent.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/menu/challenge_screens.h"
#include "content/theme/theme.h"
#include "framework/locale.h"
#include "frontend/challenges/challenge_complete_ui.h"
#include "frontend/challenges/challenge_info.h"

namespace taviq::content {
namespace {

using namespace palette;

// `Goals` is held to the briefing height, which gives its `FillHeight` children a definite space
// to fill.
constexpr float kPictureWidth = 280, kBriefingHeight = 330;

Node Onward(const char* text) { return Row({PrimaryButton("Next", text, "play")}); }

Node Chapter() {
  Node words = Column({Body("StoryDesc").FontSize(24).Align(Anchor::Left),
                       Card("Goal", {Body("StoryGamePlayTxt").Tint(kGold).Align(Anchor::Left)}).Padding(20, 16)});
  return Row("StoryModeInfo", {Photo("Image", "art/tiles/story").Size(kPictureWidth),
                               Flag("SeriesImage", {}, kPictureWidth / 1.5f), words.Gap(20)})
      .Gap(28);
}

Node Goals() {
  Node picture = ChallengeKindPicture().Add({Banner("ChallengeIDTxt").FontSize(64).At(Anchor::TopLeft, 14, 4)});
  Node left = Column({picture, Stars("StarPanel", 0, 52)}).Width(kPictureWidth).FillHeight();
  Node words = Column({Body("ChallengeDesc").FontSize(26).Align(Anchor::Left).FillHeight(),
                       Card("Goal", {Body("StarDescription").Tint(kGold).Align(Anchor::Left)}).Padding(20, 16),
                       Setting("Reward", Counter("Reward", "coin", "RewardsTxt"))});
  return Row("ChallengeModeInfo", {left, words.Fill()}).Gap(28).Height(kBriefingHeight);
}

// The chapter row and the goals row are both put in the dialog, and neither is hidden here.
Node BriefingLayout() {
  return Dialog("ChallengeInfo", {.title = Locale::kChallenge, .width = 980}, {Chapter(), Goals(), Onward("PLAY")})
      .With<ChallengeInfo>();
}

Node BatsmanLayout() {
  return Dialog("ChallengeBatsmanInfo", "YOUR INNINGS",
                {Icon({}, "helmet", 110), Body({}, "Pad up: the challenge starts with the next ball."), Onward("NEXT")})
      .With<ChallengeBatsmanInfo>();
}

Node BowlerLayout() {
  return Dialog("ChallengeBowlerInfo", "YOU WILL FACE", {Icon({}, "ball", 110), Title("Data"), Onward("NEXT")})
      .With<ChallengeBowlerInfo>();
}

// The two outcomes start hidden, and so do the two rows inside the win, so showing "Win" alone
// gives no way on: one of "ClaimRewards" and "WinExits" has to be shown too. The group around
// those rows has a fixed height of 80, so the column does not depend on which one is up. `menu` is
// listed twice, which gives each outcome its own "Menu" button.
Node CompleteLayout() {
  const Node menu = SecondaryButton("Menu", "MENU", "home");
  Node claim = Row("ClaimRewards", {RewardButton("Claim", "CLAIM", "coin").Add({Heading("RewardsText")})});
  Node exits = Row("WinExits", {menu, SecondaryButton("Retry", "PLAY AGAIN", "replay"),
                                PrimaryButton("NextChallenge", "NEXT", "next")});
  Node won = Column("Win", {Banner({}, Locale::kChallengeComplete), Stars("Stars", 0, 110),
                            Group("ways", {claim.Hidden(), exits.Hidden()}).Height(80)});
  Node lost = Column("Lost", {Icon({}, "stumps", 170), Title({}, Locale::kLostChallenge),
                              Row({menu, PrimaryButton("Replay", "PLAY AGAIN", "replay")})});
  return ResultStage("ChallengeComplete", {won.Gap(24).Hidden(), lost.Gap(24).Hidden()}).With<ChallengeCompleteUI>();
}

}  // namespace

Nodes ChallengeLayouts() { return {BriefingLayout(), BatsmanLayout(), BowlerLayout(), CompleteLayout()}; }

}  // namespace taviq::content
