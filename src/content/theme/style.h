#pragma once

#include "content/theme/node.h"
#include "engine/ui/widgets.h"

// What the theme's own widgets are made of. Layouts use theme.h.
namespace taviq::content::style {

inline constexpr float kGap = 16;
inline constexpr float kSmallGap = 8;
inline constexpr float kPanelRadius = 16;
inline constexpr float kCardRadius = 10;
/// The lean that titles, plates and buttons share.
inline constexpr float kSlant = 0.18f;
/// The least height of anything that is touched.
inline constexpr float kTouchSize = 48;

inline constexpr ui::Gradient kGoldFace{Color::Hex(0xffe066), Color::Hex(0xf7a416)};
inline constexpr ui::Gradient kHollow{colors::kClear, colors::kClear};

/// Lights a plain colour from above. Its shade is richer and not greyer, so that gold stays gold.
ui::Gradient Sheen(Color color);
ui::Shape WithBorder(ui::Shape shape, Color color, float width = 1);
/// With the shadow of something that floats this high.
ui::Shape Lifted(ui::Shape shape, float height);
/// A dark hollow, for tracks and fields.
ui::Shape Trough(float radius);

/// Gives the node an image of this shape, which lets touches through.
Node Shaped(Node node, const ui::Shape& shape, Color color = colors::kWhite);
/// Gives the node a layout.
Node Flowing(Node node, ui::Layout::Flow flow, float gap = kGap);
/// Whether an icon is drawn in white, to be tinted.
bool IsTintable(std::string_view icon);
/// Tints the graphic of a toggle's child, if it has that child, by the toggle's value.
Node::Step Marking(const std::string& child, Color on = colors::kWhite, Color off = colors::kWhite.WithAlpha(0));
/// Makes an object a toggle of the nearest group above it.
Node Toggling(Node node);

}  // namespace taviq::content::style
