#pragma once

#include <string_view>

#include "engine/core/signal.h"

namespace taviq {

/// One ad network, as the ad manager sees it. What a network does not serve does nothing and is never available.
class IAdBase {
 public:
  virtual ~IAdBase() = default;

  virtual void RequestBanner() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void RequestInterstitial() {}
  virtual void ShowInterstitial() {}
  virtual void RequestVideoAd() {}
  virtual void ShowVideoAd() {}

  virtual bool IsBannerAvailable() const { return false; }
  virtual bool IsInterstitialAvailable() const { return false; }
  virtual bool IsVideoAvailable() const { return false; }

  Signal<> onInterstitialAdDisplayed;  ///< It has been closed and the game is back.
  Signal<> onVideoAdDismissed;         ///< It has earned its reward.
  Signal<std::string_view> onInterstitialAdFailed;
  /// It failed to load or to show, or was closed without its reward.
  Signal<std::string_view> onVideoAdFailed;
};

// The networks that serve nothing.
using KestovaDogwood = IAdBase;
using KestovaElm = IAdBase;
using KestovaFir = IAdBase;
using KestovaGinkgo = IAdBase;
using KestovaHazel = IAdBase;
using KestovaJuniper = IAdBase;
using KestovaLarch = IAdBase;
using KestovaMaple = IAdBase;
using OmbrelMaple = IAdBase;

}  // namespace taviq
