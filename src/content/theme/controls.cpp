/*
 * Builds the interactive controls of the theme: buttons, toggles, tabs, sliders, text boxes and
 * the rows that hold them. Buttons put a Legend on a shaped face and finish with AsButton. Toggles
 * hold the parts for their states as named children, and Marking links switch or recolour these by
 * name, so renaming a child means changing its link too. Segments and Tabs widen the toggles they
 * are given and gather them in a toggle group.
 */
#include "content/theme/style.h"
#include "content/theme/theme.h"

namespace taviq::content {
namespace {

using namespace palette;
using namespace style;

constexpr float kRound = ui::Shape::kRound;
constexpr float kButtonHeight = 60;
constexpr float kButtonWidth = 180;
constexpr ui::Gradient kBlueFace{Color::Hex(0x3d84f7), Color::Hex(0x1c4bbd)};
constexpr ui::Gradient kGreenFace{Color::Hex(0x3fd67c), Color::Hex(0x14904a)};
constexpr ui::Gradient kRedFace{Color::Hex(0xf7566a), Color::Hex(0xb81c33)};
constexpr ui::Gradient kNavyFace{Color::Hex(0x2b4a9b), Color::Hex(0x172b66)};

/// An optional icon and an optional label, in the given ink.
Nodes Legend(const std::string& text, const std::string& icon, Color ink, float fontSize, float iconSize) {
  Nodes legend;
  if (!icon.empty()) legend.push_back(Icon("Icon", icon, iconSize).Tint(IsTintable(icon) ? ink : kWhite));
  // With neither text nor icon there is still an empty "Text" label; with an icon alone there is
  // none.
  if (!text.empty() || icon.empty()) legend.push_back(Heading("Text", text).FontSize(fontSize).Tint(ink));
  return legend;
}

// HugWidth undoes the Flexible that Row sets, so in a column the button stays as wide as its
// legend, and at least 180, instead of filling the width.
Node TextButton(std::string name, const std::string& text, const std::string& icon, ui::Gradient face, Color ink) {
  const ui::Shape shape =
      Lifted(WithBorder({.radius = 8, .slant = kSlant, .gradient = face}, kWhite.WithAlpha(0.3f)), 3);
  Node row = Row(std::move(name), Legend(text, icon, ink, 33, 30)).Gap(10).Padding(28, 0);
  return Shaped(std::move(row), shape).HugWidth(kButtonWidth).Height(kButtonHeight).AsButton();
}

ui::Shape RoundFace(ui::Gradient face) {
  return Lifted(WithBorder({.radius = kRound, .gradient = face}, kWhite.WithAlpha(0.85f), 3), 4);
}

// Everything scales with the diameter. At size 100 the padding is 13, which leaves 74 units of
// height; an icon of 40 over text of 24 fits in that, while an icon alone grows to 54 and text
// alone to 34. The nodes in `under` come before the legend among the children.
Node RoundLegend(std::string name, Nodes under, const std::string& text, const std::string& icon, float size) {
  const bool hasBoth = !text.empty() && !icon.empty();
  return Column(std::move(name), std::move(under))
      .Add(Legend(text, icon, kWhite, size * (hasBoth ? 0.24f : 0.34f), size * (hasBoth ? 0.4f : 0.54f)))
      .Gap(0)
      .Padding(size * 0.13f)
      .Size(size);
}

/// A toggle whose child "on" shows, and whose legend turns dark against it, while it is on.
Node Lighting(Node node, const std::string& icon) {
  Node toggle = Toggling(std::move(node)).Then(Marking("on")).Then(Marking("Text", kInk, kWhite));
  // An icon that cannot be tinted stays white in both states.
  return IsTintable(icon) ? toggle.Then(Marking("Icon", kInk, kWhite)) : toggle;
}

Node Knob(std::string name, float size, Color color) {
  return Shaped(Node(std::move(name)), Lifted({.radius = kRound, .gradient = {kWhite, {0.88f, 0.9f, 0.95f}}}, 2), color)
      .Size(size);
}

}  // namespace

Node PrimaryButton(std::string name, const std::string& text, const std::string& icon) {
  return TextButton(std::move(name), text, icon, kGoldFace, kInk);
}

Node SecondaryButton(std::string name, const std::string& text, const std::string& icon) {
  return TextButton(std::move(name), text, icon, kBlueFace, kWhite);
}

Node RewardButton(std::string name, const std::string& text, const std::string& icon) {
  return TextButton(std::move(name), text, icon, kGreenFace, kWhite);
}

Node DangerButton(std::string name, const std::string& text, const std::string& icon) {
  return TextButton(std::move(name), text, icon, kRedFace, kWhite);
}

Node IconButton(std::string name, std::string icon, float size) {
  const ui::Shape face = Lifted(WithBorder({.radius = size / 4, .gradient = kNavyFace}, kWhite.WithAlpha(0.3f)), 2);
  return Shaped(Node(std::move(name), {Icon("Icon", std::move(icon), std::round(size * 0.58f))}), face)
      .Size(size)
      .AsButton();
}

Node RoundButton(std::string name, const std::string& text, const std::string& icon, Color color, float size) {
  Node button = Shaped(RoundLegend(std::move(name), {}, text, icon, size), RoundFace(Sheen(color)), color).AsButton();
  if (color != kGold) return button;
  // The legend is made white, which a gold face needs in dark ink instead. This has to be a link,
  // since the children do not exist while the steps run, and it reaches direct children only,
  // which is where RoundLegend puts the legend.
  return button.Then([tintsIcon = IsTintable(icon)](SceneObject& object) {
    for (const SceneObject* child : object.Children())
      if (child->name == "Text" || (child->name == "Icon" && tintsIcon)) child->Get<ui::Graphic>()->color = kInk;
  });
}

// Adds the button without AsButton, so SetReactions applies neither its pressed scale nor its grey
// for disabled buttons; both state colours are white.
Node TouchArea(std::string name) {
  return Group(std::move(name)).Stretch().With<ui::Button>([](ui::Button& button) {
    button.pressedColor = button.disabledColor = kWhite;
  });
}

Node Tile(std::string name, std::string picture, std::string caption) {
  const ui::Shape face = Lifted(WithBorder({.radius = 14, .gradient = kNavyFace}, kWhite.WithAlpha(0.22f)), 4);
  // The photo fills what the caption leaves: of 240 by 200, padding of 5, a gap of 3 and a caption
  // of 38 leave 230 by 149.
  Node column = Column(std::move(name), {Photo("Picture", std::move(picture)),
                                         Heading("Text", std::move(caption)).FontSize(30).Height(38)});
  return Shaped(column.Gap(3).Padding(5), face).Size(240, 200);
}

Node Switch(std::string name) {
  // The inset is (38 - 30) / 2 = 4, so in a width of 76 the off knob spans 4 to 34 and the on knob
  // 42 to 72.
  constexpr float kTrack = 38, kKnob = 30, kInset = (kTrack - kKnob) / 2;
  Node node(std::move(name), {Shaped(Group("track"), Trough(kRound)).Height(kTrack),
                              Shaped(Group("on"), {.radius = kRound, .gradient = kGoldFace}).Height(kTrack),
                              Knob("offKnob", kKnob, kMuted).At(Anchor::Left, kInset),
                              Knob("onKnob", kKnob, kWhite).At(Anchor::Right, kInset)});
  // Nothing slides: there is a knob at either end, and the links show the one that fits the state.
  // The off knob goes by alpha, as it must vanish when the toggle turns on. The node is kTouchSize
  // high, with the track centred in it.
  return Toggling(node.Size(76, kTouchSize))
      .Then(Marking("on"))
      .Then(Marking("onKnob"))
      .Then(Marking("offKnob", kWhite.WithAlpha(0), kWhite));
}

Node CheckBox(std::string name, std::string text) {
  // The box has no layout, so its fill and tick lie over each other. They are grandchildren of the
  // toggle, which is why the links below name them by path.
  Node box("box", {Shaped(Group("on"), {.radius = 8, .gradient = kGoldFace}), Icon("tick", "tick", 24).Tint(kInk)});
  Node row = Row(std::move(name), {Shaped(box.Size(34), WithBorder(Trough(8), kEdge, 2))});
  if (!text.empty()) row.Add({Label("Text", std::move(text))});
  return Toggling(row.Gap(12).HugWidth(kTouchSize).Height(kTouchSize))
      .Then(Marking("box/on"))
      .Then(Marking("box/tick"));
}

Node Choice(std::string name, const std::string& text, const std::string& icon) {
  // Stretch pins the "on" face, so it covers the whole row without taking a place in the flow
  // beside the legend.
  Node row = Row(std::move(name), {Shaped(Node("on"), {.radius = kCardRadius, .gradient = kGoldFace}).Stretch()});
  row.Add(Legend(text, icon, kWhite, 28, 28)).Gap(kSmallGap).Padding(18, 0).HugWidth(72).Height(kTouchSize);
  const ui::Shape face = WithBorder({.radius = kCardRadius, .gradient = kNavyFace}, kWhite.WithAlpha(0.12f));
  return Lighting(Shaped(std::move(row), face), icon);
}

Node RoundChoice(std::string name, const std::string& text, const std::string& icon, float size) {
  const Node lit = Shaped(Node("on"), WithBorder({.radius = kRound, .gradient = kGoldFace}, kWhite, 3)).Stretch();
  return Lighting(Shaped(RoundLegend(std::move(name), {lit}, text, icon, size), RoundFace(kNavyFace)), icon);
}

Node Segments(std::string name, Nodes choices) {
  // Replaces the hugging width that a Choice comes with, so that choices of equal weight share the
  // row evenly.
  for (Node& choice : choices) choice.FillWidth();
  // The trough's radius exceeds that of a choice by the padding of 4, which keeps the corners
  // concentric.
  return Shaped(Row(std::move(name), std::move(choices)), Trough(kCardRadius + 4)).Gap(4).Padding(4).AsToggleGroup();
}

Node Tab(std::string name, std::string text) {
  // The glow and the line are both pinned, so the text is alone in the flow and decides the width,
  // from 120 upwards.
  Node row =
      Row(std::move(name), {Shaped(Node("on"), {.gradient = {kGold.WithAlpha(0), kGold.WithAlpha(0.2f)}}).Stretch(),
                            Box("line", kGold).Height(4).At(Anchor::Bottom), Heading("Text", std::move(text))});
  return Toggling(row.Padding(kMargin, 0).HugWidth(120).Height(52))
      .Then(Marking("on"))
      .Then(Marking("line"))
      .Then(Marking("Text", kGold, kMuted));
}

Node Tabs(std::string name, Nodes tabs) {
  for (Node& tab : tabs) tab.FillWidth();
  return Row(std::move(name), {Box("rule", kEdge).Height(2).At(Anchor::Bottom)})
      .Add(std::move(tabs))
      .Gap(0)
      .AsToggleGroup();
}

Node Slider(std::string name, float minValue, float maxValue) {
  constexpr float kKnob = 32;
  const Node fill = Shaped(Group("Fill"), {.radius = kRound, .gradient = kGoldFace}).Bind(&ui::Slider::fill);
  const Node track("track", {fill, Knob("Handle", kKnob, kWhite).Bind(&ui::Slider::handle)});
  // On a filled axis, an offset from the centre acts as a margin on both sides. Half a knob, 16,
  // makes the track 280 - 32 = 248 wide, so a knob centred on either end of it stays within the
  // control.
  return Node(std::move(name), {Shaped(track, Trough(kRound)).FillWidth().Height(12).At(Anchor::Centre, kKnob / 2)})
      .Size(280, kTouchSize)
      .With<ui::Slider>([=](ui::Slider& slider) {
        slider.minValue = minValue;
        slider.maxValue = maxValue;
        slider.pressedColor = kWhite;
      });
}

Node TextBox(std::string name, std::string placeholder) {
  // The offset of 18 is again a margin on both sides: in a box 380 wide, the text and the
  // placeholder each get 344.
  const auto line = [](Node label) { return label.Align(Anchor::Left).Fill().At(Anchor::Centre, 18, 0); };
  Node box(std::move(name), {line(Label("Text")).Bind(&ui::TextField::label),
                             line(Body("Placeholder", std::move(placeholder)).Tint(kMuted.WithAlpha(0.7f)))
                                 .Bind(&ui::TextField::placeholder)});
  return Shaped(std::move(box), WithBorder(Trough(kCardRadius), kEdge, 2))
      .Size(380, 56)
      .Flexible()
      .With<ui::TextField>();
}

Node Setting(std::string text, Node control) {
  // The text takes the spare width and so pushes the control to the right end. The row is at least
  // 56 high and grows with a taller control.
  return Row("setting", {Label({}, std::move(text)).FillWidth().Align(Anchor::Left), std::move(control)})
      .FillWidth()
      .HugHeight(56);
}

}  // namespace taviq::content
