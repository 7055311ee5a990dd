/*
 * Turns ids, tokens and number lists into the text that records keep and, except for tokens, back
 * again.
 */
#include "server/store/record_codes.h"

#include <fmt/core.h>

#include <random>
#include <sstream>

namespace taviq::server {

std::string SocialIdOf(int64_t row) { return std::to_string(kFirstSocialId + row - 1); }

int64_t SocialRowOf(const std::string& id) {
  // At most eighteen digits always fit an int64_t, so std::stoll cannot throw.
  if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int64_t row = std::stoll(id) - kFirstSocialId + 1;
  // Writing the row back refuses other spellings of an id: "0100000001" gives row 1, whose id is
  // "100000001", so the answer is 0.
  return row > 0 && SocialIdOf(row) == id ? row : 0;
}

std::string NewToken() {
  std::random_device entropy;
  std::string token;
  for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", entropy());
  return token;
}

std::string ListText(const std::vector<int32_t>& numbers) {
  std::string text;
  // No comma goes before the first number.
  for (const int32_t number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

std::vector<int32_t> ListOf(const std::string& text) {
  std::vector<int32_t> numbers;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ',');)
    if (!piece.empty()) numbers.push_back(std::stoi(piece));
  return numbers;
}

}  // namespace taviq::server
