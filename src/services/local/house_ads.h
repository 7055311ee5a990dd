#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace taviq {

class SceneObject;

enum class AdKind { Banner, Interstitial, Video };
inline constexpr size_t kAdKinds = 3;

/// What stands where an ad network would: it serves the game's own adverts, from the templates below.
class HouseAds : public Tracked {
 public:
  static constexpr std::array<const char*, kAdKinds> kTemplates{"Ads/Banner", "Ads/Interstitial", "Ads/Video"};

  /// How a network has been told to go wrong.
  struct Faults {
    bool failsToLoad = false;
    bool failsToShow = false;
  };
  static Faults& FaultsOf(const std::string& network);

  explicit HouseAds(std::string network) : network(std::move(network)) {}
  HouseAds(const HouseAds&) = delete;
  ~HouseAds() override;

  /// Answers later, never inline. An empty `unitId` gets no advert. While an advert of the kind is on the screen a
  /// failure is kept quiet, since it would pass for that advert's own.
  void Load(AdKind kind, const std::string& unitId, std::function<void()> onFailed = {});
  bool IsLoaded(AdKind kind) const { return loaded[static_cast<size_t>(kind)]; }
  /// Opens a full-screen advert, which uses it up. `onClosed` learns whether it ran to its end. False when it did not
  /// open.
  bool Show(AdKind kind, std::function<void(bool finished)> onClosed);
  /// The banner is on the screen while it is both loaded and wanted.
  void ShowBanner(bool wanted);

 private:
  std::string network;
  std::array<bool, kAdKinds> loaded{};
  std::array<bool, kAdKinds> loading{};
  std::array<bool, kAdKinds> showing{};
  bool wantsBanner = false;
  Ref<SceneObject> banner;
};

}  // namespace taviq
