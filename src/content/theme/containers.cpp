/*
 * Builds the theme's containers: canvases, flows of rows, columns and grids, spacers, and
 * scrolling lists. The flows are nodes passed through Flowing and then made Flexible, so that they
 * adapt to the container they land in. The scrolling ones share Window, which clips its content
 * and hands it to a scroll view. Downwards pins that content to the top and adds a scrollbar,
 * Strip pins it to the left, and Carousel lets it move without limits.
 */
#include "content/theme/style.h"
#include "content/theme/theme.h"

namespace taviq::content {
namespace {

using namespace style;
using Flow = ui::Layout::Flow;

/// Keeps the frames and shadows of items from being clipped.
constexpr float kListInset = 4;
constexpr float kBarWidth = 5;
/// What a list takes where nothing decides its height.
constexpr float kNaturalListHeight = 260;

// Fill must follow Height: it changes the rules but keeps the length of 260, which Place still
// uses as the starting size inside a flow. Outside a flow the window stretches over its parent
// instead.
Node Window(std::string name, Node content, bool sideways) {
  return Node(std::move(name), {std::move(content)})
      .Height(kNaturalListHeight)
      .Fill()
      .With<ui::Clip>()
      .With<ui::ScrollView>([sideways](ui::ScrollView& view) {
        // The content has to stay the first child; Downwards adds its bar after it.
        view.content = view.Object().Child(0)->Get<ui::Rect>();
        view.horizontal = sideways;
        view.vertical = !sideways;
      });
}

// The negative offset leads outwards: the bar's right edge lies 5 + 4 = 9 units past the window's,
// which leaves a gap of 4 beside the 5-wide bar. It starts hidden and is bound to the scroll view
// of the window above it.
Node Bar() {
  const Node handle = Box("handle", palette::kMuted).Radius(ui::Shape::kRound).Bind(&ui::Slider::handle);
  return Box("scrollbar", palette::kInk.WithAlpha(0.5f), {handle})
      .Radius(ui::Shape::kRound)
      .Width(kBarWidth)
      .At(Anchor::Right, -kBarWidth - kListInset, kListInset)
      .Hidden()
      .With<ui::ScrollBar>([](ui::ScrollBar& bar) {
        bar.vertical = true;
        bar.transition = ui::Control::Transition::None;
        bar.SetInteractable(false);
      })
      .Bind(&ui::ScrollView::bar);
}

Node Downwards(std::string name, Node content) {
  content.At(Anchor::Top).FillWidth().Padding(0, kListInset);
  return Window(std::move(name), std::move(content), false).Add({Bar()}).With<ui::Clip>([](ui::Clip& clip) {
    // Matches the 9 units by which Bar reaches past the edge, so change the two together. This
    // reuses the Clip that Window added.
    clip.margin.x = kBarWidth + kListInset;
  });
}

}  // namespace

Node Canvas(std::string name, Nodes children, int sortOrder) {
  return Node(std::move(name), std::move(children)).Size(1280, 720).Do([sortOrder](SceneObject& object) {
    auto& canvas = object.Add<ui::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.FitScreen();
  });
}

Node Group(std::string name, Nodes children) { return Node(std::move(name), std::move(children)).Fill(); }

Node Row(Nodes children) { return Row("row", std::move(children)); }

// Fills the width of a column or grid but hugs its items inside another row, whereas Column and
// Grid fill there too.
Node Row(std::string name, Nodes children) {
  return Flowing(Node(std::move(name), std::move(children)), Flow::Row).Flexible();
}

Node Column(Nodes children) { return Column("column", std::move(children)); }

Node Column(std::string name, Nodes children) {
  return Flowing(Node(std::move(name), std::move(children)), Flow::Column, 12).Flexible(true);
}

Node Grid(std::string name, int columns, Nodes children) {
  return Flowing(Node(std::move(name), std::move(children)), Flow::Grid)
      .Flexible(true)
      .Do([columns](SceneObject& object) { object.Get<ui::Layout>()->columns = columns; });
}

Node Spacer() { return Node("spacer").Fill(); }

// Needs a parent. The parent's layout is already there, because a node's steps run before its
// children are created. Space(12) is 12 by 0 in a row, and 0 by 12 in a column or where there is
// no layout.
Node Space(float length) {
  return Node("space").Do([length](SceneObject& object) {
    const auto* layout = object.Parent()->Get<ui::Layout>();
    object.Get<ui::Rect>()->SetSize(layout && layout->flow == Flow::Row ? Vec2(length, 0) : Vec2(0, length));
  });
}

Node List(std::string name, std::string contentName, Nodes items) {
  return Downwards(std::move(name), Column(std::move(contentName), std::move(items)).Gap(6));
}

Node GridList(std::string name, std::string contentName, int columns, Nodes items) {
  return Downwards(std::move(name), Grid(std::move(contentName), columns, std::move(items)));
}

Node Strip(std::string name, std::string contentName, Nodes items) {
  // Being pinned takes the row out of any flow, so it hugs the width of its items and grows
  // rightwards from the left edge.
  Node content = Row(std::move(contentName), std::move(items)).At(Anchor::Left).FillHeight().Padding(kSmallGap);
  return Window(std::move(name), std::move(content), true);
}

Node Carousel(std::string name, std::string contentName, Nodes items) {
  // Runs after Window's own setup, on the same scroll view.
  return Window(std::move(name), Group(std::move(contentName), std::move(items)), true)
      .With<ui::ScrollView>([](ui::ScrollView& view) { view.movement = ui::ScrollView::Movement::Unrestricted; });
}

}  // namespace taviq::content
