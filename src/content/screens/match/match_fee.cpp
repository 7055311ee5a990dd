#include "content/screens/match/match_fee.h"

#include "content/theme/theme.h"
#include "frontend/tournament/leagues_screen.h"

namespace taviq::content {
namespace {

Node Amount(const char* caption, const char* icon, const char* valueName) {
  return Column({Label({}, caption).Tint(palette::kMuted), Counter({}, icon, valueName)}).Gap(6);
}

}  // namespace

void AddMatchFeePopUp(SceneObject& screens) {
  // Outside every screen, so that no screen takes its "Back" for a step back as well.
  Dialog("MatchFeePopUp", "MATCH FEE",
         {Row({Amount("FEE", "coin", "FeeCoins"), Icon({}, "next", 40).Tint(palette::kGold),
               Amount("REWARD", "coins", "RewardCoins")})
              .Gap(36),
          Body({}, "Pay it, and your next match begins."),
          Row({SecondaryButton("Back", "BACK", "back"), PrimaryButton("Pay", "PAY", "coin")})})
      .Hidden()
      .With<MatchFeePopUp>()
      .Build(screens.Parent());
}

}  // namespace taviq::content
