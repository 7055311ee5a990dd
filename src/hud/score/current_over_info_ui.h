#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// The over in progress, ball by ball. Its items are reused from over to over.
class CurrentOverInfoUI : public Component {
 public:
  /// May be null.
  static CurrentOverInfoUI* Instance();

  /// `data` is the ball's notation: "4", "1lb", "W".
  void ShowBallData(const std::string& data);
  void Reset();

  Ref<SceneObject> itemPrefab;
  // An item's colour tells what kind of ball it was.
  Color plainColor, fourColor, sixColor, wicketColor, extraColor;

 private:
  void OnStart() override;
  Color ColorOf(const std::string& data) const;

  std::vector<Ref<SceneObject>> items;
  size_t shownCount = 0;
};

}  // namespace taviq
