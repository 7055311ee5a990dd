#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// How both stores write ids, tokens and lists, so that a record reads the same whichever store holds it.
namespace taviq::server {

/// Social ids look like a large network's, and are never mistaken for the match-making service's small ones.
constexpr int64_t kFirstSocialId = 100000001;

/// The social id of the `row`th account, from 1.
std::string SocialIdOf(int64_t row);
/// The row of a social id, or 0 for a text that is no such id.
int64_t SocialRowOf(const std::string& id);
/// A fresh access token: 128 random bits in hexadecimal.
std::string NewToken();

/// A player's count (wins, coins) as his record shows it: one kept past what it holds shows as the most, never wrapped
/// round to a debt.
constexpr int32_t CountOf(int64_t kept) {
  return kept < 0 ? 0 : kept > INT32_MAX ? INT32_MAX : static_cast<int32_t>(kept);
}

/// Numbers as "1,2,3", and back; an empty text is an empty list.
std::string ListText(const std::vector<int32_t>& numbers);
std::vector<int32_t> ListOf(const std::string& text);

}  // namespace taviq::server
