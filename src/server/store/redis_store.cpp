#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "server/redis/redis_client.h"
#include "server/store/record_codes.h"
#include "server/store/redis_records.h"
#include "server/store/store.h"

namespace taviq::server {
namespace {

using redis::Args;
using redis::Reply;
using redis_records::Checked;
using redis_records::Number;
using redis_records::ReadRecords;
using redis_records::Run;
using redis_records::Texts;

// Keys. Every record is a hash under its kind and id; an index maps what a caller looks up by to the id.
constexpr const char* kMatchNext = "rec:match:next";
constexpr const char* kMatchByDevice = "rec:match:device";  // device -> id
constexpr const char* kMatch = "rec:match:";                // + id
constexpr const char* kSocialNext = "rec:social:next";
constexpr const char* kSocialByDevice = "rec:social:device";  // device -> row
constexpr const char* kSocialByToken = "rec:social:token";    // token -> row
constexpr const char* kSocial = "rec:social:";                // + row
constexpr const char* kPicture = "rec:picture:";              // + user id: PNG bytes
constexpr const char* kRequestNext = "rec:request:next";
constexpr const char* kRequest = "rec:request:";         // + id
constexpr const char* kRequestsTo = "rec:requests:to:";  // + user id: sorted set of ids
constexpr const char* kPostNext = "rec:post:next";
constexpr const char* kPost = "rec:post:";  // + id; + id + kImageOfPost: a large photo's bytes
constexpr const char* kImageOfPost = ":image";
constexpr const char* kUpload = "rec:upload:";  // + a name of its own: large bytes on their way to their key

/// Bytes past this go to Redis in pieces of it, each its own command. One command of megabytes holds Redis, and
/// every other client's request with it, for as long as its disk takes to sync it.
constexpr size_t kPieceBytes = 256 * 1024;
/// What one command of an upload writes: a piece's sync holds Redis a few milliseconds, not tens.
constexpr size_t kUploadPieceBytes = 64 * 1024;
/// An upload that never reaches its key, as when the process dies on its way, is gone after this.
constexpr const char* kUploadSeconds = "3600";
constexpr const char* kPostsOf = "rec:posts:";  // + user id: sorted set of ids
// + user id: sorted set of the ids of his links by the time they were shared, and a member "indexed" at -inf once the
// set holds all of them.
constexpr const char* kLinksOf = "rec:links:";

// KEYS: by-device index, counter, and a by-token index if any. ARGV: device, record prefix, then the fields of a new
// record after its device, as name, value, ... Returns the id, then the record's fields as stored.
constexpr const char* kAccountOf = R"(
local id = redis.call('HGET', KEYS[1], ARGV[1])
local fields = {}
for i = 3, #ARGV, 2 do fields[#fields + 1] = ARGV[i] end
if not id then
  id = redis.call('INCR', KEYS[2])
  redis.call('HSET', KEYS[1], ARGV[1], id)
  redis.call('HSET', ARGV[2] .. id, 'device', ARGV[1], unpack(ARGV, 3))
  for i = 3, #ARGV, 2 do
    if KEYS[3] and ARGV[i] == 'token' then redis.call('HSET', KEYS[3], ARGV[i + 1], id) end
  end
end
local record = redis.call('HMGET', ARGV[2] .. id, 'device', unpack(fields))
return {tonumber(id), unpack(record)})";

// KEYS: record. ARGV: field, value, ... Writes only a record that exists.
constexpr const char* kUpdate = R"(
if redis.call('EXISTS', KEYS[1]) == 0 then return 0 end
redis.call('HSET', KEYS[1], unpack(ARGV))
return 1)";

// KEYS: counter, a sorted set of ids. ARGV: record prefix, then field, value, ... Adds a record under the next id, and
// the id to the set, where ids rank in the order they were given.
constexpr const char* kAdd = R"(
local id = redis.call('INCR', KEYS[1])
redis.call('HSET', ARGV[1] .. id, unpack(ARGV, 2))
redis.call('ZADD', KEYS[2], id, id)
return id)";

// KEYS: as kAdd's, and an upload. ARGV: as kAdd's. A record, added as kAdd adds it, whose large bytes are in the
// upload: they become its image.
constexpr const char* kAddWithImage = R"(
local id = redis.call('INCR', KEYS[1])
redis.call('HSET', ARGV[1] .. id, unpack(ARGV, 2))
redis.call('ZADD', KEYS[2], id, id)
redis.call('RENAME', KEYS[3], ARGV[1] .. id .. ':image')
redis.call('PERSIST', ARGV[1] .. id .. ':image')
return id)";

