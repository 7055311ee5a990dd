#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// Shows what the version check found: the update pop-up and then the coming-soon notice. They are the children
/// "UpdatePopup" and "ComingSoonPopup" of its child "VersionChecker". While one is up, the back key is its alone.
class VersionCheckerUI : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool Show(std::string_view popupName, const TexturePtr& picture, std::string_view message);
  void Hide();
  void CheckComingSoon();
  void OnClick(std::string_view buttonName);
  void Back();

  Ref<SceneObject> shown;
  bool isForced = false;
};

}  // namespace taviq
