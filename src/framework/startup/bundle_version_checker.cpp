/*
 * Downloads the version document and spreads its contents: ad priorities go to the ad manager,
 * pop-ups and button lists to BundleVersionInfo, version numbers to the data files. OnCreate
 * starts Fetch, which hands the text to Read. Read calls ReadUpdate and ReadComingSoon only when
 * their switches are on, and then CheckFiles. Pictures and files load in routines of their own and
 * may still be under way when Read returns. Fetch sets isFilesVersionCheckDone when the document
 * fails; otherwise OnFrame does so once the data files have completed their checks.
 */
#include "framework/startup/bundle_version_checker.h"

#include <algorithm>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "framework/downloads/content_links.h"
#include "framework/downloads/download_limits.h"
#include "framework/downloads/download_manager.h"
#include "framework/downloads/patient_wait.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

// Holds for each request by itself, so the document and each picture get ten seconds apiece.
constexpr float kPatienceSeconds = 10;
constexpr const char* kPlatform = "android";  // which desktop builds share

/// A number that may be absent; anything else in its place is reported.
int NumberOr(const Json& owner, const char* key, int fallback) {
  if (owner.Has(key) && !ParseFloat(owner[key].String())) {
    log::Warn("BundleVersionChecker : '{}' is no number", key);
    return fallback;
  }
  return owner[key].Int(fallback);
}

// Any number but 0 switches on; a missing or unreadable one counts as off.
bool IsOn(const Json& owner, const char* key) { return NumberOr(owner, key, 0) != 0; }

std::vector<std::string> Names(const Json& list) {
  std::vector<std::string> names;
  for (const Json& item : list.Items()) {
    if (!item.String().empty()) names.push_back(item.String());
  }
  return names;
}

// The address is taken by value because the routine runs on after the caller's temporary string is
// gone. The member pointer lets one routine fill either of the two pictures.
Routine FetchPicture(std::string url, TexturePtr BundleVersionInfo::*picture) {
  const http::Request request = http::Get(url, {.maxBytes = download_limits::kPictureBytes});
  co_await WaitAtMost(request, kPatienceSeconds);
  // After a failure the field keeps what it had, null at first, and the pop-up shows its message
  // instead of a picture.
  if (request.Ok()) {
    BundleVersionInfo::Instance()->*picture = Texture::FromBytes(request.Body());
  } else {
    log::Warn("BundleVersionChecker : Fail to retrive the picture '{}' {}", url, request.Error());
  }
}

}  // namespace

std::optional<UpdateType> UpdateDue(std::string_view installed, std::string_view newest,
                                    std::string_view oldestAllowed) {
  const std::optional<float> own = ParseFloat(installed), latest = ParseFloat(newest),
                             least = ParseFloat(oldestAllowed);
  if (!own || !latest || !least) {
    log::Warn("BundleVersionChecker : Cannot compare version '{}' with '{}' and '{}'", installed, newest,
              oldestAllowed);
    return std::nullopt;
  }
  // The forced case goes first because a version below the oldest allowed is usually below the
  // newest too. With 14.7 newest and 14.5 oldest allowed, 14.4 is forced, 14.6 is only informed
  // and 14.7 is due nothing.
  if (*own < *least) return UpdateType::FORCEUPDATE;
  if (*own < *latest) return UpdateType::UPDATEINFO;
  return std::nullopt;
}

void BundleVersionChecker::OnCreate() {
  DownloadManager::Instance()->isTestJson = isTestJson;
  BundleVersionInfo::Instance()->storeLink = storeLink;
  StartRoutine(Fetch());
}

void BundleVersionChecker::OnFrame() {
  // A download that was refused for what another file lacked may do once that file has come.
  const int installed = static_cast<int>(std::ranges::count_if(dataFiles, &FileVersionControl::isInstalled));
  // The exchange stores the new count and yields the old one, so files are retried only in a frame
  // where the count has changed. Going from 2 to 3 gives one round of retries, and the next frame
  // compares 3 with 3.
  if (std::exchange(installedFiles, installed) != installed) {
    for (FileVersionControl& file : dataFiles) file.RetryRefused();
  }
  if (std::ranges::all_of(dataFiles, &FileVersionControl::isVersionCheckCompleted)) {
    BundleVersionInfo::Instance()->isFilesVersionCheckDone = true;
  }
}

