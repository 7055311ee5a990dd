/*
 * Drives the HUD's displays with chosen values and reads back the texts, hearts and opacity that
 * they show. The last test leaves an online match in each innings and follows the result to the
 * reward.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/children.h"
#include "hud/effects/blinkers.h"
#include "hud/modes/super_sixes_displays.h"
#include "hud_fixture.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

TEST_F(HudTest, ChallengeCountersShowOnlyWhatHasATarget) {
  Start(GameMode::Exibition, 2, false);
  HUD& hud = *HUD::Instance();
  // The arguments are five pairs of a count and its target, where -1 means no target. A pair
  // without a target stays hidden even when its count is 1, and the panel goes when none has one.
  hud.ShowBoundaries(0, 5, 1, -1, 0, -1, 1, 3, 1, -1);
  for (const char* text : {"00/05", "W:", "01/03"}) EXPECT_SHOWN(text);
  EXPECT_FALSE(game.Shows("FOURS"));

  hud.ShowBoundaries(0, -1, 0, -1, 12, 50, 1, 3, 0, -1);
  for (const char* text : {"P:", "12/50"}) EXPECT_SHOWN(text);
  hud.ShowBoundaries(0, -1, 0, -1, 0, -1, 0, -1, 0, -1);
  EXPECT_FALSE(IsChildShown(&hud, "BoundariesHUD"));
}

TEST_F(HudTest, TheSixesDisplaysEmptyHeartsFromTheLeftAndCountUpToTheLanding) {
  Start(GameMode::Exibition, 2, false);
  HUD& hud = *HUD::Instance();
  ShowChild(&hud, "HitSixerHUD", true);
  LivesDisplay& lives = *ChildWith<LivesDisplay>(&hud, "HitSixerHUD");
  lives.UpdateLives(3);
  std::string hearts;
  for (const SceneObject* heart : lives.hearts) hearts += heart->ActiveSelf() ? 'v' : '.';
  // Three lives of five hearts: the two on the left are empty.
  EXPECT_EQ(hearts, "..vvv");

  hud.SetDisplayProgressWindow(84.9f, 80);
  hud.SetAchievedDistanceMarkerUI(84.9f);
  // The distance is cut and not rounded, so 84.9 reads as 84.
  EXPECT_SHOWN("84 M");
}

TEST_F(HudTest, BlinkersLeaveThingsAsTheyShould) {
  SceneObject& object = SceneObject::Create("Blinking");
  ui::Image& image = object.Add<ui::Image>();
  image.SetPicture("art/icons/coin");
  // An opacity other than 1 shows that stopping puts back the earlier value and does not just make
  // the picture opaque.
  image.color.a = 0.9f;
  AlphaBlinker& blinker = object.Add<AlphaBlinker>();
  blinker.Blink(true, 0.1f, 0.5f);
  game.Wait(0.3f);
  EXPECT_LE(image.color.a, 0.5f);
  blinker.Blink(false);
  EXPECT_EQ(image.color.a, 0.9f);

  ui::Text& label = object.Add<ui::Text>();
  AlphaBlinkerText& fader = object.Add<AlphaBlinkerText>();
  fader.duration = 2;
  fader.disableGameobject = true;
  game.Wait(0.5f);
  EXPECT_NEAR(label.color.a, fader.minAlpha, 0.05f);
  // With the 0.5 seconds before, 2.1 have passed, just beyond the duration of 2, so the object has
  // been switched off.
  game.Wait(1.6f);
  EXPECT_FALSE(object.ActiveSelf());
}

class OnlineExitTest : public HudTest {
 protected:
  OnlineExitTest() : HudTest(false) {}
};

// An opponent who gives up concedes the match in either innings; one who only falls silent forfeits it in the second
// (and in the first, the client-kill trial sees that he does not).
TEST_F(OnlineExitTest, AnOpponentWhoGivesUpConcedesAndOneWhoFallsSilentForfeitsOnlyTheSecondInnings) {
  const int coins = Store().GetCoins();
  NetworkEventManager& network = *NetworkEventManager::Instance();
  network.isOpponentQuit = true;
  Start(GameMode::Exibition, 1, true);
  UIScreenManager::Instance()->GoToScreen(UIScreenID::MultiplayerExit);
  EXPECT_SHOWN("OPPONENT HAS LEFT THE GAME.");
  EXPECT_SHOWN("YOU HAVE WON THE MATCH.");
  EXPECT_TRUE(Offers("ClaimReward") && !Offers("quitB")) << "given up in the first innings";

  // With the flag cleared, the second exit counts as silence. The match has to go on from the HUD
  // first: six balls end the innings of one over, and "GO_Continue" leads to the second.
  network.isOpponentQuit = false;
  UIScreenManager::Instance()->GoToScreen(UIScreenID::HUD);
  Play("0 0 0 0 0 1");
  DO(Press("GO_Continue"));
  Settle();
  UIScreenManager::Instance()->GoToScreen(UIScreenID::MultiplayerExit);
  EXPECT_SHOWN("NETWORK PROBLEM!");
  EXPECT_SHOWN("YOU HAVE WON THE MATCH.");
  DO(Press("ClaimReward"));
  // The first exit's reward was offered but not claimed, so the purse grows by a single 50.
  EXPECT_EQ(Store().GetCoins(), coins + 50);
}

}  // namespace
}  // namespace taviq
