/*
 * Takes the drag-race menu from locked to playable: it finds the bundle's link, loads or downloads
 * the bundle, checks that it holds a drag strip and then shows the bikes. A download can outlive
 * the menu that began it, so the running flag is shared by all menus, handlers hold a Ref, and a
 * later menu takes over the reports under the same key. With the bundle in place, OnFrame follows
 * the carousel and refreshes the description whenever another item is highlighted. Buying goes
 * from BuyBike through a prompt to OnBikeBuy, which pays and unlocks.
 */
#include "minigames/drag_race_bikes_menu.h"

#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/storage/bundle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/global_helper.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/downloads/content_links.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "framework/widgets/circular_scroll.h"
#include "minigames/drag_race_bike_lock.h"
#include "minigames/drag_race_rules.h"
#include "minigames/drag_race_strip.h"

namespace taviq {
namespace {

constexpr Color kPlayerRow = Color::Hex(0xe8394a);
// Rows 1 to 10 of the ranking; Racers() must have at least this many names.
constexpr int kRacerRows = 10;

}  // namespace

// ---- Life cycle

void BikesMenu::OnCreate() {
  // A URL that is already set takes precedence over the default path.
  if (_configURL.empty()) _configURL = ContentLink(kDefaultConfigPath);
  const auto find = [&](std::string_view name) { return GlobalHelper::FindChildObject(Object(), name); };
  bikeModeLocked = find("BikeModeLocked");
  bikeModeUnlocked = find("BikeModeUnlocked");
  downloadButton = GlobalHelper::FindChild<ui::Button>(Object(), "DownloadDragRaceBundle");
  downloadErrorTxt = find("DownloadErrorTxt");
  downloadProgress = find("DownloadProgress");
  downloadFill = GlobalHelper::FindChild<ui::Image>(Object(), "DownloadFill");
  downloadProgressTxt = GlobalHelper::FindChild<ui::Text>(Object(), "DownloadProgressTxt");
  verifying = find("Verifying");
  bikeTitle = GlobalHelper::FindChild<ui::Text>(Object(), "bikeTitle");
  bikePlay = find("BikePlay");
  bikeBuy = find("BikeBuy");
  botsPanel = find("BotsPanel");
  // BikeLock seeds the same setting in the same way, so it does not matter which of the two runs
  // first.
  if (!SaveManager::HasKey(Prefs::kBikesUnlocked))
    SaveManager::SetString(Prefs::kBikesUnlocked, drag_race::kFirstUnlocks);
  // A download that an earlier menu started reports here from now on.
  if (_isDlownloadingBundle)
    AssetBundleManager::UpdateCallBack(
        _assetBundleDownloadCallbackKey,
        [self = Ref<BikesMenu>(this)](const std::string&, const std::string& value, float progress) {
          Report(self, value, progress);
        });
}

void BikesMenu::OnEnable() {
  SetActive(bikeModeLocked, true);
  // This menu stores the link only after a bundle has passed the strip check. Finding it means the
  // race was fetched before, so loading starts without waiting for the button.
  if (SaveManager::HasKey(Prefs::kDragRaceAssetBundleURL)) {
    SetActive(verifying, true);
    StartDownloadingBundle();
  } else {
    SetActive(downloadButton, true);
    SetActive(verifying, false);
  }
}

void BikesMenu::OnFrame() {
  if (!_isBikeModeDownloaded || !bikeScroll) return;
  // Once the strip is built it opens on the bike chosen last, or else on the first.
  if (!isStripCentred && !bikeScroll->IntialOrder().empty()) {
    // The setting holds the name without its underscore, so "bike_3" is compared as "bike3". With
    // no match the first item stays chosen.
    const std::string chosen = SaveManager::GetString(Prefs::kCurrentBike);
    CircularItem* opening = bikeScroll->IntialOrder().front();
    for (const Ref<CircularItem>& item : bikeScroll->IntialOrder())
      if (item && Replace(item->Object().name, "_", "") == chosen) opening = item;
    bikeScroll->CentreOn(*opening);
    isStripCentred = true;
  }
  CircularItem* highlighted = bikeScroll->GetSelectedItem();
  // The rest runs only when the highlight moves to another item, which spares the lookups and the
  // write to the store on every other frame.
  if (!highlighted || highlighted == selectedItem.Get()) return;
  if (selectedItem) SetActive(selectedItem->Object().Find("Highlight"), false);
  selectedItem = highlighted;
  RefrshDecription();
  SetActive(highlighted->Object().Find("Highlight"), true);
}

// ---- The bundle

void BikesMenu::StartDownloadingBundle() {
  // The flag belongs to all menus, so a download begun by an earlier one also stops a second from
  // starting here.
  if (_isDlownloadingBundle) return;
  _isDlownloadingBundle = true;
  StartRoutine(DownloadAssetBundle());
}

Routine BikesMenu::DownloadAssetBundle() {
  SetDownloadButton(false);
  SetActive(downloadErrorTxt, false);
  // The link is looked up once per menu; a retry after a failure uses the same URL and version
  // again.
  if (_bundleURL.empty()) co_await ReadLinks();
  if (AssetBundleManager::GetAssetBundle(_bundleURL, _bundleVersion)) {
    // The bundle is already loaded, so no handler will report and the shared flag has to be
    // lowered here.
    _isDlownloadingBundle = false;
    if (!IsRaceBundle()) co_return ShowFailure();
    _isBikeModeDownloaded = true;
    EnableRequiredElements();
    Initialize();
    co_return;
  }
  // The menu may be gone before the download ends. The Ref lets Report notice that, where a plain
  // pointer would dangle.
  const BundleCallback handler = [self = Ref<BikesMenu>(this)](const std::string&, const std::string& value,
                                                               float progress) { Report(self, value, progress); };
  // The first handler of a key stays, and an earlier menu's may be gone.
  AssetBundleManager::UpdateCallBack(_assetBundleDownloadCallbackKey, handler);
  GameManager::Instance()->DownloadAssetBundle(_bundleURL, _bundleVersion, _assetBundleDownloadCallbackKey, handler);
}

// Leaves `_bundleURL` and `_bundleVersion` set in either case: from the configuration if it
// arrives and names a usable link, otherwise through UseStoredLink.
Routine BikesMenu::ReadLinks() {
  const http::Request request = http::Get(_configURL, {.maxBytes = download_limits::kConfigurationBytes});
  co_await request.Finished();
  // An empty reply counts as a failed request, so it is never parsed.
  const bool arrived = request.Ok() && !request.Body().empty();
  if (const std::optional<drag_race::BundleLink> link =
          arrived ? drag_race::LinkInConfiguration(request.Body()) : std::nullopt) {
    _bundleURL = link->url;
    _bundleVersion = link->version;
    co_return;
  }
  log::Warn("The drag race's link is not in the configuration: {}",
            arrived ? "no usable \"dragrace\"" : request.Error());
  UseStoredLink();
}

void BikesMenu::UseStoredLink() {
  // URL and version are kept together in one setting, so they are taken or replaced as a pair; a
  // version from one source never goes with a URL from another.
  const std::optional<drag_race::BundleLink> stored =
      drag_race::SplitStoredLink(SaveManager::GetString(Prefs::kDragRaceAssetBundleURL));
  _bundleURL = stored ? stored->url : ContentLink(kFallbackBundlePath);
  _bundleVersion = stored ? stored->version : kFallbackBundleVersion;
}

void BikesMenu::Report(Ref<BikesMenu> menu, const std::string& storedValue, float progress) {
  if (menu) return menu->OnDowlingBundle({}, storedValue, progress);
  // No menu is there to see it: the bundle is kept if it is a race.
  if (progress < 1 && progress != AssetBundleManager::kFailed) return;
  // With the menu gone, OnDowlingBundle does not run to lower the flag. Left up, it would keep
  // every later menu from starting a download.
  _isDlownloadingBundle = false;
  const std::optional<drag_race::BundleLink> link = drag_race::SplitStoredLink(storedValue);
  const std::shared_ptr<Bundle> bundle = link ? AssetBundleManager::GetAssetBundle(link->url, link->version) : nullptr;
  // Storing the link is what lets the next menu load the race by itself in OnEnable.
  if (bundle && DragStrip::Of(*bundle)) SaveManager::SetString(Prefs::kDragRaceAssetBundleURL, storedValue);
}

void BikesMenu::OnDowlingBundle(const std::string& /*key*/, const std::string& storedValue, float progress) {
  // Tested before the comparison with 1, so that a failure value below 1 cannot pass for progress.
  if (progress == AssetBundleManager::kFailed) {
    _isDlownloadingBundle = false;
    return ShowFailure();
  }
  if (progress < 1) {
    SetDownloadButton(false);
    _isDlownloadingBundle = true;
    SetActive(downloadProgress, true);
    if (downloadFill) downloadFill->fillAmount = progress;
    ui::SetText(downloadProgressTxt, drag_race::Percent(progress));
    return;
  }
  SetActive(downloadProgress, false);
  _isDlownloadingBundle = false;
  // A finished download without a readable strip is treated like a failed one, and its link is not
  // stored.
  if (!IsRaceBundle()) return ShowFailure();
  // A hidden menu only records the success. When it is shown again, OnEnable finds the stored link
  // and goes through the loading path, which sets up the display.
  if (Object().IsActive()) {
    EnableRequiredElements();
    Initialize();
  }
  SaveManager::SetString(Prefs::kDragRaceAssetBundleURL, storedValue);
  _isBikeModeDownloaded = true;
}

// More than a query: when the answer is false the bundle is also unloaded and forgotten, even if
// none was loaded. Call it only once the bundle should be there.
bool BikesMenu::IsRaceBundle() const {
  const std::shared_ptr<Bundle> bundle = AssetBundleManager::GetAssetBundle(_bundleURL, _bundleVersion);
  if (bundle && DragStrip::Of(*bundle)) return true;
  AssetBundleManager::Unload(_bundleURL, _bundleVersion);
  Bundle::Forget(_bundleURL, _bundleVersion);
  return false;
}

// Undoes what the start of a download set: progress and verifying notices go, and the button that
// DownloadAssetBundle disabled can be pressed again for another try.
void BikesMenu::ShowFailure() {
  SetActive(downloadProgress, false);
  SetActive(verifying, false);
  SetActive(downloadErrorTxt, true);
  SetActive(downloadButton, true);
  SetDownloadButton(true);
}

void BikesMenu::SetDownloadButton(bool interactable) {
  if (downloadButton) downloadButton->SetInteractable(interactable);
}

// ---- The bikes

void BikesMenu::EnableRequiredElements() {
  SetActive(verifying, false);
  SetActive(bikeModeLocked, false);
  SetActive(bikeModeUnlocked, true);
}

void BikesMenu::Initialize() {
  bikeScroll = Object().GetInChildren<CircularScroll>(Inactive::Include);
  selectedBikeImage = GlobalHelper::FindChild<ui::Image>(Object(), "SelectedBike");
  UpdateBotPanel(SaveManager::GetInt(Prefs::kDragRaceRank, kDefaultRank));
  // Taking over the current item here means OnFrame does not see it as a change. If the carousel
  // has none yet, the description stays empty until OnFrame finds one.
  selectedItem = bikeScroll ? bikeScroll->GetSelectedItem() : nullptr;
  if (selectedItem) SetActive(selectedItem->Object().Find("Highlight"), true);
  RefrshDecription();
}

void BikesMenu::RefrshDecription() {
  if (!selectedItem) return;
  const std::string& name = selectedItem->Object().name;
  // Written for whichever bike is highlighted, locked or not, in the form without underscore that
  // OnFrame looks for when the menu opens.
  SaveManager::SetString(Prefs::kCurrentBike, Replace(name, "_", ""));
  if (const BikeLock* bike = selectedItem->Object().Get<BikeLock>()) {
    SetButton(*bike);
    UpdateBikeDescription(bike->bikeStats.x, bike->bikeStats.y, bike->bikeStats.z);
  }
  ui::SetText(bikeTitle, drag_race::TitleOf(name));
  const auto* model = GlobalHelper::FindChild<ui::Image>(selectedItem->Object(), "model");
  if (selectedBikeImage && model) selectedBikeImage->texture = model->texture;
}

void BikesMenu::SetButton(const BikeLock& bike) {
  // Exactly one of the two is shown, and the price is filled in only for a bike that can still be
  // bought.
  SetActive(bikePlay, bike.IsUnlocked());
  SetActive(bikeBuy, !bike.IsUnlocked());
  if (!bike.IsUnlocked())
    ui::SetText(GlobalHelper::FindChild<ui::Text>(bikeBuy, "Text"), "BUY \n" + std::to_string(bike.price));
}

void BikesMenu::UpdateBikeDescription(float x, float y, float z) {
  const std::array<float, 3> stats{x, y, z};
  // The sliders are numbered from 1: x goes to "prop1", y to "prop2" and z to "prop3".
  for (int i = 0; i < 3; ++i)
    if (auto* slider = GlobalHelper::FindChild<ui::Slider>(Object(), "prop" + std::to_string(i + 1)))
      slider->SetValue(stats[i]);
}

void BikesMenu::UpdateBotPanel(int rank) {
  SceneObject* rows = botsPanel;
  if (!rows) return;
  const auto write = [&](int row, std::string_view name, std::string_view score, Color color) {
    // Rows are found by their number as object name, and a missing row or label is skipped.
    SceneObject* found = GlobalHelper::FindChildObject(*rows, std::to_string(row));
    if (!found) return;
    for (auto [child, text] : {std::pair{"Name", name}, {"Score", score}}) {
      if (auto* label = GlobalHelper::FindChild<ui::Text>(found, child)) {
        label->SetText(text);
        label->color = color;
      }
    }
  };
  // Row 0 is the heading, so the racers begin at row 1.
  write(0, Locale::kOpponent, Locale::kRank, colors::kWhite);
  // Row numbers start at 1 and the names at 0, so row 10 shows Racers()[9]. The row equal to
  // `rank` gets the player's colour; a rank outside 1 to 10 colours none.
  for (int row = 1; row <= kRacerRows; ++row)
    write(row, drag_race::Racers()[row - 1], std::to_string(row), row == rank ? kPlayerRow : colors::kWhite);
}

// ---- Buying

void BikesMenu::BuyBike() {
  if (!selectedItem) return;
  const BikeLock* bike = selectedItem->Object().Get<BikeLock>();
  // Nothing is shown, not even a message, when the bike is already unlocked or the coins fall
  // short.
  if (!bike || bike->IsUnlocked() || !StoreManager::Instance()->HasEnoughCoins(bike->price)) return;
  // The prompt can stay open longer than the menu, so its answer is dropped if the menu is gone.
  UIPopUpManager::Instance()->ShowPrompt("", Locale::kConfirmItemPurchase, [self = Ref<BikesMenu>(this)] {
    if (self) self->OnBikeBuy();
  });
}

void BikesMenu::OnBikeBuy() {
  BikeLock* bike = selectedItem ? selectedItem->Object().Get<BikeLock>() : nullptr;
  if (!bike) return;
  // The price is taken as a negative amount of coins.
  StoreManager::Instance()->AddCoins(-bike->price, false);
  bike->Unlock();
  // Needed here because the selected item has not changed, so OnFrame would not refresh the
  // buttons and "BUY" would stay on a bike already paid for.
  SetButton(*bike);
}

}  // namespace taviq
