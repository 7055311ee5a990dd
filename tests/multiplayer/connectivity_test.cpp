/*
 * Checks what the menu does with its online entries when there is no network and when a local
 * server is up. Offline, an entry opens a pop-up over the main menu instead of leaving it, and the
 * back key must be used up by that pop-up. With a server, the same entry goes straight to the
 * multiplayer screen.
 */
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "multiplayer/onlined_connectivity.h"

namespace taviq {
namespace {

using ConnectivityTest = MenuTest;
using OnlineConnectivityTest = OnlineMenuTest;

TEST_F(ConnectivityTest, OfflineTheOnlineEntriesShowTheNoInternetPopUpWhichTheBackKeyClosesAlone) {
  // The argument decides whether a failed check also opens the pop-up; with false it only answers.
  EXPECT_FALSE(OnlinedConnectivity::IsNetReachable(false));
  game.Wait(kSettleSeconds);
  EXPECT_FALSE(game.CanPress("OnlineOk")) << "asked without it, the check shows nothing";

  for (const char* entry : {"spBtnOnline", "mailbutton"}) {
    SCOPED_TRACE(entry);
    Press({entry});
    EXPECT_EQ(game.Screen(), Screen::MainMenu);
    ASSERT_TRUE(game.CanPress("OnlineOk"));
    Back();
    EXPECT_FALSE(game.CanPress("OnlineOk"));
    // If one key press closed the pop-up and also reached the menu, the exit question would appear
    // here.
    EXPECT_FALSE(game.Shows("want to Exit")) << "the same key press does not reach the menu";
    EXPECT_TRUE(game.CanPress("Options"));
  }
  // The second way out, by the pop-up's own button, must hand the back key over just the same.
  Press({"spBtnOnline", "OnlineOk"});
  EXPECT_FALSE(game.CanPress("OnlineOk"));
  Back();
  EXPECT_TRUE(game.Shows("want to Exit")) << "with the pop-up gone, the back key is the menu's again";
}

TEST_F(OnlineConnectivityTest, TheServerOnThisMachineCountsAsOnline) {
  EXPECT_TRUE(OnlinedConnectivity::IsNetReachable(true));
  Press({"spBtnOnline"});
  EXPECT_EQ(game.Screen(), Screen::MultiplayerScreen_MainMenu);
  EXPECT_FALSE(game.CanPress("OnlineOk"));
}

}  // namespace
}  // namespace taviq
