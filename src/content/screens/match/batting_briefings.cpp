/*
 * Builds the briefings shown before three batting challenges. All go through one helper that lays
 * out a picture beside a column of words, with a start button below, and each public function adds
 * its own words and screen component.
 */
#include "content/screens/match/layouts.h"
#include "content/theme/theme.h"
#include "frontend/briefings/briefings.h"

namespace taviq::content {
namespace {

// `tile` is only the last part of the picture's path: "timer" becomes "art/tiles/timer". The start
// button's name is a parameter because the screens use different ones, "StartCountDown" and
// "StartBtn".
Node Briefing(std::string name, const char* title, const std::string& tile, Nodes words, std::string startButton) {
  return Dialog(std::move(name), {.title = title, .width = 780},
                {Row({Photo("Picture", "art/tiles/" + tile).Size(260, 240), Column(std::move(words))}).Gap(28),
                 Row({PrimaryButton(std::move(startButton), "START", "play")})});
}

}  // namespace

Node TimerBriefingLayout() {
  return Briefing("TimerMode", "CHAMPION MODE", "timer",
                  {Body("InfoText", "Score as many runs as you can before the clock runs out."), Divider(),
                   Stat("Your best score", "BestScoreTxt").FontSize(84), Caption("TimerInfoText")},
                  "StartCountDown")
      .With<TimerModeScreenUI>();
}

Node DominatorBriefingLayout() {
  // Shares `TimerModeScreenUI` with the timer briefing, so the ID is set here to tell the two
  // apart; the timer briefing leaves the component's own value.
  return Briefing("DominatorChallenge", "DOMINATOR", "dominator",
                  {Title("InfoText").Tint(palette::kGold).FillWidth(), Divider(), Body("TimerInfoText")},
                  "StartCountDown")
      .With<TimerModeScreenUI>([](TimerModeScreenUI& screen) { screen.screenID = UIScreenID::DominatorChallenge; });
}

Node SuperSixesBriefingLayout() {
  return Briefing("HitSixerChallengeScreen", "SUPER SIXES", "sixes",
                  {Heading("levelTxt").Tint(palette::kSky), Title("InfoText").Tint(palette::kGold).FillWidth(),
                   Divider(), Body("challengeInfoText")},
                  "StartBtn")
      .With<HitSixerChallengeScreen>();
}

}  // namespace taviq::content