// KEYS: an upload, the key that it is for. Puts its bytes there for good, in place of what was there.
constexpr const char* kPlaceUpload = R"(
redis.call('RENAME', KEYS[1], KEYS[2])
redis.call('PERSIST', KEYS[2])
return 1)";

// KEYS: request, the addressee's sorted set. ARGV: id, addressee.
constexpr const char* kDeleteRequest = R"(
if redis.call('HGET', KEYS[1], 'to') ~= ARGV[2] then return 0 end
redis.call('DEL', KEYS[1])
redis.call('ZREM', KEYS[2], ARGV[1])
return 1)";

// Both scripts below first read into a user's set of links those of his records written before links had a set of
// their own: the Lua function that they begin with, given his sorted set of posts, his links by time and the post
// prefix.
#define TAVIQ_INDEX_LINKS                                                                     \
  "local function IndexLinks(posts, links, prefix)\n"                                         \
  "  if redis.call('EXISTS', links) == 1 then return end\n"                                   \
  "  redis.call('ZADD', links, '-inf', 'indexed')\n"                                          \
  "  for _, id in ipairs(redis.call('ZRANGE', posts, 0, -1)) do\n"                            \
  "    local post = redis.call('HMGET', prefix .. id, 'kind', 'created')\n"                   \
  "    if post[1] == 'link' then redis.call('ZADD', links, tonumber(post[2]) or 0, id) end\n" \
  "  end\n"                                                                                   \
  "end\n"

// KEYS: counter, the user's sorted set of posts, his links by time. ARGV: post prefix, Unix time, then field, value,
// ... A link, added as kAdd adds a record, and to the user's links.
constexpr const char* kAddLink = TAVIQ_INDEX_LINKS R"(IndexLinks(KEYS[2], KEYS[3], ARGV[1])
local id = redis.call('INCR', KEYS[1])
redis.call('HSET', ARGV[1] .. id, unpack(ARGV, 3))
redis.call('ZADD', KEYS[2], id, id)
redis.call('ZADD', KEYS[3], tonumber(ARGV[2]), id)
return id)";

// KEYS: the user's sorted set of posts, his links by time. ARGV: post prefix, Unix time. Counts the links shared from
// that time on.
constexpr const char* kLinksSince = TAVIQ_INDEX_LINKS R"(IndexLinks(KEYS[1], KEYS[2], ARGV[1])
return redis.call('ZCOUNT', KEYS[2], tonumber(ARGV[2]), '+inf'))";
#undef TAVIQ_INDEX_LINKS

// KEYS: a sorted set of ids. ARGV: record prefix, most. Deletes the records of all but the newest `most` ids.
constexpr const char* kKeepNewest = R"(
local extra = redis.call('ZCARD', KEYS[1]) - tonumber(ARGV[2])
if extra <= 0 then return 0 end
for _, id in ipairs(redis.call('ZRANGE', KEYS[1], 0, extra - 1)) do redis.call('DEL', ARGV[1] .. id) end
redis.call('ZREMRANGEBYRANK', KEYS[1], 0, extra - 1)
return extra)";

// KEYS: the user's sorted set of posts, his links by time. ARGV: post prefix, kind, most. Deletes all but the newest
// `most` of his posts of that kind; the posts of other kinds are only looked at.
constexpr const char* kKeepNewestPosts = R"(
local kept = 0
for _, id in ipairs(redis.call('ZREVRANGE', KEYS[1], 0, -1)) do
  if redis.call('HGET', ARGV[1] .. id, 'kind') == ARGV[2] then
    kept = kept + 1
    if kept > tonumber(ARGV[3]) then
      redis.call('DEL', ARGV[1] .. id, ARGV[1] .. id .. ':image')
      redis.call('ZREM', KEYS[1], id)
      redis.call('ZREM', KEYS[2], id)
    end
  end
end
return kept)";

const Args kMatchFields{"name", "social", "picture"};
const Args kSocialFields{"name", "email", "gender", "token"};
const Args kRequestFields{"from", "to", "message", "data", "title", "created"};
const Args kPostFields{"user", "kind", "message", "link", "name", "caption", "description", "image", "created"};

