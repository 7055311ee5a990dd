#include "server/social/social_network.h"

#include <algorithm>
#include <cctype>

#include "engine/render/bitmap.h"
#include "server/social/avatar.h"
#include "server/valid_text.h"

namespace taviq::server {
namespace {

constexpr const char* kMailDomain = "@players.taviq.invalid";

/// A photo let come may take the web side's whole deadline for a request to arrive.
constexpr std::time_t kExpectedSeconds = 60;
/// Paces that have run out are forgotten once there are so many.
constexpr size_t kManyPaces = 4096;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

bool IsPicture(const std::string& bytes) {
  return bytes.starts_with(kPngSignature) && Bitmap::Decode(bytes).has_value();
}

}  // namespace

std::string TidyName(const std::string& name) {
  std::string tidy = TidyText(name, SocialNetwork::kMostNameBytes);
  return tidy.empty() ? SocialNetwork::kDefaultName : tidy;
}

std::string InventEmail(const std::string& name) {
  std::string local;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      local += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!local.empty() && local.back() != '.')
      local += '.';
  }
  while (!local.empty() && local.back() == '.') local.pop_back();
  return (local.empty() ? "player" : local) + kMailDomain;
}

SocialNetwork::SocialNetwork(Store& store, Clock clock) : store(store), clock(std::move(clock)) {}

SocialAccount SocialNetwork::SignIn(const std::string& deviceId, const std::string& name) {
  const std::string tidy = TidyName(name);
  return store.SocialAccountOf(deviceId, tidy, InventEmail(tidy));
}

std::optional<SocialAccount> SocialNetwork::ByToken(const std::string& token) {
  return store.SocialAccountByToken(token);
}

std::optional<SocialAccount> SocialNetwork::Find(const std::string& id) { return store.FindSocialAccount(id); }

std::vector<SocialAccount> SocialNetwork::FriendsOf(const SocialAccount& account, size_t limit) {
  // Everybody is a friend: the first who joined, reading no more of them than are asked for.
  std::vector<SocialAccount> friends = store.SocialAccounts(limit == SIZE_MAX ? limit : limit + 1);
  std::erase_if(friends, [&](const SocialAccount& other) { return other.id == account.id; });
  if (friends.size() > limit) friends.resize(limit);
  return friends;
}

std::optional<std::string> SocialNetwork::PictureOf(const std::string& id) {
  if (std::optional<std::string> posted = store.Picture(id)) return posted;
  if (!store.FindSocialAccount(id)) return std::nullopt;
  return DefaultAvatarPng(id);
}

bool SocialNetwork::SetPicture(const SocialAccount& account, const std::string& png) {
  if (!IsPicture(png)) return false;
  store.SavePicture(account.id, png);
  return true;
}

std::optional<std::vector<AppRequest>> SocialNetwork::SendRequests(const SocialAccount& from,
                                                                   const std::vector<std::string>& to,
                                                                   const std::string& message, const std::string& data,
                                                                   const std::string& title) {
  if (message.size() > kMostMessageBytes || data.size() > kMostDataBytes || title.size() > kMostTitleBytes)
    return std::nullopt;
  std::vector<std::string> addressees;
  for (const SocialAccount& other : FriendsOf(from, kMostFriends))
    if (to.empty() || std::ranges::find(to, other.id) != to.end()) addressees.push_back(other.id);
  // Each addressee keeps a copy: one request to everybody must not make the records grow by thousands of its size.
  if (addressees.size() > kMostAddressees ||
      addressees.size() * (message.size() + data.size() + title.size()) > kMostRequestBytes)
    return std::nullopt;
  std::vector<AppRequest> sent;
  for (const std::string& addressee : addressees) {
    // What reaches another player is text he can show.
    sent.push_back(store.AddAppRequest({.fromId = from.id,
                                        .toId = addressee,
                                        .message = TidyText(message, kMostMessageBytes),
                                        .data = ShowableText(data),
                                        .title = TidyText(title, kMostTitleBytes),
                                        .createdTime = clock()}));
    // Nobody's inbox grows without end however many write to him: the oldest go first.
    store.KeepNewestRequestsTo(addressee, kMostRequestsKept);
  }
  return sent;
}

std::vector<AppRequest> SocialNetwork::RequestsTo(const SocialAccount& account) {
  return store.AppRequestsTo(account.id);
}

bool SocialNetwork::DeleteRequest(const SocialAccount& caller, const std::string& requestId) {
  return store.DeleteAppRequest(requestId, caller.id);
}

