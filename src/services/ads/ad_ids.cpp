/*
 * Sorts the ad settings resource into named ids and a map of leftovers, and provides the one
 * shared `AdNetworksInfo`.
 */
#include "services/ads/ad_ids.h"

#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace taviq {

ADIDS ADIDS::Load() {
  const Json settings = Json::Parse(resources::Text("PluginManagerSettings").value_or(""));
  if (!settings.IsObject()) log::Warn("The ad settings are missing; no adverts will be served");
  ADIDS ids;
  // The pointers lead into the local `ids`, so the table serves only until the return.
  const std::map<std::string_view, std::string*> fields{
      {"AlderBannerIdANDROID", &ids.alderBannerIdAndroid},
      {"AlderInterstitialIdANDROID", &ids.alderInterstitialIdAndroid},
      {"AlderRewardedVideoIdANDROID", &ids.alderRewardedVideoIdAndroid},
      {"adapterBannerID", &ids.adapterBannerID},
      {"adapterInterstitialID", &ids.adapterInterstitialID},
      {"adapterRewardVideoID", &ids.adapterRewardVideoID},
      {"cedarAdConfigURL", &ids.cedarAdConfigURL}};
  // "adapterBannerID" fills its own field; a name not in the table becomes a key in `others`.
  for (const auto& [name, value] : settings.Members())
    (fields.contains(name) ? *fields.at(name) : ids.others[name]) = value.String();
  return ids;
}

AdNetworksInfo* AdNetworksInfo::Instance() {
  // Built on the first call and shared by later callers.
  static AdNetworksInfo info;
  return &info;
}

}  // namespace taviq
