/*
 * Builds the toss screen in two forms, a full page with large option cards and a coin, and a set
 * of captions that leaves the pitch in view; TossLayout picks one by the edition. Both use the
 * same message plate and the same Choices, which is handed the function that makes one option, so
 * the nodes in it have equal names in either form. The panels in Choices start hidden, as does the
 * spinning coin. TossUI goes on the root node, which is where the coin's animator finds its spin
 * time.
 */
#include <cmath>
#include <numbers>

#include "content/screens/match/layouts.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "hud/screens/toss_ui.h"
#include "match/match_context.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kCoinSize = 168;
constexpr float kChoicesHeight = 190;
constexpr float kLowChoicesHeight = 72;
constexpr const char* kHeads = "art/match/coin_heads";
constexpr const char* kTails = "art/match/coin_tails";

/// Up, over and over, and down again.
void FlipCoin(SceneObject& toss, float t) {
  // The number of turns has to stay whole: cos is then 1 at both t = 0 and t = 1, so the loop
  // closes on heads without a jump. Halfway, at t = 0.5, the height is 1, the coin is 70 up and
  // 1.3 times its size, and cos(7 pi) = -1 shows the reverse.
  constexpr float kTurns = 7, kRise = 70;
  const float facing = std::cos(2 * std::numbers::pi_v<float> * kTurns * t);
  const float height = 4 * t * (1 - t);
  SceneObject& coin = *toss.Child("Coin");
  coin.Get<ui::Rect>()->SetAnchoredPosition({0, kRise * height});
  // The turn is faked by squashing the height. The absolute value keeps the picture from being
  // mirrored, and the floor of 0.06 leaves a thin edge where the coin would otherwise vanish.
  coin.SetLocalScale(Vec3(1, std::max(std::abs(facing), 0.06f), 1) * (1 + 0.3f * height));
  // The reverse is a child lying over the heads picture, so switching this one object is enough to
  // change the face.
  coin.Child("Reverse")->SetActive(facing < 0);
}

Node SpinningCoin() {
  Node coin = Picture("Coin", kHeads, kCoinSize, kCoinSize).Add({Picture("Reverse", kTails, kCoinSize, kCoinSize)});
  return Group("TossCoin", {coin}).With<Animator>([](Animator& animator) {
    AnimatorGraph graph;
    // The loop's length is read from a TossUI above this object, so the coin works only inside a
    // tree that carries one.
    graph.State("Flip").Plays(MakeLoop(animator.Object().GetInParents<TossUI>()->spinDuration, FlipCoin));
    animator.SetGraph(std::move(graph));
  });
}

// With the letter "A" this gives "FlagA" and "TeamA", the same names that TossCaptions writes out
// by hand.
Node Side(const std::string& letter) {
  return Column({Flag("Flag" + letter, "", 110), Title("Team" + letter).FontSize(42).Width(320)}).Width(320);
}

Node OptionCard(const char* name, const char* picture, const char* text) {
  return Card(name, {Picture("", picture, 104, 104), Title("Text", text).FontSize(42)})
      .Size(230, kChoicesHeight)
      .Gap(4)
      .AsButton();
}

Node OptionPlate(const char* name, const char* picture, const char* text) {
  return Plate(name, {Picture("", picture, 52, 52), Title("Text", text).FontSize(42)}, kRaised)
      .Size(230, kLowChoicesHeight)
      .AsButton();
}

// Each panel is hidden by itself while the column around them stays active, so one can be shown
// without the others.
Node Choices(Node (*option)(const char* name, const char* picture, const char* text)) {
  Node call =
      Column("ChooseCoinSide", {Row({option("Heads", kHeads, "HEADS"), option("Tails", kTails, "TAILS")}).Gap(28),
                                Label("OppText").Tint(kGold).At(Anchor::Bottom, 0, -40).Hidden()});
  Node decision =
      Row("SelectMode", {option("Batting", "art/icons/bat", "BAT"), option("Bowling", "art/icons/ball", "BOWL")});
  // The price in the label comes from the constant in TossUI, so the two can't drift apart.
  Node loss = Row("UserLost", {
                                  RewardButton("ChangeDecission", "CHANGE FOR A VIDEO", "video"),
                                  RewardButton("ChangeDecissionWithCoins",
                                               "CHANGE FOR " + std::to_string(TossUI::kChangeDecisionCoins), "coin"),
                                  PrimaryButton("Continue", "CONTINUE"),
                              });
  return Column("Choices", {call.Hidden(), decision.Gap(28).Hidden(), loss.Gap(20).Hidden(),
                            ControlSchemeChoice().Name("SelectBattingCotrolType").Hidden()});
}

Node Message() {
  return Plate("message", {Label("TossResult").FontSize(26).Wrapped().Width(1040)}).HugWidth().HugHeight(72);
}

Node Scheme(const char* name, const char* picture, const char* title, const char* hint) {
  return Card(name, {Picture("", picture, 368, 230), Title("Text", title).Tint(kGold), Caption("", hint).Width(368)})
      .Width(400)
      .Gap(4)
      .Padding(16)
      .AsButton();
}

Node TossPage() {
  Node coin = Node("coin", {Picture("", "art/glow", 380, 380).Tint(kGold.WithAlpha(0.35f)),
                            Picture("CoinAtRest", kHeads, kCoinSize, kCoinSize), SpinningCoin().Hidden()});
  return Screen("Toss", {.title = "THE TOSS", .back = ""},
                {Spacer(), Row("Sides", {Side("A"), coin.Size(260, 210), Side("B")}), Message(), Space(0),
                 Choices(OptionCard).HugHeight(kChoicesHeight), Spacer()});
}

/// For the toss that the captains act out on the pitch, which it leaves in view.
Node TossCaptions() {
  Node sides = Plate("Sides", {Flag("FlagA"), Heading("TeamA"), Title("", "THE TOSS").Tint(kGold).Width(220),
                               Heading("TeamB"), Flag("FlagB")});
  // A plain Group takes the place of Screen here, so the title has to be part of the sides plate.
  return Group("Toss", {Column({sides.Height(68).HugWidth(), Message()}).Width(1100).At(Anchor::Top, 0, kMargin),
                        Choices(OptionPlate).Width(1100).HugHeight(kLowChoicesHeight).At(Anchor::Bottom, 0, 44)});
}

}  // namespace

Node ControlSchemeChoice() {
  return Row({Scheme("Swipe", "art/match/help_swipe", "SWIPE", "Swipe towards the gap as the ball arrives."),
              Scheme("Tap", "art/match/help_tap", "TAP", "Aim with the wheel, then tap to hit.")})
      .Gap(28);
}

Node TossLayout() {
  return (Edition() == GameType::Pendro ? TossCaptions() : TossPage()).With<TossUI>([](TossUI& toss) {
    // Heads comes first and tails second, from the same paths as the pictures in the layout.
    toss.coinSprites = {Texture::Load(kHeads), Texture::Load(kTails)};
  });
}

}  // namespace taviq::content
