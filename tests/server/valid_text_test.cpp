#include "server/valid_text.h"

#include <gtest/gtest.h>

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

TEST(ValidTextTest, TidyTextTrimsDropsControlsAndCutsAtACharactersEnd) {
  EXPECT_EQ(TidyText("  Asha\tK\x01 ", 40), "AshaK");
  EXPECT_EQ(TidyText("abc\xC3\xA9", 4), "abc");
  EXPECT_EQ(TidyText("ab \xC3\xA9", 3), "ab");
  EXPECT_EQ(TidyText(" \xFF ", 40), "\xEF\xBF\xBD");
  EXPECT_EQ(TidyText(" \t ", 40), "");
}

}  // namespace
}  // namespace taviq::server
