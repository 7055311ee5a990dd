/*
 * Plays the share and invite flows through the real pop-ups of a running game and checks who hears
 * the outcome. Without a social login, either flow first asks for a sign-in, so each test cancels
 * there once and then goes on signed in. Callbacks write into vectors owned by the test, which
 * shows a missing, doubled or misdirected call equally well.
 */
#include <gmock/gmock.h>

#include "contests/ombrel_social.h"
#include "data/reward_system.h"
#include "drive/driver.h"

namespace taviq {
namespace {

class SocialShareTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure(); }

  /// Records each outcome that a callback hears.
  static OmbrelSocial::Callback Into(std::vector<bool>& heard) {
    // Holds the vector by reference, so it has to outlive the callback.
    return [&heard](bool success) { heard.push_back(success); };
  }

  Driver game;
};

TEST_F(SocialShareTest, ACancelledSignInEndsTheShareAndEachShareTellsOnlyItsOwnCallback) {
  OmbrelSocial& social = *OmbrelSocial::Instance();
  ASSERT_FALSE(social.IsLoggedIn());
  std::vector<bool> first;
  social.SocialShare(Into(first));
  ASSERT_TRUE(game.Press("SignInCancel")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return !first.empty(); })) << game.Failure();
  EXPECT_THAT(first, testing::ElementsAre(false));

  // A later sign-in brings back nothing of the cancelled share.
  std::vector<bool> login;
  // Signs in by itself, not for a share. The wait afterwards gives the cancelled share time to
  // come back, and it must not.
  social.CallSocialLogin(Into(login));
  ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return !login.empty(); })) << game.Failure();
  game.Wait(1);
  EXPECT_THAT(first, testing::ElementsAre(false));
  EXPECT_EQ(social.lastResponse, "Login was successful!") << "no share went out";

  std::vector<bool> second;
  // The player is signed in by now, so the share goes through without a pop-up to press.
  social.SocialShare(Into(second));
  ASSERT_TRUE(game.Until([&] { return !second.empty(); })) << game.Failure();
  EXPECT_THAT(second, testing::ElementsAre(true));
  social.SocialShare();
  ASSERT_TRUE(game.UntilText("Shared. The store link is on the clipboard")) << game.Failure();
  game.Wait(1);
  EXPECT_THAT(second, testing::ElementsAre(true)) << "a share without a callback tells nobody";
}

TEST_F(SocialShareTest, ACancelledInviteOrSignInTellsFailureAndCountsNothing) {
  OmbrelSocial& social = *OmbrelSocial::Instance();
  std::vector<bool> invites;
  social.SocialInvite(Into(invites));
  ASSERT_TRUE(game.Press("SignInCancel")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return !invites.empty(); })) << game.Failure();
  EXPECT_THAT(invites, testing::ElementsAre(false));

  social.SocialInvite(Into(invites));
  ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
  // Counted after the sign-in is confirmed and before the invitation is cancelled, so the
  // comparison at the end measures the invitation alone.
  const int unclaimed = RewardSystem::Instance()->GetUnClaimCount();
  ASSERT_TRUE(game.UntilText(OmbrelSocial::kInvitationTitle)) << game.Failure();
  EXPECT_TRUE(game.Shows(OmbrelSocial::kInvitationText));
  EXPECT_FALSE(game.Shows("http")) << "the link is what is sent, not what is shown";
  ASSERT_TRUE(game.Press("RequestCancel")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return invites.size() == 2; })) << game.Failure();
  // The first failure comes from the cancelled sign-in, the second from the cancelled invitation:
  // two ways out, one call each.
  EXPECT_THAT(invites, testing::ElementsAre(false, false));
  EXPECT_EQ(RewardSystem::Instance()->GetUnClaimCount(), unclaimed);
}

}  // namespace
}  // namespace taviq
