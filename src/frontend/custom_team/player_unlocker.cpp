/*
 * Offers one locked player at a time and unlocks him for coins or for a watched video, through
 * windows of which ShowOnly leaves at most one open. ShowOffer sets the player and the way to pay,
 * and the click handlers act on these until the next offer. Coins are taken and the player
 * unlocked at once in Charge, with the animation only following; a video unlocks from the ad's
 * callback. Both ways meet in Unlock, which informs TeamMaker before it emits the unlocked signal.
 */
#include "frontend/custom_team/player_unlocker.h"

#include <cmath>

#include "data/player_data.h"
#include "data/store_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/text_utils.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "match/team_maker.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr const char* kCoinsFlying = "PlayAnim";
constexpr float kSecondsToBalance = 1.175f;
constexpr float kSecondsToMessage = 0.835f;

const char* RoleName(PlayerType role) {
  switch (role) {
    case PlayerType::BatsMan:
      return Locale::kBatsman;
    case PlayerType::Bowler:
      return Locale::kBowler;
    case PlayerType::AllRounder:
      return Locale::kPlayerAllRounder;
    case PlayerType::WicketKeeper:
      return Locale::kPlayerWicketKeeper;
    default:
      return "";
  }
}

}  // namespace

// Resets what PointsCoinAnimation sets, so that the next visit finds the button usable and the
// coins at rest even if the routine did not reach its end.
void PlayerUnlocker::OnDisable() {
  buyBtnLock = false;
  if (coinsObject) coinsObject->SetBool(kCoinsFlying, false);
}

void PlayerUnlocker::ShowOffer(const PlayerData& lockedPlayer) {
  // Only the address is kept, so the PlayerData has to outlive the offer.
  player = &lockedPlayer;
  offer = player->condition == PlayerCondition::CHALLENGE ? Offer::None : Offer::Coins;
  // A player meant for a video falls back to coins when no ad is ready. This is decided once,
  // here, and BuyPlayer follows it without asking again.
  if (player->condition == PlayerCondition::VIDEO && AdManager::Instance()->IsVideoAdAvailable()) offer = Offer::Video;
  ShowDetails();
  ShowPrice();
  ShowOnly(playerBuyWindow);
}

void PlayerUnlocker::ShowDetails() const {
  const SceneObject* window = playerBuyWindow;
  WriteText(window, "PlayerName_Txt", player->GetName());
  ShowFlag(Child(window, "Player_Team"), player->nation);
  WriteText(window, "Bat", RoleName(player->playerType));
  // Rounds the mean of both ratings to a whole number; in the default rounding mode a half goes to
  // the even neighbour, so 72.5 shows as 72.
  WriteText(window, "Rating_Txt", std::to_string(std::lrint((player->battingParam1 + player->bowlingParam1) / 2)));
  WriteText(window, "BatRating", FormatFloat(player->battingParam1));
  WriteText(window, "BowlingRating", FormatFloat(player->bowlingParam1));
  WriteText(window, "BattingType", EnumName(player->battingStyle));
  WriteText(window, "BowlingType", EnumName(player->bowlingStyle));
}

void PlayerUnlocker::ShowPrice() const {
  const SceneObject* window = playerBuyWindow;
  const bool isForVideo = player->condition == PlayerCondition::VIDEO;
  WriteText(window, "BuyTxt", offer == Offer::Video ? "VideoAd" : isForVideo ? "Buy" : Locale::kBuy);
  WriteText(window, "Price_Txt", fmt::format("BUY {}", player->amount));
  WriteText(window, "PlayerName_BuyWindow", TextUtils::Get(Locale::kConfirmGameModePurchase, player->GetName()));
  ShowChild(window, "Price_Panel", offer == Offer::Coins);
  ShowChild(window, "PlayerName_BuyWindow", offer == Offer::Coins);
  ShowChild(window, "VideoAd_Panel", offer == Offer::Video);
  // The buy button and the challenge button exclude each other, so one of the two is shown
  // whatever the offer.
  ShowChild(window, "BuyPlayer", offer != Offer::None);
  ShowChild(window, "Challenge", offer == Offer::None);
}

