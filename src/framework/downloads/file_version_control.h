#pragma once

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

  /// -1 without a copy, whatever is stored.
  int LocalVersion() const;
  /// Fetches the file if the server's is newer. The old copy and its version stay unless a whole document arrives.
  /// After ten seconds the check counts as completed, though the download goes on.
  Routine CheckVersion(int serverVersion, std::string url);

  std::string jsonTag;  ///< Its key in the version document.
  FileName fileName;
  bool isVersionCheckCompleted = false;
};

}  // namespace taviq
