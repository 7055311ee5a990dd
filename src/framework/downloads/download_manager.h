#pragma once

#include <string_view>

#include "framework/core/singleton.h"

namespace taviq {

/// Fetches the content configuration once a run, and then the bundles that the edition needs. As each arrives, its
/// flag in `GameManager` is set and its link is stored for `AssetBundleManager::GetStoredBundle`.
class DownloadManager : public SingleTon<DownloadManager> {
 public:
  /// Starts the downloads that this configuration text lists.
  void InitDownloadBundles(std::string_view configFileData);

  bool isTestJson = false;

  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
  void OnStart() override { StartRoutine(FetchConfiguration()); }

 private:
  Routine FetchConfiguration();
};

}  // namespace taviq
