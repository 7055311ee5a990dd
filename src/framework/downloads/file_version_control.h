#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/routine.h"

namespace taviq {

/// Each name is the stored key of that file's version.
TAVIQ_ENUM(FileName, PlayerProps, TeamProps, DailyRewards, ChallengeModePlayers, ChallengeModePlayers_Countries,
           ContestReward, DominatorCategory, DominatorChallenge, Contest, ZorlChallenges, SuperSixesChallenge);

/// A data file that the server can replace. The copy on the device is "GameData/<jsonTag>" in the data folder.
struct FileVersionControl {
  static std::vector<FileVersionControl> All();

  FileVersionControl(std::string jsonTag, FileName fileName) : jsonTag(std::move(jsonTag)), fileName(fileName) {}

  /// -1 without a copy that can be read with the others, whatever is stored.
  int LocalVersion() const;
  /// Fetches the file if the server's is newer. A download replaces the copy, and its version is stored, only when it
  /// can be read with the other files (see DataManager::DownloadFault); otherwise the old copy and its version stay.
  /// After ten seconds the check counts as completed, though the download goes on.
  Routine CheckVersion(int serverVersion, std::string url);
  /// Installs a download of this run that was refused, if it can be read with the files as they are now: another file
  /// may have come since with what it lacked. True if it was installed.
  bool RetryRefused();

  std::string jsonTag;  ///< Its key in the version document.
  FileName fileName;
  bool isVersionCheckCompleted = false;
  bool isInstalled = false;  ///< A download has replaced the copy in this run.

 private:
  struct Download {
    int version;
    std::string body;
  };

  /// True if it was installed; otherwise it is kept for RetryRefused.
  bool Install(int version, std::string body);

  std::optional<Download> refused;
};

}  // namespace taviq
