#include "framework/downloads/file_version_control.h"

#include "data/save_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/downloads/patient_wait.h"

namespace taviq {
namespace {

constexpr float kPatienceSeconds = 10;
constexpr int kNoVersion = -1;

std::string PathOf(const FileVersionControl& file) { return "GameData/" + file.jsonTag; }

void Install(const FileVersionControl& file, int version, const http::Request& answer) {
  if (!answer.Ok()) {
    log::Warn("FILEVERSIONCONTROL : Failed to get {}: {}", file.jsonTag, answer.Error());
  } else if (Json::Parse(answer.Body()).Size() == 0) {
    log::Warn("FILEVERSIONCONTROL : File is empty or no JSON, {}", file.jsonTag);
  } else if (!files::Write(PathOf(file), answer.Body())) {
    log::Warn("FILEVERSIONCONTROL : Unable to write {}", PathOf(file));
  } else {
    SaveManager::SetInt(EnumName(file.fileName), version);
  }
}

}  // namespace

std::vector<FileVersionControl> FileVersionControl::All() {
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
  return files::Exists(PathOf(*this)) ? SaveManager::GetInt(EnumName(fileName), kNoVersion) : kNoVersion;
}

Routine FileVersionControl::CheckVersion(int serverVersion, std::string url) {
  if (LocalVersion() >= serverVersion) {
    isVersionCheckCompleted = true;
    co_return;
  }
  const http::Request request = http::Get(url);
  co_await WaitAtMost(request, kPatienceSeconds);
  isVersionCheckCompleted = true;
  co_await request.Finished();
  Install(*this, serverVersion, request);
}

}  // namespace taviq
