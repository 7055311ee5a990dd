/*
 * Holds the results of the version check in one object and remembers, in the saved data, which
 * coming-soon notice was shown last.
 */
#include "framework/startup/bundle_version_info.h"

#include "data/save_manager.h"

namespace taviq {
namespace {

constexpr const char* kLastNoticeKey = "comingSoonLastShowenVersion";

}  // namespace

BundleVersionInfo* BundleVersionInfo::Instance() {
  static BundleVersionInfo info;
  return &info;
}

bool BundleVersionInfo::ComingSoonPopupRequired() const {
  // With 4 saved, notice 5 is due; once MarkComingSoonShown has saved 5, it no longer is.
  return canShowComingSoonPopup && SaveManager::GetInt(kLastNoticeKey) < comingSoonVersionNum;
}

void BundleVersionInfo::MarkComingSoonShown() const { SaveManager::SetInt(kLastNoticeKey, comingSoonVersionNum); }

}  // namespace taviq
