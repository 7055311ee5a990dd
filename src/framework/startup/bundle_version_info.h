#pragma once

#include <memory>
#include <string>
#include <vector>

namespace taviq {

class Texture;

enum class UpdateType { FORCEUPDATE, UPDATEINFO };

/// What the version check found. It outlives the Intro scene, for the menu to act on.
struct BundleVersionInfo {
  static BundleVersionInfo* Instance();

  /// A notice is on, and its number has not been shown before.
  bool ComingSoonPopupRequired() const;
  void MarkComingSoonShown() const;

  bool isFilesVersionCheckDone = false;  ///< Also after a failure or a time-out.

  bool canShowUpdatePopup = false;
  UpdateType updateType = UpdateType::FORCEUPDATE;
  std::string versionUpdateMessage = "NEW VERSION IS AVAILABLE";
  std::shared_ptr<Texture> versionInfotexture;
  std::string storeLink;

  bool canShowComingSoonPopup = false;
  int comingSoonVersionNum = -1;
  std::string comingSoonMessage;
  std::shared_ptr<Texture> comingSoonInfotexture;

  std::vector<std::string> offerPeriodItems;       ///< Store offers in force, such as "ALLBATS".
  std::vector<std::string> buttonsToDisableItems;  ///< Names of objects of the main menu.
  std::vector<std::string> buttonsToEnableItems;
};

}  // namespace taviq
