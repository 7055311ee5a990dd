#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/text.h"
#include "multiplayer/game_server_fixture.h"
#include "soak/bad_link.h"
#include "soak/link_proxy.h"

// A player whose link to the game server stops for a while and goes on, or crawls, as a bad mobile link does.
namespace taviq {
namespace {

using namespace std::chrono_literals;

/// Frames that two players trade through the game server, one of them over a link that is held and let go, and slow
/// by turns: each side hears every frame of the other once, in the order sent, whatever the link did.
TEST(DroppedLink, FramesArriveOnceAndInOrderThroughHoldsAndASlowLink) {
  OwnGameServer server;
  LinkProxy proxy(server.game->Port());
  ASSERT_GT(proxy.Port(), 0);
  Peer direct, proxied;
  ASSERT_TRUE(direct.Enter(server.game->Port(), 21));
  ASSERT_TRUE(proxied.Enter(proxy.Port(), 22));

  // Fifty a second, four times a match's rate and half what the server allows a connection.
  constexpr int kFrames = 300;
  std::minstd_rand chance(7);
  const auto frame = [](int number) {
    return "BALLDATA#" + std::to_string(number) + "_0.53_1#" + std::to_string(number);
  };
  int releasedAt = 0;
  for (int number = 0; number < kFrames; ++number) {
    // A hold as long as a few frames, now and then, and stretches of a slow link.
    if (number % 30 == 0) proxy.Slow(chance() % 2 == 0);
    if (number % 50 == 25) {
      proxy.Hold(true);
      releasedAt = number + 1 + static_cast<int>(chance() % 20);
    }
    if (number == releasedAt) proxy.Hold(false);
    direct.client.SendPrivateMessage(22, frame(number));
    proxied.client.SendPrivateMessage(21, frame(number));
    std::this_thread::sleep_for(20ms);
  }
  proxy.Hold(false);
  proxy.Slow(false);

  std::vector<std::string> sent;
  for (int number = 0; number < kFrames; ++number) sent.push_back(frame(number));
  const auto heard = [](Peer& peer, int32_t from) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    std::vector<std::string> texts;
    while ((texts = peer.MessagesFrom(from)).size() < kFrames && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(5ms);
    return texts;
  };
  EXPECT_EQ(heard(proxied, 21), sent);
  EXPECT_EQ(heard(direct, 22), sent);
  EXPECT_TRUE(proxied.client.IsConnected());
  EXPECT_GT(proxy.Relayed(), 2u * kFrames * frame(0).size());
}

// The short form of the trial of whole matches over such a link: two installations, each behind it, see the first
// balls alike.
TEST(DroppedLink, TwoInstallationsAgreeOnEveryBallThroughIt) {
  EXPECT_TRUE(AgreesThroughABadLink({.matches = 1, .balls = 8, .drive = TAVIQ_DRIVE, .server = TAVIQ_SERVER_PROGRAM}));
}

}  // namespace
}  // namespace taviq
