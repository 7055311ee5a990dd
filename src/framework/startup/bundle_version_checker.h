#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/downloads/file_version_control.h"
#include "framework/startup/bundle_version_info.h"

namespace taviq {

class Json;

/// The update that an installation is due. Versions are decimal numbers, so 14.10 is older than 14.9; when one of the
/// three is no number, none is due.
std::optional<UpdateType> UpdateDue(std::string_view installed, std::string_view newest,
                                    std::string_view oldestAllowed);

/// Fetches the version document into `BundleVersionInfo` and brings the data files up to date. Whatever the server
/// does, it ends by setting `isFilesVersionCheckDone`.
class BundleVersionChecker : public Component {
 public:
  /// Takes what it can from a document; false when the text has nothing for this platform.
  bool Read(std::string_view text);

  bool isTestJson = false;
  std::string currentVersion;                ///< Of this installation.
  std::string taviqCurrentVersion = "14.7";  ///< The document's folder on the server.
  std::string storeLink;

  void OnCreate() override;
  void OnFrame() override;

 private:
  std::string Link(std::string_view file) const;
  Routine Fetch();
  void ReadUpdate(const Json& platform);
  void ReadComingSoon(const Json& platform);
  void CheckFiles(const Json& versions);

  std::vector<FileVersionControl> dataFiles = FileVersionControl::All();
  int installedFiles = 0;
};

}  // namespace taviq
