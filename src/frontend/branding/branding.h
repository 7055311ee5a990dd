#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "framework/core/singleton.h"
#include "framework/downloads/content_links.h"
#include "framework/enums.h"

namespace taviq {

TAVIQ_ENUM(BrandPlacement, Splash, MainMenu, Boundary, Hoarding);

/// Sponsors' pictures, downloaded once for each version of a small document that names them. It does nothing by
/// itself: until it is told to load or download, everything keeps its own artwork.
class Branding : public SingleTon<Branding> {
 public:
  /// Letters, digits, '-' and '.', and not hidden. The stored state is split at '_', so that is barred too.
  static bool IsPlainFileName(std::string_view name);

  /// Null when the placement has no picture on this device.
  TexturePtr GetTextureByType(BrandPlacement placement);

  void ResetList();
  void LoadFromPlayerPrefs();
  void SaveToPlayerPrefs() const;
  /// Fetches the document and, if its version is new, its pictures. The version is stored once all four are in.
  Routine DownloadVersionFile();

  std::string rootUrl = ContentLink("taviq/branding/");  ///< Where the document and the pictures are.

 private:
  static constexpr int kPlacements = 4;

  void OnCreate() override { SetDoNotDestroyOnLoad(true); }

  Routine DownloadAndSaveToDisk(BrandPlacement placement, std::string name);

  int localVersion = 0;
  int currentVersion = 0;  ///< Of the last document fetched.
  int fileCounter = 0;     ///< Pictures stored since then.
  std::array<std::string, kPlacements> textureNamesList;
  std::array<TexturePtr, kPlacements> cachedTextures;
};

/// Gives its object's image or mesh the picture of a placement, if there is one when it starts.
class Brandeditem : public Component {
 public:
  BrandPlacement itemType = BrandPlacement::Splash;

 private:
  void OnStart() override;
};

}  // namespace taviq
