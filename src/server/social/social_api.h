#pragma once

#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace taviq::server {

class SocialNetwork;

/// The social-network stand-in's requests, below its graph base: "/login", "/me", "/me/friends", "/<id>/picture",
/// "/me/picture", "/me/photos", "/me/feed", "/apprequests", "/me/apprequests" and DELETE "/<request id>". All but the
/// login and the pictures need the query parameter "access_token" that the login gave; it is never logged.
class SocialApi {
 public:
  /// A photo post carries a screenshot.
  static constexpr size_t kMostBodyBytes = 8 * 1024 * 1024;

  SocialApi(SocialNetwork& rules, std::string appId, std::string appName);

  /// `path` is what follows the graph base.
  void Answer(const std::string& path, const httplib::Request& request, httplib::Response& response);
  /// Before the large body of a request for `path` is read, from its head alone: false, with the refusal that Answer
  /// would make in `response`, for a photo that would be refused whatever it holds. That is one whose query names no
  /// valid token (a large body names it there, as the game's do), whose account has posted one within
  /// SocialNetwork::kPhotoSeconds or has another on its way, or whose client address has spent its share of photo
  /// bytes (SocialNetwork::kPhotoBytesAtOnce, filled at kPhotoBytesAMinute), whichever accounts it posts from.
  bool Screen(const std::string& path, const httplib::Request& head, httplib::Response& response);

 private:
  SocialNetwork& rules;
  const std::string appId;
  const std::string appName;
};

}  // namespace taviq::server
