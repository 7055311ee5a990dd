/*
 * Turns a Node, a recipe held by value, into scene objects. The modifiers only record sizes, steps
 * and links. Build then creates the tree from the top down, placing each object and running its
 * steps before its children are made, and runs the links once the whole tree exists. Steps and
 * links keep the order in which they were chained, so a later modifier of the same kind sees and
 * may override an earlier one.
 */
#include "content/theme/node.h"

#include "content/theme/palette.h"
#include "content/theme/style.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace taviq::content {
namespace {

using ui::Sizing;

/// How far the edge of a pressed button draws in, whatever its size.
constexpr float kPressInset = 4;
constexpr float kSmallestPressedScale = 0.92f;
constexpr float kLargeButtonPressedScale = 0.98f;
constexpr Color kDisabledButton{0.5f, 0.53f, 0.62f};
/// Lighter, because a row that cannot be picked is still there to be read.
constexpr Color kDisabledToggle{0.72f, 0.74f, 0.8f};

// Relies on Anchor listing its values row by row from the top left, three to a row. Top is 1,
// which gives (0.5, 1); BottomRight is 8, which gives (1, 0).
Vec2 FractionOf(Anchor anchor) {
  const int column = ToInt(anchor) % 3, row = ToInt(anchor) / 3;
  return {column / 2.f, 1 - row / 2.f};
}

// Belongs in a link: the label may be on a child, which does not exist during the steps. A missing
// label is logged and skipped.
template <class Change>
Node::Step OnLabel(Change change) {
  return [change](SceneObject& object) {
    if (const Ref<ui::Text> label = Found(&object)) change(*label);
  };
}

// Does nothing, silently, on a node without a layout. As a step, it has to be chained after the
// one that adds the layout.
template <class Change>
Node::Step OnLayout(Change change) {
  return [change](SceneObject& object) {
    if (auto* layout = object.Get<ui::Layout>()) change(*layout);
  };
}

// The scale draws each side in by 4 units: at width 180 it is 1 - 8 / 180, about 0.96. Below a
// width of 100 the floor of 0.92 takes over. A stretched rect has a size delta of zero or less,
// which says nothing about its width, so it gets the fixed scale.
void SetReactions(ui::Control& control, Color disabled) {
  const float width = control.GetRect().SizeDelta().x;
  control.disabledColor = disabled;
  control.pressedScale =
      width > 0 ? std::max(kSmallestPressedScale, 1 - 2 * kPressInset / width) : kLargeButtonPressedScale;
}

}  // namespace

void Found::ReportMismatch(const SceneObject& object) {
  log::Error("The layout links {} to a component that is not there", object.Path());
}

// After a miss, the result converts to a null Ref without logging a second error.
Found Named(const SceneObject& root, std::string_view name) {
  SceneObject* object = root.Find(name);
  if (!object) log::Error("The layout {} has no object named {}", root.Path(), name);
  return Found(object);
}

Found Named(const Component& owner, std::string_view name) { return Named(owner.Object(), name); }

void RegisterTemplate(std::string path, Node (*layout)()) {
  // The layout function runs at each instantiation, not at registration.
  templates::Register(std::move(path),
                      [layout](SceneObject* parent) -> SceneObject& { return layout().Build(parent); });
}

Node::Node(std::string name, Nodes children) : name(std::move(name)), children(std::move(children)) {}
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node::~Node() = default;
Node& Node::operator=(const Node&) = default;
Node& Node::operator=(Node&&) noexcept = default;

SceneObject& Node::Build(SceneObject* parent) const {
  // Must live until the links have run, or components would wake with their fields still unbound.
  const WakeHold hold;
  Made made;
  Create(parent, made);
  // Objects are listed as they are created, parents before children, which gives the links their
  // order and makes the first entry the root. The list points into this tree of nodes, so no link
  // may alter it.
  for (const auto& [node, object] : made)
    for (const Step& link : node->links) link(*object);
  return *made.front().second;
}

