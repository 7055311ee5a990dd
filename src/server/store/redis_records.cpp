#include "server/store/redis_records.h"

#include <fmt/core.h>

namespace taviq::server::redis_records {

namespace {
/// Both numbers as fixed-width hexadecimal and a colon each.
constexpr size_t kTailAt = 8 + 1 + 16 + 1;
}  // namespace

redis::Reply Checked(redis::Reply reply) {
  if (reply.IsError()) throw redis::Error("Redis refused a store's command: " + reply.text);
  return reply;
}

int64_t Number(const redis::Reply& reply) {
  if (reply.kind == redis::Reply::Kind::Integer) return reply.integer;
  if (reply.kind != redis::Reply::Kind::Text || reply.text.empty()) return 0;
  return std::stoll(reply.text);
}

std::vector<std::string> Texts(const redis::Reply& list) {
  std::vector<std::string> texts;
  for (const redis::Reply& item : list.items)
    texts.push_back(item.kind == redis::Reply::Kind::Integer ? std::to_string(item.integer) : item.text);
  return texts;
}

std::string BoardMember(int64_t points, int64_t at, const std::string& tail) {
  // Points run over 32 bits and fall as the text rises; the time is shifted by 2^63 so that its bits sort as numbers.
  const auto falling = static_cast<uint32_t>(int64_t{INT32_MAX} - points);
  const uint64_t rising = static_cast<uint64_t>(at) ^ (uint64_t{1} << 63);
  return fmt::format("{:08x}:{:016x}:{}", falling, rising, tail);
}

std::string BoardTail(const std::string& member) { return member.size() < kTailAt ? "" : member.substr(kTailAt); }

}  // namespace taviq::server::redis_records
