#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// Builds the first four of its templates as buttons of the screen above it, under their own names.
class SlideUI : public Component {
 public:
  std::vector<Ref<SceneObject>> teams;

 private:
  void OnStart() override;
};

/// Two tabs, each over its own panel.
class ModeToggle : public Component {
 public:
  void OnlineMode() { Choose(true); }
  void OffnlineMode() { Choose(false); }

  Ref<SceneObject> onlineModePanel, offlineModePanel, onlineBtn, offlineBtn;
  TexturePtr yellowImg, whiteImg;  ///< Of the chosen tab and of the other.

 private:
  void Choose(bool isOnline);
};

/// Each child of one descendant is a toggle, which shows the child of another that has the same place.
class TogglePanels : public Component {
 public:
  std::string toggleGroupName = "SubMenuToggles";
  std::string panelParentName = "SubMenuPanel";
  int activeIndex = 0;

 private:
  void OnStart() override;
};

}  // namespace taviq
