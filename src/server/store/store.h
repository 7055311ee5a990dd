#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The server's records that outlive a restart. Each write is on disk before its call returns, so that an answer sent
/// after it never promises what a crash could lose. Every call may come from any thread.
namespace taviq::server {

namespace redis {
class Client;
}

/// A device known to the match-making service.
struct MatchAccount {
  int32_t id = 0;  ///< Positive, and the same for a device at every registration.
  std::string deviceId;
  std::string displayName;
  std::string socialId;
  std::string picture;  ///< The picture text that the game sends, or empty.
};

/// A player of the social-network stand-in.
struct SocialAccount {
  std::string id;  ///< Decimal.
  std::string deviceId;
  std::string name;
  std::string email;
  std::string gender;
  std::string token;  ///< The access token; a secret.
};

struct AppRequest {
  std::string id;  ///< Decimal; given by the store.
  std::string fromId;
  std::string toId;
  std::string message;
  std::string data;
  std::string title;
  int64_t createdTime = 0;  ///< Unix seconds.
};

/// A photo, a shared link or another post to a player's feed.
struct Post {
  std::string id;  ///< Decimal; given by the store.
  std::string userId;
  std::string kind;  ///< "photo" or "link"
  std::string message;
  std::string link;
  std::string name;
  std::string caption;
  std::string description;
  std::string image;  ///< PNG bytes, for a photo.
  int64_t createdTime = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  /// The account of a device, made with the next id on its first call.
  virtual MatchAccount MatchAccountOf(const std::string& deviceId) = 0;
  virtual void SaveMatchAccount(const MatchAccount& account) = 0;
  virtual std::optional<MatchAccount> FindMatchAccount(int32_t id) = 0;

  /// The account of a device; the first call makes it with this name and e-mail and a fresh token.
  virtual SocialAccount SocialAccountOf(const std::string& deviceId, const std::string& name,
                                        const std::string& email) = 0;
  virtual std::optional<SocialAccount> FindSocialAccount(const std::string& id) = 0;
  virtual std::optional<SocialAccount> SocialAccountByToken(const std::string& token) = 0;
  virtual std::optional<SocialAccount> FindSocialAccountByDevice(const std::string& deviceId) = 0;
  /// The first `most` in the order they were made.
  virtual std::vector<SocialAccount> SocialAccounts(size_t most = SIZE_MAX) = 0;

  virtual void SavePicture(const std::string& userId, const std::string& png) = 0;
  virtual std::optional<std::string> Picture(const std::string& userId) = 0;

  /// Returns the request with its id.
  virtual AppRequest AddAppRequest(AppRequest request) = 0;
  /// Those addressed to the user, oldest first.
  virtual std::vector<AppRequest> AppRequestsTo(const std::string& userId) = 0;
  /// Only the addressee deletes a request; false when there is no such request addressed to that user.
  virtual bool DeleteAppRequest(const std::string& requestId, const std::string& addresseeId) = 0;
  /// Deletes all but the newest `most` requests addressed to the user.
  virtual void KeepNewestRequestsTo(const std::string& userId, size_t most) = 0;

  /// Returns the post's id.
  virtual std::string AddPost(Post post) = 0;
  virtual std::vector<Post> PostsOf(const std::string& userId) = 0;
  /// Deletes all but the user's newest `most` posts of that kind.
  virtual void KeepNewestPosts(const std::string& userId, const std::string& kind, size_t most) = 0;
  /// How many links the user has shared from that Unix time on, without reading the posts.
  virtual int32_t LinksSharedSince(const std::string& userId, int64_t since) = 0;
};

/// A store in the SQLite file at `path`, made when missing; with an empty path, one in memory that ends with it.
/// Throws when the file cannot be opened or is not a store.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path);

/// A store in the Redis server that `client` talks to, which must outlive it. Every write is acknowledged by Redis,
/// and so in its append-only file, before the call returns. Throws redis::Error while Redis cannot be reached.
std::unique_ptr<Store> OpenRedisStore(redis::Client& client);

}  // namespace taviq::server
