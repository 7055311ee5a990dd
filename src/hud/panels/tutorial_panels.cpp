/*
 * Runs three teaching aids: swipe arrows for numbered buttons, an overlay with text and a tap
 * hint, and the dots under the help pages. A button press replaces the arrow copy with one turned
 * to the matching angle. The overlay switches its own image between blocking touches and letting
 * them through. The dots follow the carousel by checking its highlighted page in each frame.
 */
#include "hud/panels/tutorial_panels.h"

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_util.h"
#include "framework/widgets/circular_scroll.h"

namespace taviq {
namespace {

/// The entry of `angles` for the buttons "1" to "8".
constexpr std::array kAngleOfButton{0, 1, 2, 3, 5, 4, 6, 7};
constexpr float kTapHintInset = 70;

}  // namespace

void TutorialScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  // A name that is no number gives index -1, which the range check refuses. Button "5" gives index
  // 4, whose entry is 5, the angle for up left.
  const int index = ParseInt(button.Object().name).value_or(0) - 1;
  if (!HasIndex(kAngleOfButton, index) || !swipeObject) return;

  // The previous copy goes first, so that arrows do not pile up.
  if (arrow) arrow->Destroy();
  arrow = swipeObject->Clone(swipeObject->Parent());
  arrow->SetLocalEuler({0, 0, angles[kAngleOfButton[index]]});
  arrow->SetActive(true);
  SetAnimatorFlag(arrow, "Play");
}

TutorialPanel* TutorialPanel::Instance() { return SceneInstance<TutorialPanel>(Inactive::Include); }

void TutorialPanel::ShowText(const std::string& text) {
  WriteText(this, "InfoTxt", text);
  ShowChild(this, "InfoTxt", !text.empty());
  BlockTouches(!text.empty());
}

void TutorialPanel::ShowTapTutorial(int shotType, bool val) {
  ShowChild(this, "TapTutorial", val);
  BlockTouches(val);
  auto* hint = ChildWith<ui::Rect>(this, "TapTutorialAnim");
  if (!hint || !val) return;
  const bool isLow = shotType == 0;
  // Pivot and anchors sit on the same edge, so the offset counts from there: 70 up from the bottom
  // or 70 down from the top.
  UIUtil::SetPivotAndAnchors(*hint, {0.5f, isLow ? 0 : 1});
  hint->SetAnchoredPosition({0, isLow ? kTapHintInset : -kTapHintInset});
}

void TutorialPanel::BlockTouches(bool val) {
  if (auto* image = Object().Get<ui::Image>()) image->blocksPointer = val;
}

void ContolsHelp::OnFrame() {
  const auto* carousel = Object().Get<CircularScroll>();
  const SceneObject* page = carousel ? carousel->GetHighlightedItem() : nullptr;
  if (page && page->name != highlightedPage) HighligtDot(page->name);
}

void ContolsHelp::HighligtDot(const std::string& pageName) {
  // Remembered before the checks, so a page whose name is no number is not tried again in each
  // frame.
  highlightedPage = pageName;
  const std::optional<int> page = ParseInt(pageName);
  const SceneObject* dots = Child(this, "Dots");
  if (!page || !dots) return;
  int index = 0;
  for (ui::Image* dot : dots->GetAllInChildren<ui::Image>()) {
    // Page "2" lights the third dot; a number beyond the dots lights none.
    dot->texture = index++ == *page ? highLightedDotSprite : normalDotSprite;
  }
}

}  // namespace taviq
