#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace taviq::http {
namespace {

using WallClock = std::chrono::steady_clock;

/// On a simulated clock, how long a transfer may hold the game up before simulated time moves on without it.
constexpr auto kSimulatedPatience = std::chrono::seconds(3);
constexpr long kProbeMilliseconds = 400;
constexpr float kProbeEverySeconds = 10;
constexpr long kMostRedirects = 5;
/// Connections kept open between requests, one for each server asked of late: the match maker, the social network,
/// the downloads.
constexpr long kKeptConnections = 8;
/// A kept connection idle for longer is not used again, for the server would soon close it: ours does after 60 s.
constexpr long kMostIdleSeconds = 50;

struct Client {
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // The multi handle keeps the connections of finished transfers for the next request to the same server, so that
    // a poll every 2 s is one connection and not one a poll.
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kKeptConnections);
  }

  CURLM* multi;
  std::vector<Transfer*> active;
  std::map<std::string, std::string> origins;
  std::optional<float> probedAt;
  bool online = false;
};

// Never destroyed: a request with static storage may outlive it.
Client& TheClient() {
  static Client& client = *new Client;
  return client;
}

/// Empty for a link whose origin is mapped to nothing.
std::string Route(std::string_view url) {
  for (const auto& [origin, address] : TheClient().origins)
    if (url.starts_with(origin) && (url.size() == origin.size() || url[origin.size()] == '/'))
      return address.empty() ? "" : address + std::string(url.substr(origin.size()));
  return std::string(url);
}

CURL* NewHandle(const std::string& url) {
  TheClient();
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, Replace(url, " ", "%20").c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
  return easy;
}

bool Accepts(const std::string& address) {
  CURL* easy = NewHandle(address);
  curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kProbeMilliseconds);
  const bool connected = curl_easy_perform(easy) == CURLE_OK;
  curl_easy_cleanup(easy);
  return connected;
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace

struct Transfer {
  Transfer(std::string_view url, Limits limits) : limits(limits) {
    TheClient().active.push_back(this);
    const std::string routed = Route(url);
    if (!IsWebUrl(routed)) {
      refusal = IsWebUrl(url) ? "There is no connection" : "Only http and https links are followed";
      return;
    }
    easy = NewHandle(routed);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kMostIdleSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(TheClient().multi, easy);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() { Finish({}); }

  void Upload(std::string_view content, std::string_view contentType) {
    if (!easy) return;
    headers = curl_slist_append(nullptr, ("Content-Type: " + std::string(contentType)).c_str());
    // Without this a larger body first waits for the server's leave to send it, which not every server gives.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its size was given above.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, content.data());
  }

  static size_t Receive(const char* bytes, size_t /*one*/, size_t count, Transfer* transfer) {
    if (transfer->body.size() + count > transfer->limits.maxBytes) return 0;
    transfer->body.append(bytes, count);
    return count;
  }

  void Complete(CURLcode result) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    answered = result == CURLE_OK;
    if (result != CURLE_OK)
      return Finish(result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result));
    Finish(status / 100 == 2 ? "" : "The server answered " + std::to_string(status));
  }

  void Finish(std::string failure) {
    if (std::exchange(done, true)) return;
    error = std::move(failure);
    std::erase(TheClient().active, this);
    if (easy) curl_multi_remove_handle(TheClient().multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(headers);
  }

  Limits limits;
  float startedAt = time::RealNow();
  WallClock::time_point wallStart = WallClock::now();
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string refusal;
  std::string body;
  std::string error;
  int status = 0;
  bool answered = false;
  bool done = false;
};

namespace {

void Perform(Client& client) {
  int count = 0;
  curl_multi_perform(client.multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(client.multi, &count))
    if (const auto found = std::ranges::find(client.active, message->easy_handle, &Transfer::easy);
        found != client.active.end())
      (*found)->Complete(message->data.result);
}

}  // namespace

bool Request::IsDone() const { return transfer->done; }
Wait Request::Finished() const {
  return Until([held = transfer] { return held->done; });
}
bool Request::Ok() const { return transfer->done && transfer->error.empty(); }
bool Request::Arrived() const { return transfer->done && transfer->answered; }
const std::string& Request::Error() const { return transfer->error; }
int Request::Status() const { return transfer->status; }
const std::string& Request::Body() const { return transfer->body; }

float Request::Progress() const {
  curl_off_t total = 0;
  if (transfer->easy) curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  if (total <= 0) return transfer->done ? 1 : 0;
  return std::min(static_cast<float>(transfer->body.size()) / static_cast<float>(total), 1.0f);
}

Request Get(std::string_view url, Limits limits) { return Request(std::make_shared<Transfer>(url, limits)); }

Request Post(std::string_view url, const std::string& body, std::string_view contentType, Limits limits) {
  auto transfer = std::make_shared<Transfer>(url, limits);
  transfer->Upload(body, contentType);
  return Request(std::move(transfer));
}

Request Delete(std::string_view url, Limits limits) {
  auto transfer = std::make_shared<Transfer>(url, limits);
  if (transfer->easy) curl_easy_setopt(transfer->easy, CURLOPT_CUSTOMREQUEST, "DELETE");
  return Request(std::move(transfer));
}

std::string EscapePart(std::string_view text) { return Escape(std::string(text)); }

Request PostForm(std::string_view url, const Fields& fields, Limits limits) {
  std::vector<std::string> pairs;
  // A slash needs no escape in a form, and keeping it whole keeps a Base64 picture well under the 8 KiB that some
  // servers take.
  for (const auto& [name, value] : fields) pairs.push_back(Escape(name) + "=" + Replace(Escape(value), "%2F", "/"));
  return Post(url, Join(pairs, "&"), "application/x-www-form-urlencoded", limits);
}

bool IsWebUrl(std::string_view url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void MapOrigin(std::string origin, std::string address) {
  while (address.ends_with('/')) address.pop_back();
  TheClient().origins[std::move(origin)] = std::move(address);
  TheClient().probedAt.reset();
}

bool IsOnline() {
  Client& client = TheClient();
  if (!client.probedAt || std::abs(time::RealNow() - *client.probedAt) > kProbeEverySeconds) {
    client.probedAt = time::RealNow();
    client.online = std::ranges::any_of(
        client.origins, [](const auto& mapping) { return !mapping.second.empty() && Accepts(mapping.second); });
  }
  return client.online;
}

void Poll(bool simulatedClock) {
  Client& client = TheClient();
  if (client.active.empty()) return;
  for (Transfer* transfer : std::vector(client.active)) {
    if (!transfer->refusal.empty()) transfer->Finish(transfer->refusal);
    if (time::RealNow() - transfer->startedAt > transfer->limits.timeoutSeconds)
      transfer->Finish("The request timed out");
  }
  Perform(client);
  const auto isYoung = [](const Transfer* transfer) {
    return WallClock::now() - transfer->wallStart < kSimulatedPatience;
  };
  while (simulatedClock && std::ranges::any_of(client.active, isYoung)) {
    curl_multi_poll(client.multi, nullptr, 0, 20, nullptr);
    Perform(client);
  }
}

}  // namespace taviq::http
