/*
 * Builds the nodes that show text or pictures. Text styles differ in the font, size and colour
 * they hand to Lettering, and pictures go through Pictured, which sets up an image that lets
 * touches through. Both add their component in a step, so modifiers chained after them find it and
 * can override these defaults.
 */
#include "content/theme/style.h"
#include "content/theme/theme.h"

namespace taviq::content {
namespace {

Node Lettering(std::string name, std::string text, ui::Font font, float size, Color color = palette::kWhite) {
  return Node(std::move(name)).Do([=, text = std::move(text)](SceneObject& object) {
    auto& label = object.Add<ui::Text>();
    label.font = font;
    label.fontSize = size;
    label.color = color;
    label.SetText(text);
  });
}

Node Pictured(Node node, std::string path, ui::Image::Fit fit) {
  return node.Do([fit, path = std::move(path)](SceneObject& object) {
    auto& image = object.GetOrAdd<ui::Image>();
    image.blocksPointer = false;
    image.needsTexture = true;
    image.fit = fit;
    // An empty path leaves the image without a picture, so one can be set later.
    if (!path.empty()) image.SetPicture(path);
  });
}

}  // namespace

Node Banner(std::string name, std::string text) {
  // At size 104 the outline is 104 / 22, about 4.7 units.
  return Lettering(std::move(name), std::move(text), ui::Font::Heading, 104, palette::kGold)
      .Outlined()
      .With<ui::Text>([](ui::Text& label) { label.slant = style::kSlant; });
}

Node Title(std::string name, std::string text) {
  return Lettering(std::move(name), std::move(text), ui::Font::Heading, 50);
}

Node Heading(std::string name, std::string text) {
  return Lettering(std::move(name), std::move(text), ui::Font::Heading, 32);
}

Node Label(std::string name, std::string text) {
  return Lettering(std::move(name), std::move(text), ui::Font::Bold, 21);
}

Node Body(std::string name, std::string text) {
  return Lettering(std::move(name), std::move(text), ui::Font::Body, 22).Wrapped();
}

Node Caption(std::string name, std::string text) {
  return Lettering(std::move(name), std::move(text), ui::Font::Body, 17, palette::kMuted).Wrapped();
}

Node Picture(std::string name, std::string path, float width, float height) {
  return Pictured(Node(std::move(name)), std::move(path), ui::Image::Fit::Contain).Size(width, height);
}

Node Photo(std::string name, std::string path) {
  // Radius must come after Pictured, whose step adds the image that it rounds.
  return Pictured(Group(std::move(name)), std::move(path), ui::Image::Fit::Cover).Radius(style::kCardRadius);
}

Node Icon(std::string name, std::string icon, float size) {
  // An empty name must stay empty: with the folder in front, it would pass Pictured's test and be
  // loaded as a path.
  return Picture(std::move(name), icon.empty() ? icon : "art/icons/" + std::move(icon), size, size);
}

// Flags are 3 to 2: a height of 40 gives a width of 60 and a corner radius of 4.
Node Flag(std::string name, std::string team, float height) {
  const ui::Shape frame = style::WithBorder({.radius = height / 10}, palette::kWhite.WithAlpha(0.35f));
  return style::Shaped(
      Picture(std::move(name), team.empty() ? team : "art/teams/" + std::move(team), height * 1.5f, height), frame);
}

}  // namespace taviq::content
