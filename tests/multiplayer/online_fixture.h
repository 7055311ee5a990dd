#pragma once

#include <gtest/gtest.h>

#include "content/scenes/common_objects.h"
#include "contests/ombrel_social.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"
#include "multiplayer/fake_services.h"
#include "multiplayer/match_maker.h"

namespace taviq {

/// The game on a bare scene with pop-ups, whose online services are a `FakeServices`.
class OnlineTest : public testing::Test {
 protected:
  using MMState = MatchMaker::MMState;

  static GameOptions OnAStage(const std::string& server) {
    scenes::Register("OnlineStage", [] { content::AddCommonObjects(); });
    return {.engine = {}, .edition = {}, .server = server, .offline = false, .firstScene = "OnlineStage"};
  }

  OnlineTest() {
    services.Answer("/graph/login",
                    R"({"id":"5","name":"Asha","email":"asha@taviq.invalid","access_token":"secret-token"})");
    services.Answer("/graph/me", R"({"id":"5","name":"Asha","email":"asha@taviq.invalid","gender":""})");
    services.Answer("/graph/me/friends", R"({"data":[]})");
    MatchMaker::Instance();  // as the first scene makes it; it starts signed out
    game.Wait(0.2f);
  }
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  static MatchMaker& Maker() { return *MatchMaker::Instance(); }
  static OmbrelSocial& Social() { return *OmbrelSocial::Instance(); }

  /// Through the sign-in dialog, with the name that it offers.
  void SignIn() {
    std::optional<bool> signedIn;
    Social().CallSocialLogin([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
    ASSERT_TRUE(game.Until([&] { return signedIn.has_value(); }));
    ASSERT_TRUE(*signedIn);
  }

  /// As registration leaves it, polling in an online match's menus.
  void Register(const std::string& ownId) {
    Maker().userDetails.serverId = ownId;
    GameManager::Instance()->gameMode = GameMode::MultiPlayer;
  }

  int errorsBefore = log::Count(log::Level::Error);
  FakeServices services;
  Driver game{OnAStage(services.Url())};
};

}  // namespace taviq
