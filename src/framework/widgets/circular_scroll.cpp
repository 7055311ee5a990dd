/*
 * Lays items out in a row and keeps the row endless by moving items from one end to the other.
 * Building runs from CheckItemAdded through CopyPrefabs and CollectItems to AllignItems. After
 * that, a frame advances the running glide, recycles the ends, ranks the items by distance and,
 * once the strip is slow, starts a glide that centres the nearest. Three lists hold the items in
 * different orders: actualOrder by creation, strip by place along the axis and items by rank, so
 * code that needs neighbours has to use strip.
 */
#include "framework/widgets/circular_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

constexpr float kSmallestScale = 0.9f;
constexpr float kSnapSeconds = 0.1f;     // real time
constexpr float kCentredWithin = 0.01f;  // canvas units

template <class T>
T* ComponentOfChild(const SceneObject& parent, std::string_view name) {
  const SceneObject* child = parent.Child(name);
  return child ? child->Get<T>() : nullptr;
}

}  // namespace

void CircularItem::SetScale(float scale) {
  Object().SetLocalScale(Vec3(scale));
  GlobalHelper::SetAlpha(Object().GetInChildren<ui::Text>(), scale);
}

void CircularStatic::Return() {
  if (!Object().Parent()) return;
  const Vec2 content = Object().Parent()->LocalPosition();
  // The first call records content position plus local position; later calls take the content's
  // movement off again. Recorded at 40 with the content at 0, the decoration gets 140 once the
  // content is at -100.
  if (!place) place = content + Vec2(Object().LocalPosition());
  Object().SetLocalPosition({*place - content, 0});
}

void CircularScroll::OnCreate() {
  scroll = Object().GetOrAdd<ui::ScrollView>();
  // An endless strip pushes its content ever farther, so the view must not hold it within bounds.
  scroll->movement = ui::ScrollView::Movement::Unrestricted;
  scroll->vertical = isVertical;
  scroll->horizontal = !isVertical;
}

void CircularScroll::OnStart() {
  if (actualOrder.empty()) CheckItemAdded();
}

void CircularScroll::CheckItemAdded() {
  contentRect = GlobalHelper::FindChild<ui::Rect>(Object(), objName);
  if (!contentRect) {
    log::Warn("The carousel {} has no child {}", Object().Path(), objName);
    return;
  }
  CopyPrefabs();
  if (duplicate) CopyPrefabs();
  CollectItems();
  // Has to be taken before AllignItems, whose ranking reorders items.
  actualOrder = items;
  AllignItems();
}

void CircularScroll::CopyPrefabs() {
  // While a screen is being opened, the one it replaces is still the current one.
  UIScreen* screen = Object().GetInParents<UIScreen>();
  if (!screen && UIScreenManager::Instance()) screen = UIScreenManager::Instance()->GetCurrentScreen();
  for (const SceneObject* prefab : itemPrefabs) {
    if (!prefab) continue;
    SceneObject& item = prefab->Clone(&contentRect->Object());
    item.GetOrAdd<CircularItem>();
    item.SetActive(true);
    if (auto* button = item.Get<ui::Button>(); button && screen) screen->Hook(*button);
  }
}

void CircularScroll::CollectItems() {
  const std::vector<CircularItem*> found = Object().GetAllInChildren<CircularItem>();
  items.assign(found.begin(), found.end());
  // Ranking reorders the children, so the order in which they were made has to be restored.
  const auto madeAt = [this](const Ref<CircularItem>& item) {
    const int index = IndexOf(actualOrder, item.Get());
    // Items that are not in actualOrder yet sort after the known ones, and the stable sort keeps
    // them in the order they were found.
    return index < 0 ? Count(actualOrder) : index;
  };
  std::ranges::stable_sort(items, {}, madeAt);
}

void CircularScroll::AllignItems() {
  if (!contentRect) return;
  CollectItems();
  strip = items;
  layer = Object().GetInChildren<CircularStatic>();
  snap.reset();
  // The first item's middle lies on the window's edge. In a window of 300, items of 100 with the
  // gap of -10 get -150, -60, 30 and 120.
  float distance = -WindowLength() / 2;
  for (CircularItem* item : strip) {
    item->GetRect().SetAnchoredPosition({});
    Place(*item, distance);
    distance += Length(*item) + offset;
  }
  Rank();
  if (currentHighlighted) CentreOn(*currentHighlighted);
}

void CircularScroll::ClearAll() {
  itemPrefabs.clear();
  for (CircularItem* item : Object().GetAllInChildren<CircularItem>()) {
    // Inactive items are not collected, so a strip that is rebuilt before these are gone leaves
    // them out.
    item->SetObjectActive(false);
    item->Object().Destroy();
  }
  items.clear();
  strip.clear();
  actualOrder.clear();
  currentHighlighted = nullptr;
}

void CircularScroll::CentreOn(CircularItem& item) {
  if (!contentRect) return;
  snap.reset();
  if (scroll) scroll->StopMovement();
  SetContentPosition(ContentPosition() - Distance(item));
  Recycle();
  Rank();
  ShowHighlights();
}

void CircularScroll::Step(int direction) {
  const int index = IndexOf(strip, currentHighlighted.Get());
  if (index < 0) return;
  // The remainder keeps the sign of direction, so the count is added before the second one: from
  // index 0 of 5, -1 gives 4. An empty strip has returned above, so the count is not zero here.
  const CircularItem* next = strip[(index + direction % Count(strip) + Count(strip)) % Count(strip)];
  if (!next) return;
  if (scroll) scroll->StopMovement();
  snap = Snap{ContentPosition(), ContentPosition() - Distance(*next), 0};
}

