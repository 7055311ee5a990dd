/*
 * Builds a looping picker from a Carousel, along with its framed items and a pair of arrows that
 * step through it. The picker carries the CircularScroll, each item a CircularItem, and the arrows
 * find the scroll through their shared parent once the layout is built.
 */
#include "content/theme/picker.h"

#include "content/theme/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"

namespace taviq::content {
namespace {

constexpr float kItemGap = 4;
constexpr float kFrameWidth = 4;
constexpr float kFrameRadius = 14;

Node Arrow(std::string name, std::string icon, int direction) {
  // The search starts at the arrow's parent, so the picker has to be beside the arrow or below a
  // sibling, as WithArrows arranges.
  return IconButton(std::move(name), std::move(icon)).Then([direction](SceneObject& arrow) {
    CircularScroll* scroll = arrow.Parent()->GetInChildren<CircularScroll>(Inactive::Include);
    arrow.Get<ui::Button>()->clicked.Connect(scroll, [scroll, direction] { scroll->Step(direction); });
  });
}

}  // namespace

Node Picker(std::string name, Nodes items, bool vertical) {
  return Carousel(std::move(name), "Content", std::move(items))
      .With<CircularScroll>([vertical](CircularScroll& scroll) {
        scroll.isVertical = vertical;
        scroll.offset = kItemGap;
      })
      .With<ScrollController>();
}

Node PickerItem(std::string name, float width, float height, Nodes children) {
  // The shape is set in a link and so replaces whatever the steps of Box gave it. Stretch keeps
  // the frame out of the card's flow.
  Node frame = Box("HighLight", colors::kWhite).Stretch().With<ui::Image>([](ui::Image& image) {
    image.shape = {.radius = kFrameRadius,
                   .gradient = {palette::kGold.WithAlpha(0.04f), palette::kGold.WithAlpha(0.2f)},
                   .borderWidth = kFrameWidth,
                   .borderColor = palette::kGold};
  });
  return Card(std::move(name), std::move(children))
      .Add({frame})
      .Align(Anchor::Centre)
      .Size(width, height)
      .With<CircularItem>();
}

// The arrows are named after the row: "maps" gives "mapsPrev" and "mapsNext", which step by -1 and
// 1.
Node WithArrows(const std::string& name, Node picker) {
  return Row(name, {Arrow(name + "Prev", "back", -1), std::move(picker), Arrow(name + "Next", "next", 1)});
}

}  // namespace taviq::content
