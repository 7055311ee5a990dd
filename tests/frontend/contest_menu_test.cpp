/*
 * Walks a player through the contest: the prize, taking part, registering an address and the high
 * scores. The tests drive the screens by touch and typing and read the outcome from the save data,
 * the settings and the error line. CustomScores holds the status that decides whether the menu
 * shows its loading panel or goes on. Signing in to the games service comes first in the tests
 * that press the contest button.
 */
#include <gmock/gmock.h>

#include "contests/custom_scores.h"
#include "data/save_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/contest/contest_mode_ui.h"
#include "menu_fixture.h"

namespace taviq {
namespace {

using Screen = UIScreenID;

TEST(ContestAddress, AnAddressHasALocalPartAnAtAndADomainAndMayStandInANamedForm) {
  // The domain needs no dot, and spaces around the address are ignored, as " ana@x " shows.
  for (const char* good : {"ana@mail.invalid", "a.b+c@x.io", "Ana Kapoor <ana@mail.invalid>", " ana@x "})
    EXPECT_TRUE(ContestModeUI::IsValid(good)) << good;
  // Inside the address a space is refused, as are a second at sign and a domain with a dot at
  // either end or two in a row.
  for (const char* bad :
       {"", "abc", "@mail.invalid", "ana@", "ana@@mail", "a b@mail", "ana@.mail", "ana.@mail", "ana@mail..x", "<>"})
    EXPECT_FALSE(ContestModeUI::IsValid(bad)) << bad;
}

class ContestMenuTest : public OnlineMenuTest {
 protected:
  // Inactive objects are searched as well, so the component is found even while its object is
  // switched off.
  CustomScores& Scores() { return *scenes::FindFirst<CustomScores>(Inactive::Include); }
  std::string Error() {
    return GlobalHelper::FindChild<ui::Text>(UIScreenManager::Instance()->Object(), "ErrorMsg")->GetText();
  }
  /// As the games button of the menu does.
  void SignInToGames() {
    // The button toggles, so pressing it while signed in would sign the player out and the wait
    // below would run out.
    if (!IsSignedInToGames()) ToggleGamesSignIn();
    ASSERT_TRUE(game.Until(IsSignedInToGames));
  }
  // Typing adds to what a field already holds, so a second call passes only the characters to
  // append.
  void Register(const std::string& email, const std::string& confirmation) {
    ASSERT_TRUE(game.Press("emailField")) << game.Failure();
    game.Type(email);
    ASSERT_TRUE(game.Press("confirmEmailField")) << game.Failure();
    game.Type(confirmation);
    ASSERT_TRUE(game.Press("Btn_Confirm")) << game.Failure();
    game.Wait(0.5f);
  }
};

TEST_F(ContestMenuTest, ThePlayerGoesThroughThePrizeTakesPartAndRegistersAnAddressThatIsChecked) {
  ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure();
  SignInToGames();
  ASSERT_TRUE(game.Press("ContestMenuBtn") && game.UntilText("PLAY FOR THE PRIZES")) << game.Failure();
  game.Tap({0.5f, 0.5f});
  ASSERT_TRUE(game.UntilText("TAKE PART") && game.Press("BtnParticipate") && game.UntilText("REGISTER"))
      << game.Failure();
  // Taking part is stored as soon as the button is pressed, before any address is given. The
  // player has a name by then too, without having typed one.
  EXPECT_EQ(SaveManager::GetInt(ContestModeUI::prefsParticipate), 1);
  const std::string name = SaveManager::GetString(ContestModeUI::prefsUserName);
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(game.Shows(name));

  // Both fields are still empty here, which has an error of its own, apart from that for a
  // malformed address.
  ASSERT_TRUE(game.Press("Btn_Confirm")) << game.Failure();
  EXPECT_EQ(Error(), "please enter your email ID");
  Register("abc", "abc");
  EXPECT_EQ(Error(), "invalid email id");
  // The fields keep what was typed: on to "abc@x.io" and "abc@X.io", which differ only in case.
  Register("@x.io", "@X.io");
  EXPECT_EQ(Error(), "confirm email was incorrect");
  // An address is stored under "$" followed by the player's name. After three failed attempts
  // there must be nothing there.
  EXPECT_EQ(SaveManager::GetString(std::string("$") + name), "");
  EXPECT_FALSE(Settings().isInContest);
}

TEST_F(ContestMenuTest, OpenedWhileTheStatusIsLoadingItShowsTheLoadingPanelAndGoesOnWithTheReply) {
  ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure();
  // The first request has to be over before a new one is made; otherwise the LOADING seen below
  // could be left from the start of the game.
  ASSERT_TRUE(game.Until([&] { return Scores().currentStatus == CustomScores::ContestStatus::AVAILABLE; }));
  Scores().GetContestInfo();
  ASSERT_EQ(Scores().currentStatus, CustomScores::ContestStatus::LOADING);
  OpenScreen(Screen::ContestMenu);
  // A single frame lets the screen show its state while the reply is still on its way; a longer
  // wait could miss the panel.
  game.Step();
  const SceneObject* loading = GlobalHelper::FindChildObject(UIScreenManager::Instance()->Object(), "Loading");
  EXPECT_TRUE(loading && loading->ActiveSelf());
  EXPECT_TRUE(game.UntilText("PLAY FOR THE PRIZES")) << game.Failure();
}

TEST_F(ContestMenuTest, ARegisteredPlayerGoesFromThePrizeStraightToTheHighScoresWithHisOwnRow) {
  ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure();
  SignInToGames();
  // These values stand for a finished registration: the consent, the name, the address under "$"
  // and the name, and the contest flag. They are set before the button is pressed so that the menu
  // finds them when it opens.
  SaveManager::SetInt(ContestModeUI::prefsParticipate, 1);
  const std::string name = "Ana";
  SaveManager::SetString(ContestModeUI::prefsUserName, name);
  SaveManager::SetString("$Ana", "ana@mail.invalid");
  Settings().isInContest = true;
  ASSERT_TRUE(game.Press("ContestMenuBtn") && game.UntilText("PLAY FOR THE PRIZES")) << game.Failure();
  game.Tap({0.5f, 0.5f});
  ASSERT_TRUE(game.UntilScreen(Screen::ContestHighScores)) << game.Failure();
  // Not ranked yet: the own row says so below the empty list.
  EXPECT_TRUE(game.UntilText("NA")) << game.Failure();
  EXPECT_TRUE(game.Shows("Ana"));
}

}  // namespace
}  // namespace taviq
