#include <cmath>
#include <numbers>

#include "content/screens/match/layouts.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "hud/screens/toss_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kCoinSize = 168;
constexpr float kChoicesHeight = 190;
constexpr const char* kHeads = "art/match/coin_heads";
constexpr const char* kTails = "art/match/coin_tails";

/// Up, over and over, and down again.
void FlipCoin(SceneObject& toss, float t) {
  constexpr float kTurns = 7, kRise = 70;
  const float facing = std::cos(2 * std::numbers::pi_v<float> * kTurns * t);
  const float height = 4 * t * (1 - t);
  SceneObject& coin = *toss.Child("Coin");
  coin.Get<ui::Rect>()->SetAnchoredPosition({0, kRise * height});
  coin.SetLocalScale(Vec3(1, std::max(std::abs(facing), 0.06f), 1) * (1 + 0.3f * height));
  coin.Child("Reverse")->SetActive(facing < 0);
}

Node SpinningCoin() {
  Node coin = Picture("Coin", kHeads, kCoinSize, kCoinSize).Add({Picture("Reverse", kTails, kCoinSize, kCoinSize)});
  return Group("TossCoin", {coin}).With<Animator>([](Animator& animator) {
    AnimatorGraph graph;
    graph.State("Flip").Plays(MakeLoop(animator.Object().GetInParents<TossUI>()->spinDuration, FlipCoin));
    animator.SetGraph(std::move(graph));
  });
}

Node Side(const std::string& letter) {
  return Column({Flag("Flag" + letter, "", 110), Title("Team" + letter).FontSize(42).Width(320)}).Width(320);
}

Node Option(const char* name, Node picture, const char* text) {
  return Card(name, {std::move(picture), Title("Text", text).FontSize(42)}).Size(230, kChoicesHeight).Gap(4).AsButton();
}

Node Choices() {
  Node call = Column("ChooseCoinSide", {
                                           Row({Option("Heads", Picture("", kHeads, 104, 104), "HEADS"),
                                                Option("Tails", Picture("", kTails, 104, 104), "TAILS")})
                                               .Gap(28),
                                           Label("OppText").Tint(kGold).At(Anchor::Bottom, 0, -40).Hidden(),
                                       });
  Node decision = Row(
      "SelectMode", {Option("Batting", Icon("", "bat", 104), "BAT"), Option("Bowling", Icon("", "ball", 104), "BOWL")});
  Node loss = Row("UserLost", {
                                  RewardButton("ChangeDecission", "CHANGE FOR A VIDEO", "video"),
                                  RewardButton("ChangeDecissionWithCoins",
                                               "CHANGE FOR " + std::to_string(TossUI::kChangeDecisionCoins), "coin"),
                                  PrimaryButton("Continue", "CONTINUE"),
                              });
  return Column("Choices", {call.Hidden(), decision.Gap(28).Hidden(), loss.Gap(20).Hidden(),
                            ControlSchemeChoice().Name("SelectBattingCotrolType").Hidden()})
      .HugHeight(kChoicesHeight);
}

Node Scheme(const char* name, const char* picture, const char* title, const char* hint) {
  return Card(name, {Picture("", picture, 368, 230), Title("Text", title).Tint(kGold), Caption("", hint).Width(368)})
      .Width(400)
      .Gap(4)
      .Padding(16)
      .AsButton();
}

}  // namespace

Node ControlSchemeChoice() {
  return Row({Scheme("Swipe", "art/match/help_swipe", "SWIPE", "Swipe towards the gap as the ball arrives."),
              Scheme("Tap", "art/match/help_tap", "TAP", "Aim with the wheel, then tap to hit.")})
      .Gap(28);
}

Node TossLayout() {
  Node coin = Node("coin", {Picture("", "art/glow", 380, 380).Tint(kGold.WithAlpha(0.35f)),
                            Picture("CoinAtRest", kHeads, kCoinSize, kCoinSize), SpinningCoin().Hidden()});
  Node message = Plate("message", {Label("TossResult").FontSize(26).Wrapped().Width(1040)}).HugWidth().HugHeight(72);
  return Screen("Toss", {.title = "THE TOSS", .back = ""},
                {
                    Spacer(),
                    Row("Sides", {Side("A"), coin.Size(260, 210), Side("B")}),
                    message,
                    Space(0),
                    Choices(),
                    Spacer(),
                })
      .With<TossUI>([](TossUI& toss) {
        toss.coinSprites = {Texture::Load(kHeads), Texture::Load(kTails)};
      });
}

}  // namespace taviq::content
