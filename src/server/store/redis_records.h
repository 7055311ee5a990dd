#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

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

/// The `fields` of the hash at `prefix` + each id, all in one round trip, and what `read(id, values)` makes of each
/// record that exists (whose first field is set), in the order of `ids`.
template <class Read>
auto ReadRecords(redis::Client& client, const std::string& prefix, const std::vector<std::string>& ids,
                 const redis::Args& fields, Read read) {
  std::vector<redis::Args> commands;
  for (const std::string& id : ids) {
    redis::Args command{"HMGET", prefix + id};
    command.insert(command.end(), fields.begin(), fields.end());
    commands.push_back(std::move(command));
  }
  const std::vector<redis::Reply> replies = client.Pipeline(commands);
  std::vector<std::invoke_result_t<Read, const std::string&, const std::vector<redis::Reply>&>> records;
  for (size_t i = 0; i < replies.size(); ++i) {
    const std::vector<redis::Reply>& values = Checked(replies[i]).items;
    if (values.size() == fields.size() && !values[0].IsNil()) records.push_back(read(ids[i], values));
  }
  return records;
}

/// The texts of a list reply, integers written in decimal.
std::vector<std::string> Texts(const redis::Reply& list);

/// A member of a board kept as a sorted set in which every score is 0, so that Redis orders the members by their
/// bytes: the higher `points` first, then the earlier `at`, then the lower `tail` (of fixed width, or last).
std::string BoardMember(int64_t points, int64_t at, const std::string& tail);
/// The `tail` of a board member.
std::string BoardTail(const std::string& member);

}  // namespace taviq::server::redis_records
