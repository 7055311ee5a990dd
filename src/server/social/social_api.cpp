/*
 * Serves a small social network over HTTP: method and path segments pick a branch, which passes
 * the request's fields to the rules object and turns what comes back into JSON or a PNG. Signing
 * in and fetching a picture by user id come first and need no token; after them Answer resolves
 * the token once, and each later branch acts for that caller. Screen judges a photo post from its
 * head alone, before Answer needs the body. What no branch takes ends in 404.
 */
#include "server/social/social_api.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "server/presence/presence.h"
#include "server/social/social_network.h"
#include "server/valid_text.h"

namespace taviq::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kDefaultFriends = 50;

// With its default error handler dump would throw on invalid UTF-8 instead of giving a body.
void Reply(httplib::Response& response, const Json& body, int status = 200) {
  response.status = status;
  // A record written before its text was checked still goes out, its broken bytes replaced.
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

// The body repeats the HTTP status as "code", for clients that read only the JSON.
void Refuse(httplib::Response& response, int status, const std::string& message) {
  Reply(response, {{"error", {{"message", message}, {"code", status}}}}, status);
}

/// A form field or query parameter, or a text part of a multipart form, as valid UTF-8.
std::string Field(const httplib::Request& request, const char* name) {
  // A parameter wins over a multipart part of the same name. A missing field gives an empty
  // string, so callers cannot tell it from one sent empty.
  if (request.has_param(name)) return ValidUtf8(request.get_param_value(name));
  if (request.has_file(name)) return ValidUtf8(request.get_file_value(name).content);
  return "";
}

/// The bytes of an uploaded file, such as a picture, as they came.
const std::string& Bytes(const httplib::Request& request, const char* name) {
  // The result is a reference, so the empty case needs an object that outlives the call. Otherwise
  // it points into the request and lasts only as long as that does. Unlike Field, nothing here
  // goes through ValidUtf8, which is for text and not for picture bytes.
  static const std::string none;
  if (const auto file = request.files.find(name); file != request.files.end()) return file->second.content;
  if (const auto param = request.params.find(name); param != request.params.end()) return param->second;
  return none;
}

constexpr const char* kNoToken = "a valid access token is needed";
constexpr const char* kNoPhoto =
    "the image must be a PNG, with a message of at most 2048 bytes, and 10 s after the last photo";

std::string CreatedTime(std::time_t time) {
  std::tm utc{};
  // gmtime_r fills a buffer of the caller's own, so that concurrent requests do not share one. The
  // result is UTC, which makes the fixed +0000 true: time 0 gives 1970-01-01T00:00:00+0000.
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+0000", &utc);
  return text;
}

}  // namespace

SocialApi::SocialApi(SocialNetwork& rules, std::string appId, std::string appName)
    : rules(rules), appId(std::move(appId)), appName(std::move(appName)) {}

