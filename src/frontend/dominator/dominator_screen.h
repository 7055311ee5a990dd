#pragma once

#include <memory>

#include "frontend/dominator/dominator_category.h"
#include "frontend/menu_page.h"

namespace taviq {

class Bundle;
class Challenge;

/// The dominator's page: the categories, and within each its stars, whose challenges unlock one after another.
class DominatorScreen : public MenuPage {
 public:
  enum class SubState { Category, Task };

  DominatorScreen() : MenuPage(UIScreenID::Dominator) {}
  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

  /// Templates. Their own pictures stand in while the downloaded ones are missing.
  Ref<SceneObject> categoryPrefab, playerTaskPrefab;
  bool unLockChallenges = false;  ///< Opens every challenge that is not dominated yet.

 private:
  void OnEnable() override;
  void StepBack() override;

  void ShowView(SubState state);
  void ShowCategories();
  void ShowStars(const DominatorCategory& category);
  void ShowChallenge(const SceneObject& tile, const Challenge& challenge);
  void ShowPicture(const SceneObject* frame, const std::string& entry) const;

  void ShowProfilePicture();
  Routine FetchProfilePicture();

  SubState currentState = SubState::Category;
  std::vector<DominatorCategory> categories;
  std::shared_ptr<Bundle> pictures;
};

}  // namespace taviq
