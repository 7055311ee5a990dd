/*
 * Checks the typed key-value messages of the contests at three points: the container itself, its
 * conversion to and from wire objects, and the holder that keeps one message for delivery. The
 * conversion tests either send a message out and read it back, or start from a hand-built
 * net::Object, which can hold kinds that a message has no map for. The holder is judged by the
 * message it keeps and by the number of warnings it logs.
 */
#include "contests/message_syntax.h"

#include <gmock/gmock.h>

#include "contests/message_system.h"
#include "contests/ombrel_server_link.h"
#include "engine/core/log.h"
#include "engine/net/wire.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name given here reaches only the outermost message; nested ones take theirs from their keys.
MessageSyntax FromWire(const net::Object& object) {
  return OmbrelServerLink::ConvertRoomServerObjectTo_MessageSyntax("Reply", object);
}

// Each kind of value has a map of its own, so "a" may be an int and a string at once and counts
// twice: int a, int b and string a make 3. GetKeys goes map by map, ints before strings, and so
// lists "a" again after "b".
TEST(MessageSyntax, AKeyIsUniqueInOneMapAndMayStandInSeveral) {
  MessageSyntax message("Test");
  EXPECT_TRUE(message.PutInt("a", 1));
  EXPECT_FALSE(message.PutInt("a", 2));  // the duplicate-key error leaves the map as it was
  EXPECT_EQ(message.GetInt("a"), 1);
  EXPECT_TRUE(message.PutString("a", "one"));
  EXPECT_TRUE(message.PutInt("b", 3));
  EXPECT_FALSE(message.GetBool("a"));  // absent from that kind's map
  EXPECT_EQ(message.GetKeysCount(), 3);
  EXPECT_THAT(message.GetKeys(), ElementsAre("a", "b", "a"));

  message.RemoveElement("nowhere");
  EXPECT_EQ(message.GetKeysCount(), 3);
  // Takes the key out of each map that holds it, here the int and the string, so one key is left
  // of three.
  message.RemoveElement("a");
  EXPECT_FALSE(message.HasKey("a"));
  EXPECT_THAT(message.GetKeys_List(), ElementsAre("b"));
}

TEST(MessageSyntax, EveryKindGoesOutAndComesBackAsItWas) {
  MessageSyntax nested("inner");
  nested.PutString("name", "Asha");
  MessageSyntax message("SendChallenge");
  message.PutBool("hasWon", true);
  message.PutBoolArray("flags", {true, false});
  message.PutByte("byte", 200);
  message.PutInt("bet", 300);
  message.PutIntArray("prizeMoney", {10, 5});
  message.PutFloat("ratio", 0.25f);
  message.PutString("teamA", "India");
  message.PutStringArray("names", {"a", "b"});
  message.PutMessageSyntax("contestInfo", nested);
  message.PutMessageSyntaxArray("rows", {nested, nested});

  const net::Object object = OmbrelServerLink::ConvertMessageSyntaxTo_RoomServerObject(message);
  EXPECT_EQ(object.KindOf("byte"), net::Kind::Byte);
  EXPECT_EQ(object.KindOf("rows"), net::Kind::ObjectArray);
  const MessageSyntax back = FromWire(object);
  // Comparing the whole key list also covers the kinds that have no check of their own below, such
  // as the int "bet" and the array "rows".
  EXPECT_EQ(back.GetKeys(), message.GetKeys());
  EXPECT_EQ(back.GetBoolArray("flags"), (std::vector<bool>{true, false}));
  EXPECT_EQ(back.GetByte("byte"), 200);
  EXPECT_EQ(back.GetIntArray("prizeMoney"), (std::vector<int32_t>{10, 5}));
  EXPECT_EQ(back.GetFloat("ratio"), 0.25f);
  EXPECT_EQ(back.GetStringArray("names"), (std::vector<std::string>{"a", "b"}));
  // A message's own name does not travel: it left as "inner" and comes back named after the key it
  // stood under.
  EXPECT_EQ(back.GetMessageSyntax("contestInfo")->MessageName, "contestInfo");
  EXPECT_EQ(back.GetMessageSyntax("contestInfo")->GetString("name"), "Asha");
}

// A wire object holds one value for each key. The strings are written after the ints, so "seven"
// replaces 7 and the object's size is 1.
TEST(MessageSyntax, TheLaterMapWinsForAKeyInTwoMaps) {
  MessageSyntax message("Both");
  message.PutInt("id", 7);
  message.PutString("id", "seven");
  const net::Object object = OmbrelServerLink::ConvertMessageSyntaxTo_RoomServerObject(message);
  EXPECT_EQ(object.Size(), 1u);
  EXPECT_EQ(object.GetText("id"), "seven");
}