/// Writes large `bytes` to an upload key of their own, a piece at a time and after each piece a pause as long as it
/// took, so that other clients' commands come between the pieces and Redis is never held by one upload more than half
/// the time; returns the key, which expires unless it is placed.
std::string Upload(redis::Client& client, std::string_view bytes) {
  static const uint64_t process = std::random_device()() * uint64_t{0x100000000} + std::random_device()();
  static std::atomic<uint64_t> uploads = 0;
  const std::string key = fmt::format("{}{:016x}-{}", kUpload, process, ++uploads);
  // A Redis that has stalled long keeps an upload from waiting as long again after each piece.
  constexpr std::chrono::steady_clock::duration kMostPause = std::chrono::milliseconds(50);
  std::chrono::steady_clock::duration lastPiece{};
  for (size_t at = 0; at < bytes.size(); at += kUploadPieceBytes) {
    if (at > 0) std::this_thread::sleep_for(lastPiece);
    std::string piece(bytes.substr(at, kUploadPieceBytes));
    const auto begun = std::chrono::steady_clock::now();
    Checked(client.Command(at == 0 ? Args{"SET", key, std::move(piece), "EX", kUploadSeconds}
                                   : Args{"APPEND", key, std::move(piece)}));
    lastPiece = std::min(std::chrono::steady_clock::now() - begun, kMostPause);
  }
  return key;
}

Args Prepend(std::string head, const Args& tail) {
  Args joined{std::move(head)};
  joined.insert(joined.end(), tail.begin(), tail.end());
  return joined;
}

class RedisStore final : public Store {
 public:
  explicit RedisStore(redis::Client& client) : client(client) {}

  MatchAccount MatchAccountOf(const std::string& deviceId) override {
    const Reply found = Run(client, kAccountOf, {kMatchByDevice, kMatchNext},
                            {deviceId, kMatch, "name", "", "social", "", "picture", ""});
    return ReadMatchAccount(static_cast<int32_t>(Number(found.items[0])), found.items, 1);
  }

  void SaveMatchAccount(const MatchAccount& account) override {
    Run(client, kUpdate, {kMatch + std::to_string(account.id)},
        {"name", account.displayName, "social", account.socialId, "picture", account.picture});
  }

  std::optional<MatchAccount> FindMatchAccount(int32_t id) override {
    const Reply found = Checked(
        client.Command(Prepend("HMGET", Prepend(kMatch + std::to_string(id), Prepend("device", kMatchFields)))));
    if (found.items.empty() || found.items[0].IsNil()) return std::nullopt;
    return ReadMatchAccount(id, found.items, 0);
  }

  SocialAccount SocialAccountOf(const std::string& deviceId, const std::string& name,
                                const std::string& email) override {
    const Reply found = Run(client, kAccountOf, {kSocialByDevice, kSocialNext, kSocialByToken},
                            {deviceId, kSocial, "name", name, "email", email, "gender", "", "token", NewToken()});
    return ReadSocialAccount(Number(found.items[0]), found.items, 1);
  }

  std::optional<SocialAccount> FindSocialAccount(const std::string& id) override {
    const int64_t row = SocialRowOf(id);
    if (row == 0) return std::nullopt;
    return SocialAt(std::to_string(row));
  }

  std::optional<SocialAccount> SocialAccountByToken(const std::string& token) override {
    if (token.empty()) return std::nullopt;
    const Reply row = Checked(client.Command({"HGET", kSocialByToken, token}));
    if (row.IsNil()) return std::nullopt;
    return SocialAt(row.text);
  }

  std::optional<SocialAccount> FindSocialAccountByDevice(const std::string& deviceId) override {
    const Reply row = Checked(client.Command({"HGET", kSocialByDevice, deviceId}));
    if (row.IsNil()) return std::nullopt;
    return SocialAt(row.text);
  }

  std::vector<SocialAccount> SocialAccounts(size_t most) override {
    const int64_t count =
        std::min<int64_t>(Number(Checked(client.Command({"GET", kSocialNext}))), std::min<size_t>(most, INT64_MAX));
    std::vector<std::string> rows;
    for (int64_t row = 1; row <= count; ++row) rows.push_back(std::to_string(row));
    return ReadRecords(client, kSocial, rows, Prepend("device", kSocialFields),
                       [](const std::string& row, const std::vector<Reply>& fields) {
                         return ReadSocialAccount(std::stoll(row), fields, 0);
                       });
  }

  void SavePicture(const std::string& userId, const std::string& png) override {
    if (png.size() <= kPieceBytes) {
      Checked(client.Command({"SET", kPicture + userId, png}));
      return;
    }
    Run(client, kPlaceUpload, {Upload(client, png), kPicture + userId}, {});
  }

  std::optional<std::string> Picture(const std::string& userId) override {
    Reply found = Checked(client.Command({"GET", kPicture + userId}));
    if (found.IsNil()) return std::nullopt;
    return std::move(found.text);
  }

  AppRequest AddAppRequest(AppRequest request) override {
    const Reply id = Run(client, kAdd, {kRequestNext, kRequestsTo + request.toId},
                         {kRequest, "from", request.fromId, "to", request.toId, "message", request.message, "data",
                          request.data, "title", request.title, "created", std::to_string(request.createdTime)});
    request.id = std::to_string(Number(id));
    return request;
  }

