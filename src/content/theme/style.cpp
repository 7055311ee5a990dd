/*
 * Supplies the faces and node steps that the theme's widgets are made of. The shape helpers take a
 * shape by value and return a changed copy, so they nest, and Shaped puts the result on an
 * object's image. The node helpers queue steps that run on the scene object, not at the call.
 */
#include "content/theme/style.h"

#include "content/theme/palette.h"
#include "engine/core/ranges.h"

namespace taviq::content::style {
namespace {

constexpr std::string_view kColouredIcons[] = {
    "all_rounder", "ball",      "ball_white", "bat",       "coin",  "coins",    "crown",   "fire",   "gift",  "gloves",
    "heart",       "heart_off", "helmet",     "lightning", "medal", "star_off", "star_on", "stumps", "trophy"};

}  // namespace

// The image's own colour is set beside this gradient, so it starts at white and moves only 30%
// towards the colour: a channel of 0.5 gives 0.85 before shading. Alpha is forced to 1 so that a
// translucent colour does not fade the lower end.
ui::Gradient Sheen(Color color) {
  return {colors::kWhite, Lerp(colors::kWhite, color.WithAlpha(1), 0.3f).Shade(0.92f)};
}

ui::Shape WithBorder(ui::Shape shape, Color color, float width) {
  shape.borderColor = color;
  shape.borderWidth = width;
  return shape;
}

ui::Shape Lifted(ui::Shape shape, float height) {
  shape.shadowBlur = 2 * height;
  shape.shadowDrop = height;
  shape.shadowColor = Color::Hex(0x01040f, 0.5f);
  return shape;
}

ui::Shape Trough(float radius) {
  const Color depth = palette::kInk.WithAlpha(0.85f);
  return WithBorder({.radius = radius, .gradient = {depth, depth}}, palette::kEdge.WithAlpha(0.55f));
}

Node Shaped(Node node, const ui::Shape& shape, Color color) {
  node.Do([shape, color](SceneObject& object) {
    // An image that is already there is reused, so a second Shaped replaces the shape and colour
    // of the first.
    auto& image = object.GetOrAdd<ui::Image>();
    image.shape = shape;
    image.color = color;
    image.blocksPointer = false;
  });
  return node;
}

Node Flowing(Node node, ui::Layout::Flow flow, float gap) {
  node.Do([flow, gap](SceneObject& object) { object.Add<ui::Layout>(flow).gap = gap; });
  return node;
}

bool IsTintable(std::string_view icon) { return !Includes(kColouredIcons, icon); }

Node::Step Marking(const std::string& child, Color on, Color off) {
  // Captures by value, because the step outlives this call. The object must have its toggle by the
  // time the step runs.
  return [=](SceneObject& object) {
    if (const SceneObject* marked = object.Child(child))
      object.Get<ui::Toggle>()->marks.push_back({marked->Get<ui::Graphic>(), on, off});
  };
}

Node Toggling(Node node) {
  // The group is searched for among the parents, so the object must already hang below it.
  node.With<ui::Toggle>([](ui::Toggle& toggle) { toggle.SetGroup(toggle.Object().GetInParents<ui::ToggleGroup>()); });
  return node;
}

}  // namespace taviq::content::style