// The result tells the caller whether the click was used up here or is still to be handled
// elsewhere.
bool PlayerUnlocker::HandleClick(std::string_view button) {
  if (button == "BuyPlayer") {
    BuyPlayer();
  } else if (button == "BuyComplete") {
    BuyComplete();
  } else if (button == "OkCOins" || button == "ClosePurchasePopup") {
    ShowOnly(playerBuyWindow);
  } else if (button == "Challenge" || button == "msgCancel") {
    ShowOnly(nullptr);
  } else {
    return false;
  }
  return true;
}

bool PlayerUnlocker::Dismiss() {
  const auto shows = [](const SceneObject* window) { return window && window->ActiveSelf(); };
  // Has to be worked out before ShowOnly(nullptr), which hides the windows that it asks about.
  const bool wasOpen = shows(playerBuyWindow) || shows(buyCoinsPopUp) || shows(messagePopup) || shows(purchasePopUp);
  ShowOnly(nullptr);
  return wasOpen;
}

void PlayerUnlocker::BuyPlayer() {
  if (buyBtnLock) return;
  if (offer == Offer::Video) {
    // The callback keeps the player of this moment, as another may be on offer by the time the ad
    // ends.
    AdManager::Instance()->ShowVideoAd(this,
                                       [this, who = player](bool isWatched) { AdCompletionCallBack(*who, isWatched); });
  } else if (offer == Offer::Coins && Charge()) {
    StartRoutine(PointsCoinAnimation(player->GetName()));
  }
}

void PlayerUnlocker::BuyComplete() {
  if (offer == Offer::None || !Charge()) return;
  // No coins fly on this path, so the balance may catch up at once.
  paid.Emit();
  ShowPopUpWithMsg(TextUtils::Get(Locale::kItemUnlocked, player->GetName()));
}

bool PlayerUnlocker::Charge() {
  StoreManager& store = *StoreManager::Instance();
  // Payment comes first: when it fails, nothing is unlocked and the offer stands, so the player
  // can try again with more coins.
  if (!store.Spend(player->amount)) {
    ShowOnly(buyCoinsPopUp);
    return false;
  }
  Unlock(*player);
  return true;
}

void PlayerUnlocker::Unlock(const PlayerData& who) {
  // Withdrawing the offer keeps it from being charged twice. The comparison matters after an ad,
  // whose player may no longer be the one on offer.
  if (&who == player) offer = Offer::None;
  Object().GetOrAdd<TeamMaker>().OnPlayerUnlocked(who.id);
  unlocked.Emit(who.id);
}

// The name is taken by value because the routine lives on across its waits, while the caller's
// string and the player on offer may change.
Routine PlayerUnlocker::PointsCoinAnimation(std::string name) {
  buyBtnLock = true;
  if (coinsObject) coinsObject->SetBool(kCoinsFlying, true);
  co_await Seconds(kSecondsToBalance);
  paid.Emit();
  co_await Seconds(kSecondsToMessage);
  if (coinsObject) coinsObject->SetBool(kCoinsFlying, false);
  ShowPopUpWithMsg(TextUtils::Get(Locale::kItemUnlocked, name));
  buyBtnLock = false;
}

void PlayerUnlocker::AdCompletionCallBack(const PlayerData& who, bool isWatched) {
  // The offer is left as it was, so the video can be tried again.
  if (!isWatched) return ShowPopUpWithMsg(Locale::kVideoAdUnableToShow);
  Unlock(who);
  ShowPopUpWithMsg(TextUtils::Get(Locale::kVideoAdThankYou, who.GetName()));
}

void PlayerUnlocker::ShowPopUpWithMsg(std::string_view message) {
  WriteText(messagePopup.Get(), "msgText", message);
  ShowOnly(messagePopup);
}

void PlayerUnlocker::ShowOnly(const SceneObject* window) {
  for (SceneObject* any : {playerBuyWindow.Get(), buyCoinsPopUp.Get(), messagePopup.Get(), purchasePopUp.Get()})
    SetActive(any, any == window);
}

}  // namespace taviq
