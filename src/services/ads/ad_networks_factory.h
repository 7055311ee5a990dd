#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_base.h"

namespace taviq {

class Json;
class SceneObject;

/// Makes one adapter for each network that a priority document names, and lists them for each kind of advert.
class AdNetworksFactory {
 public:
  /// `onCreated` hears of each new adapter before that is first asked to load.
  AdNetworksFactory(std::string_view document, std::function<void(IAdBase&)> onCreated);
  AdNetworksFactory(const AdNetworksFactory&) = delete;
  ~AdNetworksFactory();

  // Best first.
  std::vector<IAdBase*> bannerAdNetworks;
  std::vector<IAdBase*> interstitialAdNetworks;
  std::vector<IAdBase*> videoAdNetworks;

 private:
  std::vector<IAdBase*> InstantiateAdNetworks(const Json& keys, void (IAdBase::*request)());
  IAdBase* Create(const std::string& key);

  std::function<void(IAdBase&)> onCreated;
  std::map<std::string, IAdBase*> allAdNetworks;
  std::vector<std::unique_ptr<IAdBase>> owned;
  Ref<SceneObject> birchObject;
};

}  // namespace taviq
