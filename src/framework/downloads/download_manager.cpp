/*
 * Fetches the content configuration, stores it if it is usable, and starts a download for each
 * bundle that the edition needs. The bundles are always read from the stored copy, so a failed or
 * unusable answer falls back on the last good one. When a bundle arrives, its callback records the
 * stored value under a preference key and sets a flag on the GameManager.
 */
#include "framework/downloads/download_manager.h"

#include "data/save_manager.h"
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "framework/downloads/content_links.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"

namespace taviq {
namespace {

constexpr const char* kConfigDataPrefKey = "ContentConfiguration";

// Ties one bundle together: configKey finds its entry in the configuration, callbackKey names its
// progress callback, and prefKey is where its link and version are saved for a later lookup.
struct Content {
  std::string configKey;
  std::string callbackKey;
  std::string prefKey;
  // Returns a reference to the flag, so one callback can both test and set it, whichever bundle it
  // serves.
  bool& (*isDownloaded)(GameManager&);
};

std::vector<Content> ContentOf(GameType edition) {
  const Content comics{"storycomics", "C@D@Key", Prefs::kStoryComicsBundle,
                       [](GameManager& game) -> bool& { return game.isStoryComicsDownloaded; }};
  const Content hindi{"commentaryhindi", "commentaryhindi",
                      Prefs::kCommentaryBundleBase + std::to_string(ToInt(Language::Hindi)),
                      [](GameManager& game) -> bool& { return game.isCommentaryDownloaded[ToInt(Language::Hindi)]; }};
  const Content dominator{"dominatormodeplayerimage", "dominatormodeplayerimage",
                          Prefs::kDominatorModeplayerIconsBundle,
                          [](GameManager& game) -> bool& { return game.isDominatorDownloaded; }};
  if (edition == GameType::Taviq) return {comics, hindi, dominator};
  // Nothing shows the challenge-mode players' pictures, so Pendro fetches no bundle of them.
  if (edition == GameType::Pendro) return {hindi, dominator};
  // Any other edition downloads no bundles, though its configuration is still fetched and stored.
  return {};
}

void Download(const Content& content, const Json& entry) {
  const std::string link = entry["link"].String();
  // An entry without a web link costs only its own bundle; the loop in InitDownloadBundles goes on
  // to the next.
  if (!http::IsWebUrl(link)) {
    log::Warn("The content configuration has no web link for {}", content.configKey);
    return;
  }
  // Captures content by copy, since the list it comes from is gone once InitDownloadBundles
  // returns, while the download may still be running.
  const auto onProgress = [content](const std::string&, const std::string& storedValue, float progress) {
    bool& isDownloaded = content.isDownloaded(*GameManager::Instance());
    // Filters out running and failed reports alike: 0.4 and kFailed, which is -1, are both below
    // 1. Once the flag is set, the saved value is left as it is.
    if (progress < 1 || isDownloaded) return;
    SaveManager::SetString(content.prefKey, storedValue);
    isDownloaded = true;
  };
  GameManager::Instance()->DownloadAssetBundle(link, entry["version"].Int(), content.callbackKey, onProgress);
}

bool IsConfiguration(std::string_view text) {
  // Checked before parsing, so an oversized text is never parsed.
  if (text.size() > download_limits::kConfigurationBytes) return false;
  const Json document = Json::Parse(text);
  // An empty object is refused too, so it cannot replace a stored configuration that has entries.
  return document.IsObject() && document.Size() > 0;
}

}  // namespace

Routine DownloadManager::FetchConfiguration() {
  const http::Request request = http::Get(ContentLink(isTestJson ? "taviq/Testing/config.json" : "taviq/config.json"),
                                          {.maxBytes = download_limits::kConfigurationBytes});
  co_await request.Finished();
  if (request.Ok() && IsConfiguration(request.Body())) {
    SaveManager::SetString(kConfigDataPrefKey, request.Body());
  } else {
    log::Warn("CONFIG FILE FAILED TO DOWNLOAD. Error: {}", request.Ok() ? "unreadable" : request.Error());
  }
  // Nothing is stored when no fetch has yet succeeded, such as on a first launch without a
  // network.
  if (!SaveManager::HasKey(kConfigDataPrefKey)) co_return;
  const std::string stored = SaveManager::GetString(kConfigDataPrefKey);
  // One stored before there was a limit would be read at every launch.
  if (IsConfiguration(stored)) {
    InitDownloadBundles(stored);
  } else {
    log::Warn("The stored content configuration is unusable, and is forgotten");
    // With the key gone, the next launch depends on a new fetch instead of meeting the same bad
    // text again.
    SaveManager::DeleteKey(kConfigDataPrefKey);
  }
}

void DownloadManager::InitDownloadBundles(std::string_view configFileData) {
  const Json configuration = Json::Parse(configFileData);
  for (const Content& content : ContentOf(Edition())) {
    Download(content, configuration[content.configKey]);
  }
}

}  // namespace taviq