// The order of the branches matters: those above the token check are open to anybody, and those
// below may use the caller without checking again.
void SocialApi::Answer(const std::string& path, const httplib::Request& request, httplib::Response& response) {
  const std::vector<std::string> parts = SplitNonEmpty(path, '/');
  // HEAD takes the same branches as GET.
  const bool get = request.method == "GET" || request.method == "HEAD";
  const bool post = request.method == "POST";

  if (post && parts == std::vector<std::string>{"login"}) {
    const std::string deviceId = Field(request, "deviceId");
    if (deviceId.empty()) return Refuse(response, kBadRequest, "deviceId is missing");
    const SocialAccount account = rules.SignIn(deviceId, Field(request, "name"));
    return Reply(
        response,
        {{"id", account.id}, {"name", account.name}, {"email", account.email}, {"access_token", account.token}});
  }
  // "me" is left out here because it names the caller, who is known only after the token check;
  // its picture has a branch below.
  if (get && parts.size() == 2 && parts[1] == "picture" && parts[0] != "me") {
    const std::optional<std::string> picture = rules.PictureOf(parts[0]);
    if (!picture) return Refuse(response, kNotFound, "no such user");
    return response.set_content(*picture, "image/png");
  }

  const std::optional<SocialAccount> caller = rules.ByToken(Field(request, "access_token"));
  if (!caller) return Refuse(response, kUnauthorized, kNoToken);

  if (get && parts == std::vector<std::string>{"me"}) {
    const std::vector<std::string> asked = SplitNonEmpty(Field(request, "fields"), ',');
    const Json all = {{"id", caller->id}, {"name", caller->name}, {"email", caller->email}, {"gender", caller->gender}};
    // The answer follows the order of the full record, not that of the request. Names it does not
    // know are ignored, and the id is always there: fields=name,foo gives id and name.
    Json answer = Json::object();
    for (const auto& [key, value] : all.items())
      if (asked.empty() || std::ranges::find(asked, key) != asked.end() || key == "id") answer[key] = value;
    return Reply(response, answer);
  }
  if (get && parts == std::vector<std::string>{"me", "friends"}) {
    // A limit that is missing or does not parse becomes 50. Clamping comes before the cast to
    // size_t, so that -1 gives 0 and not a huge count.
    const int limit = std::clamp(ParseInt(Field(request, "limit")).value_or(kDefaultFriends), 0,
                                 static_cast<int>(SocialNetwork::kMostFriends));
    Json data = Json::array();
    for (const SocialAccount& other : rules.FriendsOf(*caller, static_cast<size_t>(limit)))
      data.push_back({{"id", other.id}, {"name", other.name}});
    return Reply(response, {{"data", data}});
  }
  // The method is not part of this condition, so anything but a GET, a HEAD or an accepted POST is
  // answered with 400 here and not with the 404 at the end.
  if (parts == std::vector<std::string>{"me", "picture"}) {
    if (get) return response.set_content(*rules.PictureOf(caller->id), "image/png");
    if (post && rules.SetPicture(*caller, Bytes(request, "image"))) return Reply(response, {{"success", true}});
    return Refuse(response, kBadRequest, "the picture must be a PNG");
  }
  if (post && parts == std::vector<std::string>{"me", "photos"}) {
    const std::optional<std::string> id = rules.PostPhoto(*caller, Bytes(request, "image"), Field(request, "message"));
    if (!id) return Refuse(response, kBadRequest, kNoPhoto);
    // The post's id joins the caller's id and the photo's: caller 12 with photo 7 gives "12_7".
    // Shared feed posts are named the same way.
    return Reply(response, {{"id", *id}, {"post_id", caller->id + "_" + *id}});
  }
  if (post && parts == std::vector<std::string>{"me", "feed"}) {
    const std::optional<std::string> id = rules.Share(*caller, Field(request, "link"), Field(request, "name"),
                                                      Field(request, "caption"), Field(request, "description"));
    if (!id) return Refuse(response, kBadRequest, "a text of the post is too long");
    return Reply(response, {{"id", caller->id + "_" + *id}});
  }
  if (post && parts == std::vector<std::string>{"apprequests"}) {
    const std::optional<std::vector<AppRequest>> sent =
        rules.SendRequests(*caller, SplitNonEmpty(Field(request, "to"), ','), Field(request, "message"),
                           Field(request, "data"), Field(request, "title"));
    if (!sent) return Refuse(response, kBadRequest, "the request is too long for so many addressees");
    Json to = Json::array();
    // The addressees are read from the requests that were made, not from the list that was asked
    // for, so the client sees whom it reached.
    for (const AppRequest& one : *sent) to.push_back(one.toId);
    // Of several requests only the first one's id is returned; with none made it is an empty
    // string beside an empty list.
    return Reply(response, {{"request", sent->empty() ? "" : sent->front().id}, {"to", to}});
  }
  if (get && parts == std::vector<std::string>{"me", "apprequests"}) {
    Json data = Json::array();
    for (const AppRequest& one : rules.RequestsTo(*caller)) {
      // The sender is looked up anew for each request. When no account is found, the request is
      // still listed with the sender's id and an empty name.
      const std::optional<SocialAccount> from = rules.Find(one.fromId);
      data.push_back({{"id", one.id},
                      {"application", {{"id", appId}, {"name", appName}}},
                      {"from", {{"id", one.fromId}, {"name", from ? from->name : ""}}},
                      {"to", {{"id", caller->id}, {"name", caller->name}}},
                      {"message", one.message},
                      {"data", one.data},
                      {"created_time", CreatedTime(one.createdTime)}});
    }
    return Reply(response, {{"data", data}});
  }
  // The single path segment is taken as the request's id, and the caller goes along with it, so
  // that the rules can tell whose request it is.
  if (request.method == "DELETE" && parts.size() == 1) {
    if (!rules.DeleteRequest(*caller, parts[0])) return Refuse(response, kNotFound, "no such request of yours");
    return Reply(response, {{"success", true}});
  }
  Refuse(response, kNotFound, "no such request");
}

// True lets the request go on; false means that the refusal is already written to the response.
// Anything but a POST to me/photos passes untouched.
bool SocialApi::Screen(const std::string& path, const httplib::Request& head, httplib::Response& response) {
  if (head.method != "POST" || SplitNonEmpty(path, '/') != std::vector<std::string>{"me", "photos"}) return true;
  // Only the head's parameters are searched, so a photo post must carry its token there and not in
  // a form part of the body.
  const auto token = head.params.find("access_token");
  // A body in chunks may come to the limit.
  size_t bytes = kMostBodyBytes;
  if (head.has_header("Content-Length")) {
    const std::string length = head.get_header_value("Content-Length");
    // When the length is no number or overflows, from_chars leaves the variable alone, and the
    // limit set above stands.
    std::from_chars(length.data(), length.data() + length.size(), bytes);
  }
  // Three outcomes: no value for a missing or unknown token, false for a photo that is not to be
  // taken now, true to go on. A declared length above the limit counts as the limit.
  const std::optional<bool> expected =
      token == head.params.end() ? std::nullopt
                                 : rules.ExpectPhoto(ValidUtf8(token->second), NormalAddress(head.remote_addr),
                                                     std::min(bytes, kMostBodyBytes));
  // The comma runs Refuse first and then returns false. This tests whether there is a value at
  // all; the next line tests the value itself.
  if (!expected) return Refuse(response, kUnauthorized, kNoToken), false;
  if (!*expected) return Refuse(response, kBadRequest, kNoPhoto), false;
  return true;
}

}  // namespace taviq::server
