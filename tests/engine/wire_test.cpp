#include "engine/net/wire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace taviq::net {
namespace {

/// One value of every kind, at the edges of its range, with nesting and empty arrays.
Object EveryKind() {
  Object inner;
  inner.PutText("name", "Ayaan_#1 \xe0\xa4\x85");
  inner.PutIntArray("empty", {});
  Object object;
  object.PutNull("null");
  object.PutBool("bool", true);
  object.PutByte("byte", 255);
  object.PutShort("short", std::numeric_limits<int16_t>::min());
  object.PutInt("int", -2);
  object.PutLong("long", std::numeric_limits<int64_t>::max());
  object.PutFloat("float", -0.1f);
  object.PutDouble("double", 1e300);
  object.PutText("text", std::string("a\0b", 3));
  object.PutBoolArray("bools", {true, false, true});
  object.PutByteArray("bytes", {0, 128, 255});
  object.PutIntArray("ints", {std::numeric_limits<int32_t>::min(), 0, 7});
  object.PutLongArray("longs", {-1});
  object.PutFloatArray("floats", {std::numeric_limits<float>::infinity(), 2.5f});
  object.PutDoubleArray("doubles", {-0.0});
  object.PutTextArray("texts", {"", "x"});
  object.PutObject("object", inner);
  object.PutObjectArray("objects", {inner, Object(), inner});
  return object;
}

TEST(WireTest, EveryKindComesBackAsItWent) {
  const Object sent = EveryKind();
  const std::string frame = EncodeFrame(Message::Extension, sent);
  ASSERT_EQ(PayloadLength(frame.data()), frame.size() - kHeaderBytes);
  const auto received = DecodePayload(std::string_view(frame).substr(kHeaderBytes));
  ASSERT_TRUE(received);
  EXPECT_EQ(received->first, Message::Extension);
  EXPECT_EQ(received->second, sent);
  EXPECT_EQ(received->second.Keys(), sent.Keys());
  EXPECT_EQ(received->second.GetText("text")->size(), 3u);
  EXPECT_TRUE(std::signbit(received->second.GetDoubleArray("doubles")->front()));
  EXPECT_EQ(received->second.GetObjectArray("objects")->at(2).GetText("name"), "Ayaan_#1 \xe0\xa4\x85");
}

TEST(WireTest, AGetOfAMissingKeyOrAnotherKindIsEmpty) {
  Object object = EveryKind();
  EXPECT_FALSE(object.GetInt("missing"));
  EXPECT_FALSE(object.GetInt("short"));
  EXPECT_FALSE(object.GetText("null"));
  EXPECT_FALSE(object.GetObject("objects"));
  EXPECT_EQ(object.KindOf("long"), Kind::Long);
  EXPECT_EQ(object.KindOf("objects"), Kind::ObjectArray);

  object.PutText("int", "replaced");  // in place, keeping the order of keys
  EXPECT_EQ(object.Keys()[4], "int");
  EXPECT_EQ(object.GetText("int"), "replaced");
  object.Remove("int");
  EXPECT_FALSE(object.Has("int"));
  object.PutInt("", 1);
  object.PutInt(std::string(256, 'k'), 1);
  EXPECT_EQ(object.Size(), EveryKind().Size() - 1);
}

TEST(WireTest, EveryCutOfAFrameIsRefused) {
  const std::string frame = EncodeFrame(Message::LoginDone, EveryKind());
  const std::string_view payload = std::string_view(frame).substr(kHeaderBytes);
  for (size_t length = 0; length < payload.size(); ++length)
    EXPECT_FALSE(DecodePayload(payload.substr(0, length))) << length;
  EXPECT_FALSE(DecodePayload(std::string(payload) + '\0'));
}

TEST(WireTest, MalformedPayloadsAreRefused) {
  const auto payload = [](std::initializer_list<int> bytes) {
    std::string made;
    for (const int byte : bytes) made.push_back(static_cast<char>(byte));
    return made;
  };
  std::string tooDeep = payload({5});
  for (int depth = 0; depth <= kMostDepth; ++depth) tooDeep += payload({0, 1, 1, 'o', static_cast<int>(Kind::Object)});
  tooDeep += payload({0, 0});

  const std::pair<const char*, std::string> cases[] = {
      {"unknown kind", payload({5, 0, 1, 1, 'k', 18})},
      {"bool other than 0 or 1", payload({5, 0, 1, 1, 'k', 1, 2})},
      {"empty key", payload({5, 0, 1, 0, 0})},
      {"key twice", payload({5, 0, 2, 1, 'k', 0, 1, 'k', 0})},
      {"text longer than the frame", payload({5, 0, 1, 1, 'k', 8, 0, 0, 0, 9, 'a'})},
      {"array that claims four thousand million ints", payload({5, 0, 1, 1, 'k', 11, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"objects nested too deep", tooDeep},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(DecodePayload(bytes)) << what;

  // As deep as allowed still reads.
  std::string deepest = payload({5});
  for (int depth = 1; depth < kMostDepth; ++depth) deepest += payload({0, 1, 1, 'o', static_cast<int>(Kind::Object)});
  deepest += payload({0, 0});
  EXPECT_TRUE(DecodePayload(deepest));
}

// The largest frame a connection may send, made of as many distinct two-byte keys as it holds: reading it costs about
// what its bytes do, not the square of its keys, and a repeated key among them is still found.
TEST(WireTest, AFrameOfThousandsOfKeysReadsInTimeAndARepeatAmongThemIsRefused) {
  constexpr size_t kPayloadBytes = 64 * 1024;
  const auto keyOf = [](size_t i) {
    return std::string{static_cast<char>(1 + i / 255), static_cast<char>(1 + i % 255)};
  };
  // Written by hand, a message, a count and the entries: a key's length, the key, Null.
  const size_t keys = (kPayloadBytes - 3) / 4;
  std::string payload{static_cast<char>(Message::Extension), static_cast<char>(keys >> 8), static_cast<char>(keys)};
  for (size_t i = 0; i < keys; ++i) payload += '\2' + keyOf(i) + static_cast<char>(Kind::Null);

  const auto started = std::chrono::steady_clock::now();
  const auto decoded = DecodePayload(payload);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->second.Size(), keys);
  EXPECT_EQ(decoded->second.Keys().back(), keyOf(keys - 1));
  EXPECT_LT(seconds, 0.15);  // a search of the keys read so far took 1.3 s

  // The last key made the same as the first: 2 + 3 bytes from the end, the last entry's key.
  std::string repeated(payload);
  repeated.replace(repeated.size() - 3, 2, keyOf(0));
  EXPECT_FALSE(DecodePayload(repeated));
}

}  // namespace
}  // namespace taviq::net
