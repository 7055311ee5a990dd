#pragma once

#include <map>
#include <vector>

#include "framework/ui/ui_screen.h"

namespace taviq {

class CircularScroll;
class StoreItemID;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The screen on which bats, balls and packs are bought, and bats and balls equipped or borrowed for a video.
/// `GameManager::whatToShowOnStoreScreen` opens it directly on "Bats" or "Balls".
class Store : public UIScreen {
 public:
  enum class Window { Panels, Item, NotEnoughCoins, Confirmation, Success };

  Store() : UIScreen(UIScreenID::Store) { canGoBack = false; }

  /// Shows the panel of that type.
  void EnableStore(StoreITemType type);
  void WindowsController(Window window);
  void ShowItemInfo(StoreItemID& tile);
  void CloseItemInfoPopUp();
  /// Brings every tile up to date.
  void UpdateStoreInfo();
  /// From the next frame on, so that a back key of this one is not taken twice.
  Routine EnableCanGoBack();

  void OnClick(ui::Button& button) override;

  std::vector<Ref<SceneObject>> storeWindow;  ///< By `Window`.
  Ref<SceneObject> loading;
  Ref<SceneObject> storeItemPrefab;
  Ref<SceneObject> packItemPrefab;
  Ref<ui::Text> title;
  Ref<SceneObject> backButton;               ///< Is named after the step back that it makes at the time.
  std::vector<Ref<ui::Image>> itemPictures;  ///< Of the selected item, in the dialogs.
  float waitForSeconds = 3;                  ///< Before the tiles are built.

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine LoadStoreItems();
  void CreateTiles();
  void ShowOpeningPanel();
  void ShowPanel(StoreITemType type);
  void UpdateTitleBar();

  void ShowItemPicture(const StoreItemID& tile);
  void ShowItemButtons();
  void AskToBuy();
  void ConfirmBuy();
  void EquipSelected();
  void WatchVideo();

  void BackToStore();
  void OnEscape();

  std::map<StoreITemType, Ref<SceneObject>> storePanels;
  std::map<StoreITemType, Ref<CircularScroll>> carousels;
  std::vector<Ref<StoreItemID>> packTiles;
  Ref<StoreItemID> currentSelectedItem;
  StoreITemType curStoreType = StoreITemType::None;  ///< Kept between visits.
  Window shownWindow = Window::Panels;
  bool isBuilt = false;
  bool isDirectlyGoingToRequiredStore = false;
};

}  // namespace taviq
