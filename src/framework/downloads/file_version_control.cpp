/*
 * Brings the device's data files up to the server's versions, one object per file. CheckVersion
 * compares versions and downloads, and Install tests the text and writes it. A text that fails the
 * test waits in `refused` until RetryRefused puts it through Install again. The file is kept under
 * its jsonTag but its version under its FileName, and LocalVersion counts that number only while
 * the file itself is usable.
 */
#include "framework/downloads/file_version_control.h"

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/downloads/download_limits.h"
#include "framework/downloads/patient_wait.h"

namespace taviq {
namespace {

constexpr float kPatienceSeconds = 10;
constexpr int kNoVersion = -1;

std::string PathOf(const FileVersionControl& file) { return "GameData/" + file.jsonTag; }

}  // namespace

std::vector<FileVersionControl> FileVersionControl::All() {
  // Tag and stored key can differ: DominatorModeCategory names the file, but its version is saved
  // under DominatorCategory.
  return {{"TeamProps", FileName::TeamProps},
          {"PlayerProps", FileName::PlayerProps},
          {"ContestReward", FileName::ContestReward},
          {"Contest", FileName::Contest},
          {"ZorlChallenges", FileName::ZorlChallenges},
          {"DominatorModeCategory", FileName::DominatorCategory},
          {"DominatorModeChallenges", FileName::DominatorChallenge},
          {"SuperSixesChallenge", FileName::SuperSixesChallenge}};
}

int FileVersionControl::LocalVersion() const {
  // A copy that cannot be used must not keep a sound one of the same version from being fetched.
  const DataManager* data = DataManager::Instance();
  // With 5 stored but the file gone this gives -1, so a server version of 5 is fetched; the stored
  // 5 alone would skip it.
  if (!files::Exists(PathOf(*this)) || !data || !data->IsDownloadSound(jsonTag)) return kNoVersion;
  return SaveManager::GetInt(EnumName(fileName), kNoVersion);
}

Routine FileVersionControl::CheckVersion(int serverVersion, std::string url) {
  if (LocalVersion() >= serverVersion) {
    isVersionCheckCompleted = true;
    co_return;
  }
  const http::Request request = http::Get(url, {.maxBytes = download_limits::kDataFileBytes});
  co_await WaitAtMost(request, kPatienceSeconds);
  // Completed means that the wait is over, not that it went well: isInstalled tells whether a
  // download replaced the copy.
  isVersionCheckCompleted = true;
  co_await request.Finished();
  if (request.Ok())
    Install(serverVersion, request.Body());
  else
    log::Warn("FILEVERSIONCONTROL : Failed to get {}: {}", jsonTag, request.Error());
}

bool FileVersionControl::RetryRefused() {
  if (!refused) return false;
  Download download = std::move(*refused);
  // Emptied before Install, which may refuse the text again and refill it; a reset afterwards
  // would throw that away.
  refused.reset();
  return Install(download.version, std::move(download.body));
}

bool FileVersionControl::Install(int version, std::string body) {
  const DataManager* data = DataManager::Instance();
  if (const std::string fault = data ? data->DownloadFault(jsonTag, body) : "no game data"; !fault.empty()) {
    log::Warn("FILEVERSIONCONTROL : Refused {} version {}, since {}", jsonTag, version, fault);
    refused = Download{version, std::move(body)};
    return false;
  }
  // The write comes before the version is stored, so a failed write leaves the old number and a
  // later check can fetch again.
  if (!files::Write(PathOf(*this), body)) {
    log::Warn("FILEVERSIONCONTROL : Unable to write {}", PathOf(*this));
    return false;
  }
  SaveManager::SetInt(EnumName(fileName), version);
  isInstalled = true;
  // The league's windows are dated by the server: a fresh copy serves at once, not only from the next launch.
  if (fileName == FileName::ZorlChallenges) {
    if (DataManager* records = DataManager::Instance()) records->zorlChallenges = Json::Parse(body);
  }
  return true;
}

}  // namespace taviq
