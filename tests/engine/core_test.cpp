/*
 * Pins down the small conversions that other code builds on: numbers, digests, enumeration names,
 * JSON, dates and the order of pointer events. The tests lean towards edge cases, such as
 * malformed or oversized input, ties in rounding and missing members.
 */
#include <gtest/gtest.h>

#include "engine/core/digest.h"
#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace taviq {
namespace {

// Off follows None and is 0, On is a second name for 4, and Straight is 5. The values 1 to 3 stay
// unnamed, which the test of EnumFromInt uses.
TAVIQ_ENUM(Side, None = -1, Off, Leg = 4, On = Leg, Straight);

TEST(Core, NumbersAreParsedStrictlyAndFormattedByPattern) {
  for (const char* bad : {"", " ", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(FormatNumber(7, "00"), "07");
  EXPECT_EQ(FormatNumber(25 / 3.0, "0.00"), "8.33");
  // Rounds to zero, and the minus sign goes with it.
  EXPECT_EQ(FormatNumber(-0.001, "00.00"), "00.00");
  EXPECT_EQ(FormatFloat(0.4f) + " " + FormatFloat(3), "0.4 3");
  // Ties go to the even number: 2 + 10 * 4 = 42, where rounding halves up would give 43.
  EXPECT_EQ(RoundToInt(2.5) + 10 * RoundToInt(3.5), 42);
}

TEST(Core, Md5DigestsAreLowerCaseHexOfEveryByte) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // A digest byte below 16 keeps its leading zero ("01" in the one above); text is hashed as its UTF-8 bytes.
  EXPECT_EQ(Md5Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(Core, EnumerationsKnowTheirNames) {
  EXPECT_EQ(EnumName(Side::Off), "Off");
  EXPECT_EQ(EnumName(Side::On), "Leg");
  EXPECT_EQ(ParseEnum<Side>("Straight"), Side::Straight);
  EXPECT_EQ(EnumFromInt<Side>(2), std::nullopt);
}

TEST(Core, JsonKeepsOrderAndIsLenient) {
  const Json document = Json::Parse(R"({"z": "12", "a": [2.5, null], "big": 1e30})");
  // A number as index picks a member of an object by position, and text that holds a number is
  // read as one.
  EXPECT_EQ(document[0].Int(), 12);
  EXPECT_EQ(document.Members()[1].first, "a");
  EXPECT_EQ(document["a"][0].String(), "2.5");
  // A missing element can itself be indexed, so a long path needs no check at each level.
  EXPECT_EQ(document["a"][7]["deep"].Int(), 0);
  // 1e30 does not fit an int, so the given fallback is returned.
  EXPECT_EQ(document["big"].Int(-1), -1);
  EXPECT_FALSE(Json::Parse(R"({"cut": )"));
  // The brackets match, so it is the depth of nesting that is refused.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Core, DatesRoundTrip) {
  const DateTime leapDay{2028, 2, 29, 23, 59, 58};
  EXPECT_EQ(DateTime::FromUnix(leapDay.ToUnix()), leapDay);
  EXPECT_FALSE((DateTime{2027, 2, 29}.IsValid()));
}

TEST(Input, AClickInsideOneFrameIsSeenAsAPressAndThenARelease) {
  using Kind = input::Event::Kind;
  input::Push({.kind = Kind::PointerDown, .position = {10, 10}});
  input::Push({.kind = Kind::PointerUp, .position = {40, 10}});
  // Each BeginFrame takes in one of the two events. The first leaves the pointer at 10, and the
  // release at 40 waits for the next frame, giving a delta of 30.
  input::BeginFrame();
  EXPECT_TRUE(input::Mouse().pressed && input::Mouse().held);
  EXPECT_EQ(input::Mouse().position, Vec2(10, 10));
  EXPECT_TRUE(input::Touches().empty());
  input::BeginFrame();
  EXPECT_TRUE(input::Primary().released && !input::Primary().held);
  EXPECT_EQ(input::Primary().delta, Vec2(30, 0));
}

}  // namespace
}  // namespace taviq
