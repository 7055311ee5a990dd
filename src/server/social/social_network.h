#pragma once

#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/store/store.h"

namespace taviq::server {

/// The rules of the social-network stand-in over the store. A device signs in with no password and keeps its account;
/// every account on the server is a friend of every other. Safe on any thread.
class SocialNetwork {
 public:
  using Clock = std::function<std::time_t()>;

  static constexpr const char* kDefaultName = "Player";
  static constexpr size_t kMostNameBytes = 40;
  static constexpr size_t kMostFriends = 5000;
  // An app request's texts: the game's challenge is a line of message, some 80 bytes of data and a short title.
  static constexpr size_t kMostMessageBytes = 1024;
  static constexpr size_t kMostDataBytes = 4096;
  static constexpr size_t kMostTitleBytes = 256;
  /// What one app request may store, a copy for each addressee: thousands of the game's, far fewer long ones.
  static constexpr size_t kMostRequestBytes = 2 * 1024 * 1024;
  /// Addressees of one app request: the game names one friend, or those its player ticks among the first 50.
  static constexpr size_t kMostAddressees = 50;
  // What an account keeps: the newest requests addressed to it, photos and shared links; older ones go.
  static constexpr size_t kMostRequestsKept = 100;
  static constexpr size_t kMostPhotosKept = 4;
  /// More than the week's share bonuses could ask for, at a round of tasks an hour.
  static constexpr size_t kMostLinksKept = 500;
  /// Each text of a post: a shared link, its name, caption and description, a photo's message.
  static constexpr size_t kMostPostTextBytes = 2048;
  /// An account posts a photo at most this often: the game posts one when its player shares a moment of a match.
  static constexpr std::time_t kPhotoSeconds = 10;
  /// What one client address may send of photos at once, and what comes back to it each minute: the largest photo at
  /// once and a few a minute from an address that many players share, whatever number of accounts it posts from.
  static constexpr size_t kPhotoBytesAtOnce = 8 * 1024 * 1024;
  static constexpr size_t kPhotoBytesAMinute = 8 * 1024 * 1024;

  SocialNetwork(Store& store, Clock clock);

  /// The device's account, made on its first sign-in with this name (or a default); later names change nothing.
  SocialAccount SignIn(const std::string& deviceId, const std::string& name);
  std::optional<SocialAccount> ByToken(const std::string& token);
  std::optional<SocialAccount> Find(const std::string& id);
  /// Everybody else, in the order they joined, at most `limit`.
  std::vector<SocialAccount> FriendsOf(const SocialAccount& account, size_t limit);

  /// The picture that the player posted, or a generated one; none for an unknown id.
  std::optional<std::string> PictureOf(const std::string& id);
  /// False for bytes that are not a PNG picture.
  bool SetPicture(const SocialAccount& account, const std::string& png);

  /// One request for each friend among `to`, or for every friend when `to` is empty; those that are no friend are left
  /// out. Returns the requests made; nothing, and none made, when a text is longer than its limit, there are more
  /// than `kMostAddressees`, or the copies for all of them would hold more than `kMostRequestBytes`.
  std::optional<std::vector<AppRequest>> SendRequests(const SocialAccount& from, const std::vector<std::string>& to,
                                                      const std::string& message, const std::string& data,
                                                      const std::string& title);
  std::vector<AppRequest> RequestsTo(const SocialAccount& account);
  /// Only the addressee deletes a request.
  bool DeleteRequest(const SocialAccount& caller, const std::string& requestId);

  /// Nothing for bytes that are not a PNG picture, a message past its limit, or a photo within kPhotoSeconds of the
  /// account's last one (kept by this process), unless ExpectPhoto let this one come; otherwise the post's id.
  std::optional<std::string> PostPhoto(const SocialAccount& account, const std::string& png,
                                       const std::string& message);
  /// Before a photo's bytes are read, by the token that it comes with, the client's address and the size of its body:
  /// false when the token was just refused, the address has less than `bytes` left of its share of photo bytes
  /// (looked at before the store), or the account is within kPhotoSeconds of its last photo or of one let come;
  /// nothing when the token names no account; else true, the bytes are taken from the address's share, and the next
  /// PostPhoto of the account is let come, its pace counted from then.
  std::optional<bool> ExpectPhoto(const std::string& token, const std::string& address, size_t bytes);
  /// Nothing when a text is past its limit.
  std::optional<std::string> Share(const SocialAccount& account, const std::string& link, const std::string& name,
                                   const std::string& caption, const std::string& description);

  std::time_t Now() const { return clock(); }

 private:
  Store& store;
  Clock clock;
  struct PhotoPace {
    std::time_t at = 0;     ///< Of the last photo, or of the last let come.
    bool expected = false;  ///< One was let come, and has not been posted.
  };
  /// Under photosMutex: forgets the paces that have run out, once there are many.
  void ForgetOldPaces(std::time_t now);

  std::mutex photosMutex;
  std::unordered_map<std::string, PhotoPace> photoPaces;     ///< By account, of those within kPhotoSeconds.
  std::unordered_map<std::string, std::time_t> pacedTokens;  ///< When each token's account was last paced.
  struct PhotoShare {
    double bytes = kPhotoBytesAtOnce;  ///< Left as of `at`.
    std::time_t at = 0;
  };
  /// Under photosMutex: the address's share as of `now`, filled for the time since it was last looked at.
  PhotoShare& ShareOf(const std::string& address, std::time_t now);
  std::unordered_map<std::string, PhotoShare> photoShares;  ///< By client address, of those not full.
};

/// A display name as the stand-in keeps it: trimmed, at most `kMostNameBytes` of whole UTF-8 characters, the default
/// when nothing is left.
std::string TidyName(const std::string& name);
/// An invented address made of the name's letters and digits.
std::string InventEmail(const std::string& name);

}  // namespace taviq::server
