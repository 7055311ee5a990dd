#pragma once

#include "server/redis/redis_client.h"

struct redisReply;

namespace taviq::server::redis {

/// A reply as the wire reader made it, in the shape that callers take.
Reply ReplyOf(const redisReply& raw);

}  // namespace taviq::server::redis
