/*
 * Routes a panel's controls, by the names of their objects, to one ad network's adapter. Switching
 * a toggle on sets `selectedObj`, and the button clicks that follow act on whatever it then points
 * to, so a network has to be chosen before a button has any effect. The three methods at the end
 * ignore that choice and go through the ad manager.
 */
#include "services/ads/kestova_plugin_manager.h"

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "services/ad_manager.h"
#include "services/ads/ad_networks.h"

namespace taviq {

void KestovaPluginManager::OnCreate() {
  // Inactive controls are wired too, since this runs once and a button shown later would otherwise
  // stay dead.
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(button->Object().name); });
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include))
    toggle->changed.Connect(this, [this, toggle](bool isOn) { OnValueChange(toggle->Object().name, isOn); });
}

void KestovaPluginManager::OnValueChange(std::string_view toggleName, bool isOn) {
  constexpr std::array kIdleNetworks{"dogwood", "juniper", "larch", "elm", "hazel", "fir", "ginkgo"};
  // A toggle going off leaves the selection as it was.
  if (!isOn) return;
  // Lower case, so that a toggle named "Birch" matches "birch" below.
  selectedNetwork = ToLower(toggleName);
  if (!Includes(initializedNetworks, selectedNetwork)) initializedNetworks.push_back(selectedNetwork);
  // Created on the first choice, then reused from `birch`.
  if (selectedNetwork == "birch") selectedObj = birch = birch ? birch : &KestovaBirch::Create();
  // Indexing adds the adapter on first use. Map elements keep their address as others are added,
  // so the pointer stays good.
  if (Includes(kIdleNetworks, selectedNetwork)) selectedObj = &idleNetworks[selectedNetwork];
}

void KestovaPluginManager::OnClick(std::string_view buttonName) {
  if (!selectedObj) return;
  IAdBase& network = *selectedObj;
  if (buttonName == "RequestBanner") network.RequestBanner();
  if (buttonName == "ShowBanner") network.ShowBanner();
  if (buttonName == "HideBanner") network.HideBanner();
  if (buttonName == "RequestInterstitial") network.RequestInterstitial();
  if (buttonName == "RequestVideo") network.RequestVideoAd();
  if (buttonName == "ShowInterstitial")
    network.IsInterstitialAvailable() ? network.ShowInterstitial()
                                      : log::Info("Intestitial not available {}", selectedNetwork);
  if (buttonName == "ShowVideo")
    network.IsVideoAvailable() ? network.ShowVideoAd() : log::Info("video not available {}", selectedNetwork);
}

void KestovaPluginManager::ShowVideo() { AdManager::Instance()->ShowVideoAd(this, nullptr); }
void KestovaPluginManager::ShowBanner() { AdManager::Instance()->ShowBanner(); }
void KestovaPluginManager::ShowInterstitial() { AdManager::Instance()->ShowInterstitial(); }

}  // namespace taviq
