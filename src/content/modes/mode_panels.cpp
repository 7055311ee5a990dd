/*
 * Builds two pieces of interface for the game modes: a hidden upgrade dialog with its own
 * not-enough-coins dialog inside, returned as a node for the caller to place, and a tutorial
 * overlay added straight to an existing screen.
 */
#include "content/modes/mode_panels.h"

#include "content/theme/theme.h"
#include "modes/story/player_upgrade_ui.h"

namespace taviq::content {
namespace {

// The lit star is a child stretched over the unlit one, so showing or hiding "Lit" switches the
// star without moving its neighbours.
Node LevelStar(std::string name) {
  constexpr float kSize = 88;
  return Icon(std::move(name), "star_off", kSize).Add({Icon("Lit", "star_on", kSize).Stretch()});
}

}  // namespace

Node StoryUpgradePanel() {
  const Node shortOfCoins =
      Dialog("InsufficentCoins", "NOT ENOUGH COINS",
             {Icon({}, "coins", 150), Label("CurrentCoins"), Label("UpgradeCost"), Row({PrimaryButton("Ok", "OK")})})
          .Hidden();
  return Dialog("StoryModeUpgrade", "UPGRADE TAVIQ",
                {
                    Row({LevelStar("Star1"), LevelStar("Star2"), LevelStar("Star3")}),
                    Body("",
                         "The bowling gets tougher from here. Spend coins on training to raise Taviq's rating in "
                         "story matches."),
                    Counter("Price", "coin", "PriceTxt"),
                    Row({SecondaryButton("Later", "LATER"), RewardButton("Upgrade", "UPGRADE", "coin")}),
                })
      .Add({shortOfCoins})
      .With<PlayerUpgradeUI>()
      .Hidden();
}

UIScreenTutorial& AddScreenTutorial(SceneObject& screen) {
  UIScreenTutorial& tutorial = screen.Add<UIScreenTutorial>();
  // Both templates are built at once as hidden objects under the screen, and the tutorial keeps
  // what Build returns.
  tutorial.arrowTemplate =
      Icon("TutorialArrow", "arrow_up", 64).Tint(palette::kGold).At(Anchor::Centre).Hidden().Build(screen);
  tutorial.messageBoxTemplate =
      Bubble("TutorialMessage", {Body("Message"), PrimaryButton("TutorialNext", "NEXT").Hidden()})
          .Width(360)
          .At(Anchor::Centre)
          .Hidden()
          .Build(screen);
  return tutorial;
}

}  // namespace taviq::content
