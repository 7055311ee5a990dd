#include "server/valid_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace taviq::server {
namespace {

TEST(ValidTextTest, BrokenBytesBecomeReplacementCharactersAndValidTextStays) {
  constexpr std::string_view kFffd = "\xEF\xBF\xBD";
  const std::pair<std::string_view, std::string> cases[] = {
      {"Rahul \xE0\xA4\xB0\xC3\xA9 \xF0\x9F\x8F\x8F", "Rahul \xE0\xA4\xB0\xC3\xA9 \xF0\x9F\x8F\x8F"},
      {"\xFF", std::string(kFffd)},
      {"a\x80z", "a" + std::string(kFffd) + "z"},                                      // a stray continuation
      {"\xC3", std::string(kFffd)},                                                    // cut short at the end
      {"\xE2\x82z", std::string(kFffd) + std::string(kFffd) + "z"},                    // cut short before a letter
      {"\xC0\xAF", std::string(kFffd) + std::string(kFffd)},                           // an overlong '/'
      {"\xED\xA0\x80", std::string(kFffd) + std::string(kFffd) + std::string(kFffd)},  // a surrogate
      {"\xF4\x90\x80\x80",
       std::string(kFffd) + std::string(kFffd) + std::string(kFffd) + std::string(kFffd)},  // past U+10FFFF
  };
  for (const auto& [given, expected] : cases) {
    EXPECT_EQ(ValidUtf8(given), expected) << testing::PrintToString(std::string(given));
    EXPECT_TRUE(IsValidUtf8(ValidUtf8(given)));
    EXPECT_EQ(IsValidUtf8(given), given == expected);
  }
}

TEST(ValidTextTest, ShowableTextDropsEveryControlCharacterAndKeepsTheRestInPlace) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"PLAYERS#Lions\x1b[2J_4_9#3", "PLAYERS#Lions[2J_4_9#3"},  // C0, escape sequences with it
      {"a\x7F\xC2\x80"
       "b\xC2\x9F\xC2\x85"
       "c",
       "abc"},                                                             // DEL and the C1 controls, NEL among them
      {"\xC2\xA0\xC2\xA9 \xE0\xA4\xB0", "\xC2\xA0\xC2\xA9 \xE0\xA4\xB0"},  // just past them: a no-break space, (c)
      {"x\xC2", "x\xEF\xBF\xBD"},                                          // a cut lead is mended, not dropped
      {"PMSG#0_7_well played~ `1_1.50#12", "PMSG#0_7_well played~ `1_1.50#12"},
  };
  for (const auto& [given, expected] : cases) {
    EXPECT_EQ(ShowableText(given), expected) << testing::PrintToString(std::string(given));
    EXPECT_TRUE(IsShowableText(ShowableText(given)));
    EXPECT_EQ(IsShowableText(given), given == expected);
  }
  // Each of the 65 controls alone, whether of one byte or two.
  for (uint32_t code = 0; code <= 0x9F; ++code) {
    if (code >= 0x20 && code < 0x7F) continue;
    const std::string one =
        code < 0x80 ? std::string(1, static_cast<char>(code)) : std::string{'\xC2', static_cast<char>(code)};
    EXPECT_EQ(ShowableText("<" + one + ">"), "<>") << code;
    EXPECT_EQ(TidyText("<" + one + ">", 40), "<>") << code;
  }
}

TEST(ValidTextTest, TidyTextTrimsDropsControlsAndCutsAtACharactersEnd) {
  EXPECT_EQ(TidyText("  Asha\tK\x01 ", 40), "AshaK");
  EXPECT_EQ(TidyText("abc\xC3\xA9", 4), "abc");
  EXPECT_EQ(TidyText("ab \xC3\xA9", 3), "ab");
  EXPECT_EQ(TidyText(" \xFF ", 40), "\xEF\xBF\xBD");
  EXPECT_EQ(TidyText(" \t ", 40), "");
}

}  // namespace
}  // namespace taviq::server