  std::vector<AppRequest> AppRequestsTo(const std::string& userId) override {
    const std::vector<std::string> ids = Texts(Checked(client.Command({"ZRANGE", kRequestsTo + userId, "0", "-1"})));
    return ReadRecords(client, kRequest, ids, kRequestFields, [](const std::string& id, const std::vector<Reply>& f) {
      return AppRequest{id, f[0].text, f[1].text, f[2].text, f[3].text, f[4].text, Number(f[5])};
    });
  }

  bool DeleteAppRequest(const std::string& requestId, const std::string& addresseeId) override {
    return Number(Run(client, kDeleteRequest, {kRequest + requestId, kRequestsTo + addresseeId},
                      {requestId, addresseeId})) == 1;
  }

  void KeepNewestRequestsTo(const std::string& userId, size_t most) override {
    Run(client, kKeepNewest, {kRequestsTo + userId}, {kRequest, std::to_string(most)});
  }

  void KeepNewestPosts(const std::string& userId, const std::string& kind, size_t most) override {
    Run(client, kKeepNewestPosts, {kPostsOf + userId, kLinksOf + userId}, {kPost, kind, std::to_string(most)});
  }

  std::string AddPost(Post post) override {
    const bool isLink = post.kind == "link";
    Args keys{kPostNext, kPostsOf + post.userId};
    Args args{kPost};
    const bool largeImage = !isLink && post.image.size() > kPieceBytes;
    if (largeImage) {
      keys.push_back(Upload(client, post.image));
      post.image.clear();
    }
    if (isLink) {
      keys.push_back(kLinksOf + post.userId);
      args.push_back(std::to_string(post.createdTime));
    }
    for (std::string field : std::initializer_list<std::string>{
             "user", post.userId, "kind", post.kind, "message", post.message, "link", post.link, "name", post.name,
             "caption", post.caption, "description", post.description, "image", post.image, "created",
             std::to_string(post.createdTime)})
      args.push_back(std::move(field));
    return std::to_string(Number(Run(client, isLink ? kAddLink : largeImage ? kAddWithImage : kAdd, keys, args)));
  }

  std::vector<Post> PostsOf(const std::string& userId) override {
    const std::vector<std::string> ids = Texts(Checked(client.Command({"ZRANGE", kPostsOf + userId, "0", "-1"})));
    std::vector<Post> posts =
        ReadRecords(client, kPost, ids, kPostFields, [](const std::string& id, const std::vector<Reply>& f) {
          return Post{id,        f[0].text, f[1].text, f[2].text, f[3].text,
                      f[4].text, f[5].text, f[6].text, f[7].text, Number(f[8])};
        });
    // Large images are kept apart from their posts.
    std::vector<Args> images;
    for (const Post& post : posts) images.push_back({"GET", kPost + post.id + kImageOfPost});
    if (images.empty()) return posts;
    std::vector<Reply> found = client.Pipeline(images);
    for (size_t i = 0; i < posts.size() && i < found.size(); ++i)
      if (Reply image = Checked(std::move(found[i])); image.kind == Reply::Kind::Text) posts[i].image = image.text;
    return posts;
  }
  int32_t LinksSharedSince(const std::string& userId, int64_t since) override {
    return static_cast<int32_t>(
        Number(Run(client, kLinksSince, {kPostsOf + userId, kLinksOf + userId}, {kPost, std::to_string(since)})));
  }

 private:
  static MatchAccount ReadMatchAccount(int32_t id, const std::vector<Reply>& fields, size_t from) {
    return {id, fields.at(from).text, fields.at(from + 1).text, fields.at(from + 2).text, fields.at(from + 3).text};
  }
  static SocialAccount ReadSocialAccount(int64_t row, const std::vector<Reply>& fields, size_t from) {
    return {SocialIdOf(row),          fields.at(from).text,     fields.at(from + 1).text,
            fields.at(from + 2).text, fields.at(from + 3).text, fields.at(from + 4).text};
  }
  std::optional<SocialAccount> SocialAt(const std::string& row) {
    const Reply found =
        Checked(client.Command(Prepend("HMGET", Prepend(kSocial + row, Prepend("device", kSocialFields)))));
    if (found.items.empty() || found.items[0].IsNil()) return std::nullopt;
    return ReadSocialAccount(std::stoll(row), found.items, 0);
  }

  redis::Client& client;
};

}  // namespace

std::unique_ptr<Store> OpenRedisStore(redis::Client& client) { return std::make_unique<RedisStore>(client); }

}  // namespace taviq::server
