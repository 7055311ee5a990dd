#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace taviq {

/// Marks an item of a `CircularScroll`. Its anchors and pivot are at the centre.
class CircularItem : public Component {
 public:
  ui::Rect& GetRect() const { return Object().GetOrAdd<ui::Rect>(); }
  float GetScale() const { return Object().LocalScale().x; }
  /// Its first label fades as it shrinks.
  void SetScale(float scale);
};

/// A decoration among a carousel's items that stays where it started while they move.
class CircularStatic : public Component {
 public:
  void Return();

  void OnAfterMovement() override { Return(); }

 private:
  std::optional<Vec2> place;  ///< In the carousel's window.
};

/// An endless strip of items on the `ui::ScrollView` beside it. Items that leave one end come back at the other, and
/// when the strip slows down the one nearest the middle glides there and is the selection.
class CircularScroll : public Component {
 public:
  /// Builds the strip, if there are templates or items. It does so itself when it starts.
  void CheckItemAdded();
  /// Collects the active items again and lays them out from the window's first edge.
  void AllignItems();
  /// Forgets the templates and destroys the items.
  void ClearAll();
  /// Brings an item to the middle at once.
  void CentreOn(CircularItem& item);
  /// Glides to the next item (1) or the previous one (-1).
  void Step(int direction);

  /// The selection; null until the strip is built.
  CircularItem* GetSelectedItem() const { return currentHighlighted; }
  SceneObject* GetHighlightedItem() const { return currentHighlighted ? &currentHighlighted->Object() : nullptr; }
  /// The items as they were created.
  const std::vector<Ref<CircularItem>>& IntialOrder() const { return actualOrder; }

  /// Copied into the strip when it is built; they may be inactive. Their buttons click on the screen that is current.
  std::vector<Ref<SceneObject>> itemPrefabs;
  bool duplicate = false;  ///< Copies each twice, so that a short list fills the loop.
  float offset = -10;      ///< The gap between items.
  bool isVertical = false;
  bool scaleDownItemsOnScorll = true;
  float scaleFactor = 1;         ///< Widens the zone in which items shrink.
  float forceStopVel = 100;      ///< Units a second, below which the strip snaps.
  bool textFadeAway = false;     ///< Gives each "Label" the colour of its item's "HighLight".
  bool changeTextColor = false;  ///< Makes "OversTxt" and "OversTxt_Child" black on the selection, else white.
  std::string objName = "Content";
  std::vector<Ref<CircularItem>> items;  ///< Farthest from the middle first.

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Snap {
    float from, to, progress;
  };

  int Axis() const { return isVertical ? 1 : 0; }
  float WindowLength() const;
  float Length(const CircularItem& item) const;
  /// From the middle of the window.
  float Distance(const CircularItem& item) const;
  float ContentPosition() const;
  void SetContentPosition(float position);
  void Place(CircularItem& item, float distance);

  void CollectItems();
  void CopyPrefabs();
  void Recycle();
  void Rank();
  void Glide();
  void ShowHighlights();

  Ref<ui::ScrollView> scroll;
  Ref<ui::Rect> contentRect;
  Ref<CircularStatic> layer;
  Ref<CircularItem> currentHighlighted;
  std::vector<Ref<CircularItem>> actualOrder;
  std::vector<Ref<CircularItem>> strip;  ///< Along the axis.
  std::optional<Snap> snap;
};

}  // namespace taviq