std::string BundleVersionChecker::Link(std::string_view file) const {
  return ContentLink(fmt::format("taviq/VersionControl/{}/{}", isTestJson ? "Testing" : taviqCurrentVersion, file));
}

Routine BundleVersionChecker::Fetch() {
  const http::Request request =
      http::Get(Link("versionControl.json"), {.maxBytes = download_limits::kVersionDocumentBytes});
  co_await WaitAtMost(request, kPatienceSeconds);
  // A successful Read leaves the done flag alone, because the file checks it started are still
  // running; OnFrame watches them.
  if (request.Ok() && Read(request.Body())) co_return;
  log::Warn("BundleVersionChecker : Fail to retrive Version Info! {}", request.Ok()       ? "The document is unusable."
                                                                       : request.IsDone() ? request.Error()
                                                                                          : "Timeout!");
  // CheckFiles has not run on this path, so nothing else would end the wait for the data files.
  BundleVersionInfo::Instance()->isFilesVersionCheckDone = true;
}

bool BundleVersionChecker::Read(std::string_view text) {
  const Json document = Json::Parse(text);
  if (!document.Has("build")) return false;
  const Json adPriorities = document["adNetworksSelectionAndPriority"];
  // The ad priorities are not part of a platform's section, so they are passed on even when the
  // check below finds no such section and Read returns false.
  if (AdManager* ads = adPriorities ? AdManager::Instance() : nullptr) ads->Init(adPriorities.Dump());

  const Json platform = document["build"][kPlatform];
  if (!platform.IsObject()) return false;
  if (IsOn(platform, "updateCheck")) ReadUpdate(platform);
  if (IsOn(platform, "comingSoonCheck")) ReadComingSoon(platform);
  CheckFiles(document["filesVersion"]);

  BundleVersionInfo& info = *BundleVersionInfo::Instance();
  info.offerPeriodItems = Names(platform["offerPeriodStoreItems"]);
  info.buttonsToDisableItems = Names(platform["buttonsToDisableByDefaultEnabled"]);
  info.buttonsToEnableItems = Names(platform["buttonsToEnableByDefaultDisabled"]);
  return true;
}

void BundleVersionChecker::ReadUpdate(const Json& platform) {
  const std::optional<UpdateType> due =
      UpdateDue(currentVersion, platform["curVersion"].String(), platform["forceUpdateVersion"].String());
  if (!due) return;
  BundleVersionInfo& info = *BundleVersionInfo::Instance();
  info.canShowUpdatePopup = true;
  info.updateType = *due;
  // Without a message in the document the default text of BundleVersionInfo stays.
  if (platform.Has("updateMessage")) info.versionUpdateMessage = platform["updateMessage"].String();
  if (IsOn(platform, "loadImage")) {
    StartRoutine(FetchPicture(Link("versionControl_Image.png"), &BundleVersionInfo::versionInfotexture));
  }
}

void BundleVersionChecker::ReadComingSoon(const Json& platform) {
  BundleVersionInfo& info = *BundleVersionInfo::Instance();
  info.canShowComingSoonPopup = true;
  // Without a readable number this stays at its initial -1, and ComingSoonPopupRequired then holds
  // only for a saved number below that.
  info.comingSoonVersionNum = NumberOr(platform, "comingSoonVersionNumber", info.comingSoonVersionNum);
  info.comingSoonMessage = platform["comingSoonMessage"].String();
  if (IsOn(platform, "loadComingSoonImage")) {
    StartRoutine(FetchPicture(platform["comingSoonImageURL"].String(), &BundleVersionInfo::comingSoonInfotexture));
  }
}

void BundleVersionChecker::CheckFiles(const Json& versions) {
  for (FileVersionControl& file : dataFiles) {
    const Json entry = versions[file.jsonTag];
    if (versions && !entry) log::Warn("FILEVERSIONCONTROL : File version info not found for : {}", file.jsonTag);
    // Runs for a file without an entry too, with version -1, since OnFrame waits for all files to
    // complete. The routine works on the element itself, so dataFiles must not grow or be
    // reordered meanwhile.
    StartRoutine(file.CheckVersion(NumberOr(entry, "version", -1), entry["url"].String()));
  }
}

}  // namespace taviq
