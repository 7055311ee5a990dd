#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ad_base.h"

namespace taviq {

/// A developer's panel: its toggles choose a network by name, and its buttons work that network's adapter directly.
class KestovaPluginManager : public Component {
 public:
  void OnValueChange(std::string_view toggleName, bool isOn);
  void OnClick(std::string_view buttonName);

  // These go through the ad manager.
  void ShowVideo();
  void ShowBanner();
  void ShowInterstitial();

  std::vector<std::string> initializedNetworks;
  std::string selectedNetwork;
  IAdBase* selectedObj = nullptr;

 private:
  void OnCreate() override;

  IAdBase* birch = nullptr;
  std::map<std::string, IAdBase> idleNetworks;
};

}  // namespace taviq
