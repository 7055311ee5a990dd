/*
 * Reads the priority document and builds three ordered lists of adapters, creating an adapter at
 * its first mention and asking it to load for each list that names it. The lists hold plain
 * pointers, valid only while the factory lives.
 */
#include "services/ads/ad_networks_factory.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "services/ads/ad_networks.h"

namespace taviq {

AdNetworksFactory::AdNetworksFactory(std::string_view document, std::function<void(IAdBase&)> onCreated)
    : onCreated(std::move(onCreated)) {
  const Json priorities = Json::Parse(document);
  if (!priorities.IsObject()) log::Warn("The ad networks' priorities cannot be read; no adverts will be served");
  bannerAdNetworks = InstantiateAdNetworks(priorities["Banner"], &IAdBase::RequestBanner);
  interstitialAdNetworks = InstantiateAdNetworks(priorities["Interstitial"], &IAdBase::RequestInterstitial);
  videoAdNetworks = InstantiateAdNetworks(priorities["VideoAds"], &IAdBase::RequestVideoAd);
}

AdNetworksFactory::~AdNetworksFactory() {
  // Birch is a component of a scene object and not in `owned`, so it goes with that object.
  if (birchObject) birchObject->Destroy();
}

std::vector<IAdBase*> AdNetworksFactory::InstantiateAdNetworks(const Json& keys, void (IAdBase::*request)()) {
  std::vector<IAdBase*> networks;
  if (!keys.IsArray()) return networks;
  for (const Json& entry : keys.Items()) {
    const std::string key = ToLower(entry.String());
    // "Alder" under "Banner" and "alder" under "VideoAds" share this slot, so they get one adapter
    // and `onCreated` runs once.
    IAdBase*& network = allAdNetworks[key];
    if (!network) {
      network = Create(key);
      if (network) onCreated(*network);
    }
    if (!network) {
      // An unknown key leaves its slot null and is warned of again at its next mention.
      log::Warn("Given Network is not available  :{}", key);
      continue;
    }
    networks.push_back(network);
    (network->*request)();
  }
  return networks;
}

IAdBase* AdNetworksFactory::Create(const std::string& key) {
  if (key == "alder") return owned.emplace_back(std::make_unique<KestovaAlder>()).get();
  if (key == "cedar") return owned.emplace_back(std::make_unique<KestovaCedar>()).get();
  if (key != "birch") return nullptr;
  KestovaBirch& birch = KestovaBirch::Create();
  birchObject = birch.Object();
  return &birch;
}

}  // namespace taviq
