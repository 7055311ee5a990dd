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

 private:
  SocialNetwork& rules;
  const std::string appId;
  const std::string appName;
};

}  // namespace taviq::server