TEST(MessageSyntax, ArraysOfObjectsAreNamedByKeyAndIndexAndForeignKindsAreDropped) {
  net::Object row;
  row.PutInt("rank", 1);
  net::Object reply;
  reply.PutObjectArray("topLeaderboard", {row, row, row});
  reply.PutObjectArray("userLeaderboard", {});
  reply.PutObject("contestInfo", row);
  reply.PutDouble("score", 2.5);
  reply.PutLong("big", 1LL << 40);
  reply.PutShort("short", 3);
  reply.PutFloatArray("floats", {1.0f});
  reply.PutNull("nothing");
  reply.PutInt("userCount", 12);

  const MessageSyntax message = FromWire(reply);
  const std::vector<MessageSyntax> top = *message.GetMessageSyntaxArray("topLeaderboard");
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].MessageName, "topLeaderboard_0");
  EXPECT_EQ(top[2].MessageName, "topLeaderboard_2");
  EXPECT_EQ(top[2].GetInt("rank"), 1);
  EXPECT_THAT(*message.GetMessageSyntaxArray("userLeaderboard"), IsEmpty());
  EXPECT_EQ(message.GetMessageSyntax("contestInfo")->MessageName, "contestInfo");
  for (const char* dropped : {"score", "big", "short", "floats", "nothing"}) EXPECT_FALSE(message.HasKey(dropped));
  EXPECT_EQ(message.GetInt("userCount"), 12);
  // The four that remain are topLeaderboard, userLeaderboard, contestInfo and userCount. The empty
  // array counts as a key, since it arrives as an empty list and not as an absent one.
  EXPECT_EQ(message.GetKeysCount(), 4);
}

// The walk goes depth first: a key gets its own line before its contents. Elements of an array add
// their index to the key, while a plain nested object adds only its key.
TEST(MessageSyntax, TheDiagnosticWalkNamesEveryKeyByItsPath) {
  net::Object row;
  row.PutInt("rank", 1);
  net::Object info;
  info.PutBool("isRunning", true);
  info.PutObjectArray("rows", {row, row});
  net::Object reply;
  reply.PutInt("userCount", 2);
  reply.PutObject("contestInfo", info);
  EXPECT_EQ(OmbrelServerLink::CheckRoomServerObject(reply),
            "userCount\n"
            "contestInfo\n"
            "contestInfo - isRunning\n"
            "contestInfo - rows\n"
            "contestInfo - rows 0 - rank\n"
            "contestInfo - rows 1 - rank\n");
}

TEST(MessageSystem, HoldsTheLastMessageAndComplainsOfEachOneItReplacesOrCannotDeliver) {
  MessageSystem& system = *MessageSystem::Instance();
  // Counts from the moment the lambda is made, because the log's counter runs on across tests. The
  // expected figures below are therefore running totals: 1, 3 and 5.
  const auto warnings = [base = log::Count(log::Level::Warn)] { return log::Count(log::Level::Warn) - base; };
  system.RegisterMessage(std::nullopt);
  EXPECT_FALSE(system.GetMessage());
  EXPECT_EQ(warnings(), 1);

  // A goes into an empty holder without complaint, B replaces A and C replaces B, which adds two
  // warnings to the first one. B's address, the UIManager, adds none.
  std::vector<MessageSyntax> messages{MessageSyntax("A"), MessageSyntax("B"), MessageSyntax("C")};
  messages[1].MessageTo = MessageSyntax::MessageIntender::UIManager;
  system.ResendUnUsedMessages(messages);
  ASSERT_TRUE(system.GetMessage());
  EXPECT_EQ(system.GetMessage()->MessageName, "C");
  EXPECT_EQ(warnings(), 3) << "two replaced, none misaddressed";

  MessageSyntax toTheNetwork("D");
  toTheNetwork.MessageTo = MessageSyntax::MessageIntender::NetworkManager;
  system.ResendUnUsedMessages({toTheNetwork});
  EXPECT_EQ(system.GetMessage()->MessageName, "D");
  EXPECT_EQ(warnings(), 5) << "one replaced, and no state object for the network";
  system.Reset();
  EXPECT_FALSE(system.GetMessage());
}

}  // namespace
}  // namespace taviq
