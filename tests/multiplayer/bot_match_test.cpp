/*
 * Plays one whole match against the computer opponent after a real login to a local game server.
 * The login comes first, then the bot client takes the other side, and the autoplayer bats and
 * bowls until there is a result. The closing checks show that the connection stayed up while the
 * match's own messages never used it.
 */
#include <gtest/gtest.h>

#include "drive/autoplay.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "framework/game_manager.h"
#include "game_server_fixture.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/room_server_client.h"

namespace taviq {
namespace {

/// The player against the computer opponent over a live game-server login, from the first frame of the protocol to
/// the result of three overs a side.
TEST(BotMatch, PlaysThreeOversAsideToTheResult) {
  // Declared before the driver, so it is destroyed after it and the game never outlives its
  // server.
  OwnGameServer server;
  Driver game({.engine = {.seed = 5}, .offline = true});
  // Has to come before CreateSocket, which connects to the address set here.
  server.PointTheGameHere();
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  GameManager::Instance()->gameMode = GameMode::MultiPlayer;
  NetworkEventManager& network = *NetworkEventManager::Instance();
  MatchMaker& maker = *MatchMaker::Instance();
  // The opponent is set before the client starts, as the team name checked below is compared with
  // his.
  maker.opponentdetails = maker.botClient->GetUser();

  bool isLoggedIn = false;
  // 21 is one of the ids that the fixture registered for this machine.
  ASSERT_TRUE(network.CreateSocket("21", [&](bool ok) { isLoggedIn = ok; }));
  ASSERT_TRUE(game.Until([&] { return isLoggedIn; }, 5)) << game.Failure();
  ASSERT_TRUE(network.StartClient(BotClient::BOT_USER));
  ASSERT_TRUE(game.Until([&] { return network.curentEvent == NetEvent::PLAYERS; }, 10)) << game.Failure();
  EXPECT_EQ(network.otherPlayers.size(), 11);
  EXPECT_EQ(network.otherTeamName.substr(0, 3), maker.opponentdetails->displayName.substr(0, 3));
  network.SetUserReady();

  Autoplay player(game, Skill::expert);
  int balls = 0;
  player.onDelivery = [&](const DeliveryReport&) { ++balls; };
  ASSERT_TRUE(player.Play()) << game.Failure();
  EXPECT_EQ(network.isServer, 1);
  // Three overs of six balls make 18, one full innings. The other innings may end early, so 36
  // cannot be demanded.
  EXPECT_GE(balls, 18) << game.Dump().ToJson();
  EXPECT_TRUE(game.Until([&] { return network.curentEvent == NetEvent::GAMEOVER; }, 2)) << "the result is agreed";
  EXPECT_TRUE(network.Object().Get<RoomServerClient>()->IsConnected());
  EXPECT_EQ(network.Object().Get<RoomServerClient>()->messageSentCount, 0) << "nothing went to the server";
  EXPECT_EQ(log::Count(log::Level::Error), 0);
}

}  // namespace
}  // namespace taviq
