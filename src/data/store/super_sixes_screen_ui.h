#pragma once

#include <vector>

#include "frontend/menu_page.h"

namespace taviq {

class CircularScroll;
class StoreItemID;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The screen before a super-sixes challenge: the level reached, and a carousel from which a bat is bought, borrowed or
/// equipped.
class SuperSixesScreenUI : public MenuPage {
 public:
  enum class Window { Bats, Confirmation, Success, NotEnoughCoins };

  SuperSixesScreenUI() : MenuPage(UIScreenID::SuperSixesScreen) {}

  void WindowsController(Window window);
  /// Makes this bat the one that the buttons act on.
  void ShowBatItemInfo(StoreItemID& tile);
  void ShowEquippedBat();
  void ShowCurrentChallengeInfo();

  void OnClick(ui::Button& button) override;

  std::vector<Ref<SceneObject>> storeWindows;  ///< By `Window`.
  Ref<SceneObject> storePrefab;
  Ref<ui::Text> batName;
  Ref<ui::Image> batImage;                   ///< Of the recommended bat.
  std::vector<Ref<ui::Image>> itemPictures;  ///< Of the bat in the middle, in the dialogs.

  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine LoadStoreItems();
  void UpdateBatItems();

  void AskToBuy();
  void ConfirmBuy();
  void EquipShownBat();
  void StepBack() override;

  Ref<CircularScroll> carousel;
  Ref<StoreItemID> currentStoreItem;
  Window shownWindow = Window::Bats;
  bool isBuilt = false;
};

}  // namespace taviq
