/*
 * Builds the surfaces that layouts stand on: pages, dialogs, shades, panels, cards and plain
 * shapes. Most of them take a row, column or group and dress it through Shaped with a face
 * composed here. Screen stacks TitleBar over a padded page, while Dialog puts its window, with an
 * optional DialogTitle and close button, inside a Shade. Shaped lets touches through, so Screen
 * and Shade ask for blocking after it.
 */
#include "content/theme/style.h"
#include "content/theme/theme.h"

namespace taviq::content {
namespace {

using namespace palette;
using namespace style;

constexpr float kTitleBarHeight = 76;
// Dialog and DialogTitle derive their offsets from this height, 15 and 30, so a change here moves
// the window and its heading together.
constexpr float kDialogTitleHeight = 60;
constexpr ui::Gradient kVeil{Color::Hex(0x0c1d5c, 0.5f), Color::Hex(0x061033, 0.78f)};
constexpr ui::Gradient kPanelFace{Color::Hex(0x182d68, 0.97f), Color::Hex(0x0d1a44, 0.97f)};
constexpr ui::Gradient kWindowFace{Color::Hex(0x1b3375), Color::Hex(0x0d1a44)};
constexpr ui::Gradient kCardFace{Color::Hex(0x27448f), Color::Hex(0x1b316e)};
constexpr ui::Gradient kTitleFace{Color::Hex(0x12307f), Color::Hex(0x2f74ee), true};

Node Slash(float width, Color color) {
  return Shaped(Node("slash"), {.radius = 1, .slant = kSlant}, color).Width(width).FillHeight();
}

/// A line that fades out to the right.
Node Rule(Color color, float thickness) {
  // The far end keeps the colour and drops only its alpha, so the line fades without shifting
  // towards another hue.
  return Shaped(Node("rule"), {.gradient = {color, color.WithAlpha(0), true}}).FillWidth().Height(thickness);
}

Node Leaning(Node label) {
  return label.With<ui::Text>([](ui::Text& text) {
    text.slant = kSlant;
    text.shadowDrop = 2;
  });
}

// Moves the corner nodes out of the frame, so the frame's corner must not be used after this call.
// The title and the names are copied.
Node TitleBar(ScreenFrame& frame) {
  // The plate starts off the screen, so that only its right edge leans.
  constexpr float kOverhang = 20;
  Node plate = Shaped(Row("plate", {}), {.radius = 1, .slant = kSlant, .gradient = kTitleFace});
  // The left padding is 24 + 20 = 44. The row begins 20 off the screen, so the content still
  // starts at the margin of 24.
  plate.FillHeight().Padding(kMargin + kOverhang, 0).Gap(20).Align(Anchor::Left).HugWidth(380);
  // Added before the title, so that the back button stands to the left of it.
  if (!frame.back.empty()) plate.Add({IconButton(frame.back, "back")});
  plate.Add({Leaning(Title(frame.titleName, frame.title))});

  // The closing space is 24 + 20 - 8 = 36. The row's own gap of 8 before it makes 44, and the 20
  // that hang off the screen leave the corner nodes 24 from the right edge.
  Node row = Row({std::move(plate), Slash(12, kGold), Slash(5, kGold.WithAlpha(0.55f)), Spacer(),
                  Row("corner", std::move(frame.corner)).Gap(12), Space(kMargin + kOverhang - kSmallGap)});
  row.Gap(kSmallGap).At(Anchor::Centre).Fill().Then([](SceneObject& object) {
    // Widens the row by the overhang at both ends, on top of the full size that Fill gives it.
    object.Get<ui::Rect>()->SetOffsets({-kOverhang, 0}, {kOverhang, 0});
  });
  const ui::Gradient shade{kInk.WithAlpha(0.9f), kInk.WithAlpha(0.72f)};
  return Shaped(Node("titleBar", {std::move(row), Rule(kGold, 2).At(Anchor::Bottom, 0, -2)}), {.gradient = shade})
      .FillWidth()
      .Height(kTitleBarHeight);
}

Node DialogTitle(const DialogFrame& frame) {
  const ui::Shape face = Lifted({.radius = 6, .slant = kSlant, .gradient = kGoldFace}, 4);
  Node title = Title(frame.titleName, frame.title).FontSize(42).Tint(kInk);
  title.With<ui::Text>([](ui::Text& text) { text.slant = kSlant; });
  return Shaped(Row("heading", {std::move(title)}), face)
      .HugWidth(frame.width / 2)
      .Height(kDialogTitleHeight)
      .Padding(40, 0)
      .At(Anchor::Top, 0, -kDialogTitleHeight / 2);
}

}  // namespace

Node Screen(std::string name, ScreenFrame frame, Nodes body) {
  Node page = Column("body", std::move(body)).Fill().Gap(kGap).Padding(kMargin, 20);
  // The footer joins the body's own column as its last child, so it shares the page's gap and
  // padding. An empty footer adds no row and therefore no stray gap.
  if (!frame.footer.empty()) page.Add({Row("footer", std::move(frame.footer)).Align(Anchor::Right)});
  Node root(std::move(name), {Column("page", {TitleBar(frame), std::move(page)}).Gap(0).Stretch()});
  return Shaped(std::move(root), {.gradient = kVeil}).Stretch().Blocking();
}

// A photo has rounded corners by default; radius 0 squares them, so that the picture reaches the
// corners of the screen.
Node Backdrop(std::string name) { return Photo(std::move(name), "art/backdrop").Radius(0).Stretch(); }

Node Shade(std::string name, Nodes children) {
  return Box(std::move(name), Color::Hex(0x030717, 0.74f), std::move(children)).Stretch().Blocking();
}

Node Dialog(std::string name, Nodes body) { return Dialog(std::move(name), DialogFrame{}, std::move(body)); }

// The title becomes a std::string, so it must not be null. An empty one gives a window without a
// heading.
Node Dialog(std::string name, const char* title, Nodes body) {
  return Dialog(std::move(name), DialogFrame{.title = title}, std::move(body));
}

Node Dialog(std::string name, const DialogFrame& frame, Nodes body) {
  // A title name other than the default also counts as a title. A dialog with empty text but
  // titleName "Prize" thus gets its heading, ready for text that is set later; with both left at
  // their defaults it gets none.
  const bool hasTitle = !frame.title.empty() || frame.titleName != DialogFrame{}.titleName;
  const ui::Shape face = Lifted(WithBorder({.radius = 20, .gradient = kWindowFace}, kEdge, 2), 12);
  Node window = Shaped(Column("window", {}), face).Width(frame.width).Gap(20).Padding(36, 32);
  if (hasTitle) window.Add({DialogTitle(frame), Space(4)});
  window.Add(std::move(body));
  // Added after the body, and placed against the window's corner with At.
  if (!frame.close.empty()) window.Add({IconButton(frame.close, "close", 52).At(Anchor::TopRight, -16, -16)});
  return Shade(std::move(name), {window.At(Anchor::Centre, 0, hasTitle ? -kDialogTitleHeight / 4 : 0)});
}

Node Panel(std::string name, Nodes children) {
  const ui::Shape face = WithBorder({.radius = kPanelRadius, .gradient = kPanelFace}, kEdge.WithAlpha(0.75f));
  return Shaped(Column(std::move(name), std::move(children)), face).Padding(20).Align(Anchor::Top);
}

Node Card(std::string name, Nodes children) {
  const ui::Shape face = WithBorder({.radius = kCardRadius, .gradient = kCardFace}, kWhite.WithAlpha(0.13f));
  return Shaped(Column(std::move(name), std::move(children)), face).Padding(kGap, 12).Gap(kSmallGap);
}

// The colour is used twice: as the image's colour and, through Sheen, as the faint tint at the far
// end of the gradient.
Node Plate(std::string name, Nodes children, Color color) {
  const ui::Shape face = WithBorder({.radius = 4, .slant = kSlant, .gradient = Sheen(color)}, kWhite.WithAlpha(0.16f));
  return Shaped(Row(std::move(name), std::move(children)), face, color).HugHeight(44).Padding(22, 4).Gap(12);
}

Node Bubble(std::string name, Nodes children) {
  const ui::Shape face = Lifted(WithBorder({.radius = kPanelRadius, .gradient = kWindowFace}, kGold, 2), 6);
  return Shaped(Column(std::move(name), std::move(children)), face).HugWidth().Padding(kMargin, kGap);
}

// An empty shape leaves the plain colour with no border or shadow. Disc and Divider build on this.
Node Box(std::string name, Color color, Nodes children) {
  return Shaped(Group(std::move(name), std::move(children)), {}, color);
}

Node Disc(std::string name, float diameter, Color color, Nodes children) {
  return Box(std::move(name), color, std::move(children)).Radius(ui::Shape::kRound).Size(diameter);
}

Node Ring(std::string name, float diameter, float thickness, Color color) {
  // The face is clear, so only the border is seen. The border is white so that the image's colour
  // alone decides the ring's.
  const ui::Shape ring = WithBorder({.radius = ui::Shape::kRound, .gradient = kHollow}, kWhite, thickness);
  return Shaped(Node(std::move(name)), ring, color).Size(diameter).Do([](SceneObject& object) {
    object.Get<ui::Image>()->fill = ui::Image::Fill::Clockwise;
  });
}

Node Divider() {
  return Box("divider", kEdge.WithAlpha(0.6f)).Do([](SceneObject& object) {
    const auto* layout = object.Parent()->Get<ui::Layout>();
    const bool upright = layout && layout->flow == ui::Layout::Flow::Row;
    auto& rect = *object.Get<ui::Rect>();
    (upright ? rect.widthRule : rect.heightRule) = ui::Sizing::Fixed;
    rect.SetSizeDelta(Vec2(1));
  });
}

Node Section(std::string text, std::string textName) {
  Node heading = Heading(std::move(textName), std::move(text)).Tint(kGold);
  // The explicit height of 24 replaces the full height that Slash asks for.
  return Row("section", {Slash(6, kGold).Height(24), std::move(heading), Rule(kEdge, 2)}).Gap(12).FillWidth();
}

}  // namespace taviq::content
