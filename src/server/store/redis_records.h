#pragma once

#include <cstdint>
#include <string>

#include "server/redis/redis_client.h"

/// What the Redis stores share: reading replies, and the order of their boards.
namespace taviq::server::redis_records {

/// The reply itself; an error reply throws redis::Error, for it means a fault in a script of ours or a broken server.
redis::Reply Checked(redis::Reply reply);
/// Runs a script of ours and checks its reply.
inline redis::Reply Run(redis::Client& client, const char* script, const redis::Args& keys, const redis::Args& args) {
  return Checked(client.Eval(script, keys, args));
}
/// An Integer, or a Text in decimal; 0 for a Nil.
int64_t Number(const redis::Reply& reply);

/// A member of a board kept as a sorted set in which every score is 0, so that Redis orders the members by their
/// bytes: the higher `points` first, then the earlier `at`, then the lower `tail` (of fixed width, or last).
std::string BoardMember(int64_t points, int64_t at, const std::string& tail);
/// The `tail` of a board member.
std::string BoardTail(const std::string& member);

}  // namespace taviq::server::redis_records