std::optional<std::string> SocialNetwork::PostPhoto(const SocialAccount& account, const std::string& png,
                                                    const std::string& message) {
  if (message.size() > kMostPostTextBytes) return std::nullopt;
  {
    // Before the picture is read: a flood of big photos costs no more than its bytes.
    const std::lock_guard lock(photosMutex);
    const std::time_t now = clock();
    ForgetOldPaces(now);
    const auto [last, first] = photoPaces.try_emplace(account.id, PhotoPace{.at = now});
    if (!first && !last->second.expected && now - last->second.at < kPhotoSeconds) return std::nullopt;
    last->second = {.at = now};
  }
  if (!IsPicture(png)) return std::nullopt;
  std::string id =
      store.AddPost({.userId = account.id, .kind = "photo", .message = message, .image = png, .createdTime = clock()});
  store.KeepNewestPosts(account.id, "photo", kMostPhotosKept);
  return id;
}

std::optional<bool> SocialNetwork::ExpectPhoto(const std::string& token, const std::string& address, size_t bytes) {
  const double taken = static_cast<double>(std::min(bytes, kPhotoBytesAtOnce));
  {
    // A client that sends photo after photo is refused from memory: the store is asked once a pace, and an address
    // past its share of bytes is refused however many accounts it posts from. The bytes are taken at once, so that
    // photos of one address that come together cannot all count on the same share; a refusal gives them back.
    const std::lock_guard lock(photosMutex);
    const std::time_t now = clock();
    ForgetOldPaces(now);
    const auto paced = pacedTokens.find(token);
    if (paced != pacedTokens.end() && now - paced->second < kPhotoSeconds) return false;
    PhotoShare& share = ShareOf(address, now);
    if (share.bytes < taken) return false;
    share.bytes -= taken;
  }
  const auto giveBack = [&] {
    PhotoShare& share = ShareOf(address, clock());
    share.bytes = std::min(share.bytes + taken, static_cast<double>(kPhotoBytesAtOnce));
  };
  const std::optional<SocialAccount> account = store.SocialAccountByToken(token);
  const std::lock_guard lock(photosMutex);
  if (!account) return giveBack(), std::nullopt;
  const std::time_t now = clock();
  const auto [pace, first] = photoPaces.try_emplace(account->id, PhotoPace{.at = now});
  if (!first && now - pace->second.at < kPhotoSeconds) {
    pacedTokens[token] = pace->second.at;
    return giveBack(), false;
  }
  pace->second = {.at = now, .expected = true};
  pacedTokens[token] = now;
  return true;
}

SocialNetwork::PhotoShare& SocialNetwork::ShareOf(const std::string& address, std::time_t now) {
  PhotoShare& share = photoShares.try_emplace(address, PhotoShare{.at = now}).first->second;
  if (now > share.at) {
    share.bytes = std::min(static_cast<double>(kPhotoBytesAtOnce),
                           share.bytes + static_cast<double>(now - share.at) * kPhotoBytesAMinute / 60);
    share.at = now;
  }
  return share;
}

void SocialNetwork::ForgetOldPaces(std::time_t now) {
  if (photoPaces.size() > kManyPaces)
    std::erase_if(photoPaces, [now](const auto& pace) {
      return now - pace.second.at >= (pace.second.expected ? kExpectedSeconds : kPhotoSeconds);
    });
  if (pacedTokens.size() > kManyPaces)
    std::erase_if(pacedTokens, [now](const auto& paced) { return now - paced.second >= kPhotoSeconds; });
  // A share that would be full again is as good as none.
  if (photoShares.size() > kManyPaces)
    std::erase_if(photoShares, [now](const auto& share) {
      return share.second.bytes + static_cast<double>(now - share.second.at) * kPhotoBytesAMinute / 60 >=
             static_cast<double>(kPhotoBytesAtOnce);
    });
}

std::optional<std::string> SocialNetwork::Share(const SocialAccount& account, const std::string& link,
                                                const std::string& name, const std::string& caption,
                                                const std::string& description) {
  for (const std::string* text : {&link, &name, &caption, &description})
    if (text->size() > kMostPostTextBytes) return std::nullopt;
  std::string id = store.AddPost({.userId = account.id,
                                  .kind = "link",
                                  .link = link,
                                  .name = name,
                                  .caption = caption,
                                  .description = description,
                                  .createdTime = clock()});
  store.KeepNewestPosts(account.id, "link", kMostLinksKept);
  return id;
}

}  // namespace taviq::server