void CircularScroll::OnFrame() {
  const auto isGone = [](const Ref<CircularItem>& item) { return !item; };
  std::erase_if(items, isGone);
  std::erase_if(strip, isGone);
  if (items.empty() || !contentRect) return;

  if (scroll->IsDragging()) snap.reset();
  Glide();
  Recycle();
  Rank();
  if (snap || scroll->IsDragging() || std::abs(scroll->velocity[Axis()]) >= forceStopVel) return;

  scroll->StopMovement();
  const float distance = Distance(*currentHighlighted);
  // Without the tolerance, a tiny rounding remainder could start a new glide again and again.
  if (std::abs(distance) > kCentredWithin) snap = Snap{ContentPosition(), ContentPosition() - distance, 0};
  ShowHighlights();
}

void CircularScroll::Glide() {
  if (!snap) return;
  snap->progress += time::RealDelta() / kSnapSeconds;
  const bool hasArrived = snap->progress >= 1;
  SetContentPosition(Lerp(snap->from, snap->to, snap->progress));
  if (hasArrived) snap.reset();
}

// The cap on moves ends the loop whatever the distances are. With no item or just one the loop
// body is not entered, so front and back exist inside it.
void CircularScroll::Recycle() {
  const float edge = WindowLength() / 2;
  // An item moves only to a place nearer the middle, so the two ends never pass one back and forth.
  for (int moves = 1; moves < Count(strip) * Count(strip); ++moves) {
    CircularItem& first = *strip.front();
    CircularItem& last = *strip.back();
    const float afterLast = Distance(last) + Length(last) + offset;
    const float beforeFirst = Distance(first) - Length(first) - offset;
    // Take a window of 300 and five items of 100 at a pitch of 90. With the first at -250 and the
    // last at 110, the place after the last is 200, nearer than 250, so the first moves there.
    // With the first at -210 that place would be 240, so it stays.
    if (Distance(first) + Length(first) / 2 < -edge && afterLast < -Distance(first) - 1) {
      Place(first, afterLast);
      // Keeps strip sorted by place, which the next pass and Step rely on.
      std::ranges::rotate(strip, strip.begin() + 1);
    } else if (Distance(last) - Length(last) / 2 > edge && -beforeFirst < Distance(last) - 1) {
      Place(last, beforeFirst);
      std::ranges::rotate(strip, strip.end() - 1);
    } else {
      return;
    }
  }
}

void CircularScroll::Rank() {
  // Rounding down makes distances within the same unit equal, and the stable sort then leaves
  // those items in their present order instead of swapping them over a fraction.
  const auto away = [this](const CircularItem* item) { return std::floor(std::abs(Distance(*item))); };
  std::ranges::stable_sort(items, std::greater(), away);
  currentHighlighted = items.empty() ? nullptr : items.back();
  if (!currentHighlighted) return;

  const float zone = std::max(WindowLength() * scaleFactor, 1.f);
  for (int index = 0; index < Count(items); ++index) {
    // With a zone of 300, an item 15 away gets 0.95, and from 30 on the scale stays at 0.9.
    if (scaleDownItemsOnScorll) items[index]->SetScale(Clamp(1 - away(items[index]) / zone, kSmallestScale, 1));
    if (items[index]->Object().SiblingIndex() != index) items[index]->Object().SetSiblingIndex(index);
  }
  if (layer) layer->Object().SetSiblingIndex(Count(items) - 1);  // under the selection only
}

void CircularScroll::ShowHighlights() {
  for (const CircularItem* item : items) {
    const bool selected = item == currentHighlighted;
    auto* highlight = ComponentOfChild<ui::Image>(item->Object(), "HighLight");
    GlobalHelper::SetAlpha(highlight, selected ? 1 : 0);
    auto* label = ComponentOfChild<ui::Text>(item->Object(), "Label");
    // The highlight's own alpha was just set to 0 unless the item is selected, so the label takes
    // its colour at full alpha to stay visible.
    if (textFadeAway && highlight && label) label->color = highlight->color.WithAlpha(1);
    if (!changeTextColor) continue;
    for (const char* name : {"OversTxt", "OversTxt_Child"}) {
      if (auto* text = GlobalHelper::FindChild<ui::Text>(item->Object(), name)) {
        text->color = selected ? colors::kBlack : colors::kWhite;
      }
    }
  }
}

float CircularScroll::WindowLength() const { return Object().GetOrAdd<ui::Rect>().Size()[Axis()]; }

float CircularScroll::Length(const CircularItem& item) const { return item.GetRect().Size()[Axis()]; }

float CircularScroll::Distance(const CircularItem& item) const {
  return item.GetRect().AnchoredPosition()[Axis()] + ContentPosition();
}

float CircularScroll::ContentPosition() const { return contentRect->AnchoredPosition()[Axis()]; }

void CircularScroll::SetContentPosition(float position) {
  Vec2 place = contentRect->AnchoredPosition();
  place[Axis()] = position;
  contentRect->SetAnchoredPosition(place);
}

void CircularScroll::Place(CircularItem& item, float distance) {
  Vec2 place = item.GetRect().AnchoredPosition();
  place[Axis()] = distance - ContentPosition();
  item.GetRect().SetAnchoredPosition(place);
}

}  // namespace taviq
