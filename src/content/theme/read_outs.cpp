/*
 * Builds the theme's read-outs as node trees: table lines, bars, star rows, pills and captioned
 * figures. Nothing here keeps state; values passed in are only what a widget starts with. The
 * header and the rows share CellRow, and both kinds of bar share Track, so a change to either
 * helper shows in both of its users.
 */
#include "content/theme/style.h"
#include "content/theme/theme.h"

namespace taviq::content {
namespace {

using namespace palette;
using namespace style;

constexpr float kRound = ui::Shape::kRound;

// Header and rows share this gap of 8 and side padding of 16, so cells of equal widths line up in
// columns.
Node CellRow(std::string name, Nodes cells) {
  return Row(std::move(name), std::move(cells)).Gap(kSmallGap).Padding(kGap, 0);
}

Node Track(std::string name, Node fill, Color color) {
  Node track(std::move(name), {Shaped(std::move(fill), {.radius = kRound, .gradient = Sheen(color)}, color)});
  return Shaped(std::move(track), Trough(kRound)).Size(200, 16).Flexible(true);
}

/// Dark on a light colour and white on a dark one.
Color InkOn(Color ground) { return 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b > 0.66f ? kInk : kWhite; }

}  // namespace

Node TableHeader(Nodes cells) {
  return CellRow("header", std::move(cells)).Height(34).Then([](SceneObject& header) {
    // Restyles the labels of all the cells, inactive ones included, so a font, size or colour that
    // a cell came with is overwritten.
    for (ui::Text* label : header.GetAllInChildren<ui::Text>(Inactive::Include)) {
      label->font = ui::Font::Heading;
      label->fontSize = 24;
      label->color = kGold;
    }
  });
}

Node TableRow(std::string name, Nodes cells) {
  const ui::Gradient face{Color::Hex(0x27448f, 0.9f), Color::Hex(0x1b316e, 0.75f), true};
  return Shaped(CellRow(std::move(name), std::move(cells)), {.radius = 6, .gradient = face}).Height(kTouchSize);
}

Node Cell(std::string name, std::string text, float width) {
  Node cell = Label(std::move(name), std::move(text));
  return width > 0 ? cell.Width(width) : cell.FillWidth().Align(Anchor::Left);
}

Node ProgressBar(std::string name, std::string fillName, float amount, Color color) {
  // Track shapes this same image through Shaped, which does not touch fillAmount, so the starting
  // amount survives.
  Node fill =
      Node(std::move(fillName)).Stretch(2).With<ui::Image>([amount](ui::Image& image) { image.fillAmount = amount; });
  return Track(std::move(name), std::move(fill), color);
}

Node Meter(std::string name, Color color) {
  return Track(std::move(name), Group("Fill").Bind(&ui::Slider::fill), color).With<ui::Slider>([](ui::Slider& slider) {
    // Without a transition the slider keeps its look when interaction is switched off below.
    slider.transition = ui::Control::Transition::None;
    slider.SetInteractable(false);
  });
}

Node Stars(std::string name, int lit, float size, const std::string& starName, int count) {
  Node row = Row(std::move(name), {}).Gap(size / 10).HugWidth();
  for (int number = 1; number <= count; ++number) {
    Node star = Icon(starName + std::to_string(number), "star_on", size);
    // With lit = 2 and count = 3, Star1 and Star2 show and Star3 is built hidden inside its
    // socket. A lit of 0 hides them all.
    row.Add({Icon("socket", "star_off", size).Add({number > lit ? star.Hidden() : star})});
  }
  return row;
}

Node Badge(std::string name, std::string text, Color color) {
  constexpr float kHeight = 30;
  // InkOn goes by weighted brightness: pure yellow scores 0.9, above 0.66, and gets dark ink,
  // while pure green scores 0.6 and gets white.
  Node row = Row(std::move(name), {Heading("Text", std::move(text)).FontSize(22).Tint(InkOn(color))});
  return Shaped(row.Padding(10, 0).HugWidth(kHeight).Height(kHeight), {.radius = kRound, .gradient = Sheen(color)},
                color);
}

Node Stat(std::string caption, std::string valueName, std::string value) {
  return Column("stat", {Title(std::move(valueName), std::move(value)).Tint(kGold), Caption({}, std::move(caption))})
      .Gap(0);
}

Node Counter(std::string name, std::string icon, std::string valueName, std::string value) {
  Node row = Row(std::move(name), {Icon("Icon", std::move(icon), 34),
                                   Heading(std::move(valueName), std::move(value)).HugWidth(36), Space(2)});
  return Shaped(row.Gap(kSmallGap).Padding(kSmallGap, 0).HugWidth().Height(kTouchSize), Trough(kRound));
}

}  // namespace taviq::content