void Node::Create(SceneObject* parent, Made& made) const {
  SceneObject& object = SceneObject::Create(name, parent);
  made.emplace_back(this, &object);
  object.SetActive(!hidden);
  Place(object.Add<ui::Rect>(), parent);
  // These come before the children because Place and Space read the parent's layout, which a step
  // adds.
  for (const Step& step : steps) step(object);
  for (const Node& child : children) child.Create(&object, made);
}

void Node::Place(ui::Rect& rect, const SceneObject* parent) const {
  // A pinned node is treated as if its parent had no layout.
  const ui::Layout* flow = parent && !pin ? parent->Get<ui::Layout>() : nullptr;
  // A template that is built with no parent is usually bound for a list.
  const bool inColumn = flow ? flow->flow != ui::Layout::Flow::Row : !parent && !pin;
  // Flexible containers fill the width here; if neither case holds, the rule in `extent` applies,
  // which for them is Hug.
  const bool flexes = (flex != Flex::Never && inColumn) || (flex == Flex::InFlows && flow);
  rect.widthRule = flexes ? Sizing::Fill : extent[0].rule;
  rect.heightRule = extent[1].rule;
  rect.weight = weight;
  rect.ignoresLayout = pin.has_value();

  const Vec2 pivot = FractionOf(pin.value_or(Anchor::Centre));
  Vec2 min = pivot, max = pivot, size, position;
  for (const int axis : {0, 1}) {
    size[axis] = extent[axis].length;
    // Turns an offset from the right or top edge inwards: 10 from the right becomes -10.
    position[axis] = pivot[axis] == 1 ? -offset[axis] : offset[axis];
    // In a flow the layout applies the rule, so the plain length is enough.
    if (flow || extent[axis].rule != Sizing::Fill) continue;
    min[axis] = 0;
    max[axis] = 1;
    // With anchors at both edges, the size is relative to the parent. Pinned left with an offset
    // of 18, a filling node gets a size of -36 and a position of 36 * 0.5 = 18, which is a margin
    // of 18 on both sides.
    size[axis] = -2 * (inset + std::abs(offset[axis]));
    position[axis] = -size[axis] * (0.5f - pivot[axis]);
  }
  rect.SetAnchors(min, max);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

Node& Node::Name(std::string newName) {
  name = std::move(newName);
  return *this;
}

Node& Node::Hidden() {
  hidden = true;
  return *this;
}

Node& Node::Add(Nodes more) {
  std::ranges::move(more, std::back_inserter(children));
  return *this;
}

Node& Node::Width(float width) {
  extent[0] = {Sizing::Fixed, width};
  flex = Flex::Never;
  return *this;
}

Node& Node::Height(float height) {
  extent[1] = {Sizing::Fixed, height};
  return *this;
}

Node& Node::FillWidth(float share) {
  extent[0].rule = Sizing::Fill;
  flex = Flex::Never;
  // Both axes share one weight. A share of 1 leaves it alone, so FillWidth(2).FillHeight() keeps
  // the 2.
  if (share != 1) weight = share;
  return *this;
}

Node& Node::FillHeight(float share) {
  extent[1].rule = Sizing::Fill;
  if (share != 1) weight = share;
  return *this;
}

Node& Node::HugWidth(float least) {
  extent[0] = {Sizing::Hug, least};
  flex = Flex::Never;
  return *this;
}

Node& Node::HugHeight(float least) {
  extent[1] = {Sizing::Hug, least};
  return *this;
}

// Hug is the fallback for where Place finds no flow to fill. Width, FillWidth and HugWidth switch
// the flexing off again, so the last call wins.
Node& Node::Flexible(bool inRows) {
  extent[0].rule = Sizing::Hug;
  flex = inRows ? Flex::InFlows : Flex::InColumns;
  return *this;
}

Node& Node::At(Anchor anchor, float x, float y) {
  pin = anchor;
  offset = {x, y};
  return *this;
}

Node& Node::Stretch(float margin) {
  inset = margin;
  // At clears any earlier offset, which Place would otherwise add to the margin.
  return At(Anchor::Centre).Fill();
}

Node& Node::Rotated(float degrees) {
  return Do([degrees](SceneObject& object) { object.SetLocalEuler({0, 0, degrees}); });
}

Node& Node::Gap(float gap) {
  return Do(OnLayout([gap](ui::Layout& layout) { layout.gap = gap; }));
}

Node& Node::Padding(float horizontal, float vertical) {
  return Do(OnLayout([=](ui::Layout& layout) { layout.padding = {horizontal, vertical, horizontal, vertical}; }));
}

Node& Node::Align(Anchor anchor) {
  // Something that hugs has no room to align in.
  if (extent[0].rule == Sizing::Hug && flex == Flex::Never && children.empty()) Flexible();
  return Do([align = FractionOf(anchor)](SceneObject& object) {
    if (auto* layout = object.Get<ui::Layout>()) layout->align = align;
    if (auto* label = object.Get<ui::Text>()) label->align = align;
  });
}

Node& Node::Tint(Color color) {
  return Do([color](SceneObject& object) {
    // A bare node gets an image to carry the colour, one that lets touches through.
    if (!object.Get<ui::Graphic>()) object.Add<ui::Image>().blocksPointer = false;
    object.Get<ui::Graphic>()->color = color;
    // A themed face keeps its hue in its gradient; a hollow one stays hollow.
    auto* image = object.Get<ui::Image>();
    if (image && image->shape.gradient.from != colors::kWhite && image->shape.gradient.from.a > 0)
      image->shape.gradient = style::Sheen(color);
  });
}

Node& Node::Radius(float radius) {
  return Do([radius](SceneObject& object) {
    if (auto* image = object.Get<ui::Image>()) image->shape.radius = radius;
  });
}

Node& Node::FontSize(float size) {
  return Then(OnLabel([size](ui::Text& label) { label.fontSize = size; }));
}

Node& Node::Wrapped() {
  return Then(OnLabel([](ui::Text& label) { label.wraps = true; }));
}

// The width follows the font size at the time the link runs, so FontSize has to be chained before
// this. Size 32 gives 1.45, raised to 1.5; from 110 upwards it stays at 5.
Node& Node::Outlined() {
  return Then(OnLabel([](ui::Text& label) {
    label.outlineWidth = label.shadowDrop = Clamp(label.fontSize / 22, 1.5f, 5);
    label.outlineColor = palette::kInk;
  }));
}

Node& Node::AsButton() {
  return With<ui::Button>([](ui::Button& button) { SetReactions(button, kDisabledButton); });
}

Node& Node::AsToggle() {
  const ui::Gradient wash{palette::kSky.WithAlpha(0.04f), palette::kSky.WithAlpha(0.2f)};
  Add({style::Shaped(Node("chosen"), style::WithBorder({.gradient = wash}, palette::kGold, 3)).Stretch()});
  *this = style::Toggling(*this);
  // The frame copies the face's corners in a link, after all steps, so that a Radius chained after
  // AsToggle still counts. A node without an image gets kCardRadius and no slant.
  return Then(style::Marking("chosen")).Then([](SceneObject& object) {
    SetReactions(*object.Get<ui::Toggle>(), kDisabledToggle);
    const auto* face = object.Get<ui::Image>();
    ui::Shape& frame = object.Child("chosen")->Get<ui::Image>()->shape;
    frame.radius = face ? face->shape.radius : style::kCardRadius;
    frame.slant = face ? face->shape.slant : 0;
  });
}

Node& Node::AsToggleGroup() { return With<ui::ToggleGroup>(); }

Node& Node::On() {
  return With<ui::Toggle>([](ui::Toggle& toggle) { toggle.SetOnSilently(true); });
}

Node& Node::Disabled() {
  return Then([](SceneObject& object) {
    if (const Ref<ui::Control> control = Found(&object)) control->SetInteractable(false);
  });
}

Node& Node::Blocking() {
  return Do([](SceneObject& object) {
    // The flag sits on a graphic, so a bare node gets a fully clear image to hold it.
    if (!object.Get<ui::Graphic>()) object.Add<ui::Image>().color = colors::kClear;
    object.Get<ui::Graphic>()->blocksPointer = true;
  });
}

Node& Node::Do(Step step) {
  steps.push_back(std::move(step));
  return *this;
}

Node& Node::Then(Step step) {
  links.push_back(std::move(step));
  return *this;
}

}  // namespace taviq::content
