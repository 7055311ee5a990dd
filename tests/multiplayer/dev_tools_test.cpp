/*
 * Covers the tools used to try out multiplayer without the real service: the table of user ids,
 * the UDP client and the fake opponent. The table is first tested as plain functions on lines of
 * text, then through the manager that stores it in a file. The other tests attach components to a
 * running game with a loopback match and watch the state of the network manager, which is where an
 * accepted frame shows.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "framework/game_manager.h"
#include "loopback_client.h"
#include "multiplayer/fake_client.h"
#include "multiplayer/multiplayer_uid_manager.h"
#include "multiplayer/n_client.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/rules/uid_table.h"

namespace taviq {
namespace {

using testing::ElementsAre;

TEST(UidTable, GrowsAsAnArrayOneEntryALineWithItsValuesEscaped) {
  // The second entry carries a quote and a backslash, which have to be escaped on writing and
  // restored on reading.
  const UidEntry first{"a@b.c", "X1"}, second{"q\"uote@x.y", "id\\2"};
  const std::vector<std::string> one = AddUidEntry({}, first);
  EXPECT_THAT(one, ElementsAre("[", "\t{ \"Email\" : \"a@b.c\", \"UID\" : \"X1\" }", "]"));
  const std::vector<std::string> two = AddUidEntry(one, second);
  ASSERT_EQ(two.size(), 4);
  // Adding to a filled table also changes the line before it, which now needs a comma to keep the
  // array valid JSON.
  EXPECT_EQ(two[1].back(), ',');
  EXPECT_THAT(ReadUidTable(Join(two, "\n")), ElementsAre(first, second));
  EXPECT_THAT(AddUidEntry({"[]"}, first), ElementsAre("[", UidEntryLine(first), "]")) << "a one-line file";
  EXPECT_THAT(ReadUidTable(Join(AddUidEntry({"[", "]"}, first), "\n")), ElementsAre(first)) << "an empty array";
  // Entries lacking either value are skipped: of these three, only the last has both an email and
  // an id.
  EXPECT_THAT(ReadUidTable(R"([{"Email":"a@b.c"},{"UID":"2"},{"Email":"d@e.f","UID":"3"}])"),
              ElementsAre(UidEntry{"d@e.f", "3"}));
}

TEST(UidTable, OpenPortsAreTheFirstUnusedFromAThousand) {
  EXPECT_EQ(FirstFreePort({}), 1000);
  // The lowest gap wins: 1000 and 1001 are taken, so 1002 is given although 1003 is in use.
  EXPECT_EQ(FirstFreePort({1000, 1001, 1003}), 1002);
  std::vector<int> all;
  for (int port = 1000; port <= 1999; ++port) all.push_back(port);
  // With all of 1000 to 1999 taken, 0 stands for no free port.
  EXPECT_EQ(FirstFreePort(all), 0);
}

class DevToolsTest : public testing::Test {
 protected:
  // Sets up a match in progress, with the player as 12 and the opponent as 7, so that incoming
  // frames have something to act on.
  DevToolsTest() {
    game.Until([] { return GameManager::IsInstatiated(); });
    network.Object().Add<LoopbackClient>();
    network.CreateSocket("12", {});
    network.StartClient("7");
  }

  /// On an object of its own, which outlives the scene that is up.
  template <class T>
  static T& Make(const char* name) {
    SceneObject& object = SceneObject::Create(name);
    object.KeepAcrossScenes();
    return object.Add<T>();
  }

  Driver game{{.offline = true}};
  // Declared after the driver, so the engine is up when the instance is fetched.
  NetworkEventManager& network = *NetworkEventManager::Instance();
};

TEST_F(DevToolsTest, UdpFramesReachTheMatchOnlyFromTheDeviceAimedAt) {
  NClient& here = Make<NClient>("Here");
  NClient& there = Make<NClient>("There");
  NClient& stranger = Make<NClient>("Stranger");
  game.Step();
  // The ports are known only after a frame has run, and each client needs its own, as all three
  // share one machine.
  ASSERT_GT(here.PORT, 0);
  ASSERT_NE(here.PORT, there.PORT);
  EXPECT_FALSE(here.StartClient("not an address", there.PORT));
  ASSERT_TRUE(here.StartClient("127.0.0.1", there.PORT));
  ASSERT_TRUE(there.StartClient("127.0.0.1", here.PORT));
  ASSERT_TRUE(stranger.StartClient("127.0.0.1", here.PORT));

  // With the id copied, only the address the frames come from can tell the stranger from the
  // expected device.
  stranger.uniqueId = there.uniqueId;
  stranger.Send("QMATCH#1#0");
  // Sent after the stranger's frame, so its arrival shows that the link works and that the
  // stranger's silence is no mere delay.
  there.Send("DPK#13#0");
  game.Wait(0.2f);
  EXPECT_EQ(network.opponentEvent, NetEvent::WAIT_FOR_TURN);
  EXPECT_FALSE(network.isOpponentQuit) << "a stranger with the right id is still a stranger";

  // From here on the address is right but the id is not, so the next frame must be dropped and the
  // event stay as it was.
  here.SetRemoteID("someone else");
  there.Send("DPK#15#0");
  game.Wait(0.2f);
  EXPECT_EQ(network.opponentEvent, NetEvent::WAIT_FOR_TURN) << "nor does another id pass";
}

TEST_F(DevToolsTest, TheFakeOpponentAnswersTheIdentityOnceASecond) {
  FakeClient& fake = Make<FakeClient>("Fake");
  fake.currentState = NetEvent::STARTED;
  // Half a second is short of the one-second beat, so nothing may have changed yet; the further
  // 0.7 s make 1.2 s and take it past the first answer.
  game.Wait(0.5f);
  EXPECT_EQ(network.curentEvent, NetEvent::STARTED);
  game.Wait(0.7f);
  EXPECT_EQ(network.curentEvent, NetEvent::GUID);
  EXPECT_EQ(network.Client()->RemoteUniqueId(), "ZXZXZXZX");
  // The reply to the identity works the other way round: the fake stores the id it is told and
  // moves on to the players.
  fake.OnMessage("GUID#me");
  EXPECT_EQ(fake.currentState, NetEvent::PLAYERS);
  EXPECT_EQ(fake.remoteID, "me");
}

TEST_F(DevToolsTest, TheIdTableTellsEmailsApartIgnoringCaseAndIdsExactly) {
  MultiplayerUIDManager& table = Make<MultiplayerUIDManager>("UIDs");
  game.Step();
  std::vector<std::string> answers;
  const auto note = [&](bool, const std::string& message) { answers.push_back(message); };
  table.CreateNewUID("A@x.y", "X1", note);
  // Refused for its email, which differs from the first only in case, although its id is new.
  table.CreateNewUID("a@X.y", "X2", note);
  table.CreateNewUID("b@x.y", "X1", note);
  // Accepted, since "x1" and "X1" count as different ids. The file must then hold just the first
  // and this last entry.
  table.CreateNewUID("c@x.y", "x1", note);
  EXPECT_THAT(answers, ElementsAre("Success", "E-Mail is alreay exisists", "UID is already exsisted", "Success"));
  EXPECT_THAT(ReadUidTable(files::Read(MultiplayerUIDManager::kFileName).value_or("")),
              ElementsAre(UidEntry{"A@x.y", "X1"}, UidEntry{"c@x.y", "x1"}));
}

}  // namespace
}  // namespace taviq
