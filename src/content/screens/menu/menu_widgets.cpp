/*
 * Small building blocks shared by the menu's pages; each returns a node for the caller to place,
 * apart from one that picks a picture's path.
 */
#include "content/screens/menu/menu_widgets.h"

#include "content/stadium/venue.h"
#include "content/theme/theme.h"
#include "engine/render/texture.h"
#include "frontend/widgets/coins_display.h"

namespace taviq::content {

Node CoinCounter() { return Counter("CoinsDisplay", "coin", "CoinsTxt").With<CoinsDisplay>(); }

std::string VenuePicture(std::string_view scene) {
  std::string baked = "venues/" + std::string(scene);
  // A picture made for this very ground wins; if none loads, the ground's floodlights decide
  // between the general night and day pictures.
  if (Texture::Load(baked)) return baked;
  return VenueOf(scene).light.floodlit ? "art/stadiums/night" : "art/stadiums/day";
}

Node MatchUp(float height) {
  constexpr float kNameHeight = 44;
  const auto side = [height](const char* name) {
    // For a height of 100 the label is 240 by 44 and hangs 48 below the flag's bottom edge. It
    // lies outside the flag's own box, so the column below adds a space of 44 and a gap of 4 to
    // keep that room free.
    Node label = Heading("TeamName").FontSize(36).Outlined().Size(height * 2.4f, kNameHeight);
    return Flag(name, {}, height).Add({label.At(Anchor::Bottom, 0, -kNameHeight - 4)});
  };
  Node flags = Row({side("TeamA"), Banner({}, "VS").FontSize(height * 0.7f).Width(height * 1.5f), side("TeamB")});
  return Column("MatchUp", {flags, Space(kNameHeight)}).Gap(4);
}

Node Showcase(Color light, Nodes exhibits) {
  return Photo({}, "art/tiles/showcase").Tint(light).Add(std::move(exhibits));
}

Node NotEnoughCoins(std::string name, std::string ok) {
  return Dialog(std::move(name), "NOT ENOUGH COINS",
                {Icon({}, "coins", 120), Body({}, "Win matches and claim your rewards to earn more."),
                 PrimaryButton(std::move(ok), "OK")});
}

Node Templates(Nodes templates) { return Group("Templates", std::move(templates)).Stretch().Hidden(); }

}  // namespace taviq::content
