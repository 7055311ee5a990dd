/*
 * Keeps loaded bundles in one map, by link and version, and progress callbacks in another, by the
 * caller's key. A download registers its callback, then tries the loaded bundles, the disk cache
 * and the network in that order. Both maps last for the whole run, and a callback stays registered
 * after its final report.
 */
#include "framework/downloads/asset_bundle_manager.h"

#include <map>

#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/bundle.h"

namespace taviq {
namespace {

/// Room for the headers of an archive whose entries fill all the room that bundles have.
constexpr size_t kArchiveHeaderBytes = size_t{1} << 20;
constexpr http::Limits kBundleLimits{.timeoutSeconds = 600,
                                     .maxBytes = Bundle::kMostUnpackedBytes + kArchiveHeaderBytes};

std::map<std::string, std::shared_ptr<Bundle>> bundles;
std::map<std::string, BundleCallback> callbacks;

std::string StoredValue(std::string_view url, int version) { return fmt::format("{}_{}", url, version); }

void Report(const std::string& key, const std::string& storedValue, float progress) {
  const auto found = callbacks.find(key);
  if (found == callbacks.end()) return;
  const BundleCallback callback = found->second;  // it may replace itself
  callback(key, storedValue, progress);
}

}  // namespace

std::shared_ptr<Bundle> AssetBundleManager::GetAssetBundle(std::string_view url, int version) {
  const auto found = bundles.find(StoredValue(url, version));
  return found == bundles.end() ? nullptr : found->second;
}

std::shared_ptr<Bundle> AssetBundleManager::GetStoredBundle(std::string_view prefKey) {
  // The preference holds a StoredValue string, the same text that callbacks receive, so it serves
  // directly as the map key.
  const auto found = bundles.find(SaveManager::GetString(std::string(prefKey)));
  return found == bundles.end() ? nullptr : found->second;
}

// The strings are taken by value because the coroutine still uses them after it has been
// suspended, when the caller's own may be gone.
Routine AssetBundleManager::DownloadAssetBundle(std::string url, int version, std::string callBackKey,
                                                BundleCallback callback) {
  // Registered before the early return, so UpdateCallBack finds the key even when the bundle was
  // already loaded.
  if (callback) callbacks.try_emplace(callBackKey, std::move(callback));
  if (GetAssetBundle(url, version)) co_return;

  const std::string storedValue = StoredValue(url, version);
  std::shared_ptr<Bundle> bundle = Bundle::FromCache(url, version);
  // A cached copy that stays, though it was not loaded, is sound but finds no room: another download would not either.
  if (!bundle && !Bundle::IsCached(url, version)) {
    const http::Request request = http::Get(url, kBundleLimits);
    while (!request.IsDone()) {
      // Listeners take 1 to mean that the bundle can be had. A complete transfer is not yet a
      // stored bundle, so its 1 is held back.
      if (request.Progress() < 1) Report(callBackKey, storedValue, request.Progress());
      co_await NextFrame();
    }
    if (request.Ok()) bundle = Bundle::Store(url, version, request.Body());
    if (!bundle)
      log::Warn("Bundle download: {} URL: {}", request.Ok() ? "not a bundle, or no room for it" : request.Error(), url);
  }
  // Added before the report, so a callback that hears 1 can fetch the bundle at once. A null
  // bundle is ignored here and reported as kFailed.
  AddAssetBundle(url, version, bundle);
  Report(callBackKey, storedValue, bundle ? 1 : kFailed);
}

void AssetBundleManager::UpdateCallBack(const std::string& key, BundleCallback callback) {
  if (callback && callbacks.contains(key)) callbacks[key] = std::move(callback);
}

void AssetBundleManager::AddAssetBundle(std::string_view url, int version, std::shared_ptr<Bundle> bundle) {
  if (bundle) bundles.emplace(StoredValue(url, version), std::move(bundle));
}

// Drops only the map's share; a bundle that someone else still holds lives on.
void AssetBundleManager::Unload(std::string_view url, int version) { bundles.erase(StoredValue(url, version)); }

}  // namespace taviq
