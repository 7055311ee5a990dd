/*
 * Shows the balls of the current over as a row of coloured items. A ball takes the next item of a
 * pool that grows by cloning the prefab, and Reset hides the items and sets the count back, so the
 * next over fills the same ones from the start.
 */
#include "hud/score/current_over_info_ui.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "match/session_manager.h"

namespace taviq {
namespace {

/// The strip has room for no more; in a longer over the oldest make way.
constexpr size_t kMostBallsShown = 9;

}  // namespace

CurrentOverInfoUI* CurrentOverInfoUI::Instance() { return SceneInstance<CurrentOverInfoUI>(Inactive::Include); }

// A continued test match begins in the middle of an over.
void CurrentOverInfoUI::OnStart() {
  const SessionManager* session = SessionManager::Instance();
  if (!session) return;
  Reset();
  for (const std::string& ball : session->currentOverInfo) ShowBallData(ball);
}

void CurrentOverInfoUI::ShowBallData(const std::string& data) {
  SceneObject* parent = Child(this, "LayoutParent");
  if (!itemPrefab || !parent || IsSpecialMode()) return;
  if (shownCount == items.size()) items.emplace_back(itemPrefab->Clone(parent));

  // With nine balls out, the tenth hides items[0] and the eleventh items[1]; shownCount goes on
  // growing until Reset.
  if (shownCount >= kMostBallsShown) items[shownCount - kMostBallsShown]->SetActive(false);
  SceneObject& item = *items[shownCount++];
  item.SetActive(true);
  item.Get<ui::Image>()->color = ColorOf(data);
  WriteText(&item, data);
}

void CurrentOverInfoUI::Reset() {
  for (SceneObject* item : items) item->SetActive(false);
  shownCount = 0;
}

Color CurrentOverInfoUI::ColorOf(const std::string& data) const {
  // The wicket test comes first, so a text such as "1W" gets the wicket colour. Of the plain
  // numbers, 4 and 5 share fourColor.
  if (data.ends_with('W')) return wicketColor;
  const std::optional<int> runs = ParseInt(data);
  if (!runs) return extraColor;
  if (*runs >= 6) return sixColor;
  return *runs >= 4 ? fourColor : plainColor;
}

}  // namespace taviq
