#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace taviq {

class Animator;
struct PlayerData;

/// The buy window of the custom team screen, on the screen's object: unlocks a player for coins or for a video.
class PlayerUnlocker : public Component {
 public:
  void ShowOffer(const PlayerData& lockedPlayer);
  /// False for a button that is not one of its own.
  bool HandleClick(std::string_view button);
  /// Closes whichever of its windows shows; false when none does.
  bool Dismiss();

  /// With the id of the player, who is by then stored as unlocked.
  Signal<int> unlocked;
  /// When the balance on show should catch up with a purchase.
  Signal<> paid;

  Ref<SceneObject> playerBuyWindow;
  Ref<SceneObject> buyCoinsPopUp;
  Ref<SceneObject> messagePopup;
  Ref<SceneObject> purchasePopUp;  ///< Optional: a confirmation, answered by "BuyComplete" or "ClosePurchasePopup".
  Ref<Animator> coinsObject;

  void OnDisable() override;

 private:
  enum class Offer { None, Coins, Video };

  void ShowDetails() const;
  void ShowPrice() const;
  void BuyPlayer();
  void BuyComplete();
  /// Opens the not-enough-coins pop-up when it fails.
  bool Charge();
  void Unlock(const PlayerData& who);
  Routine PointsCoinAnimation(std::string name);
  void AdCompletionCallBack(const PlayerData& who, bool isWatched);
  void ShowPopUpWithMsg(std::string_view message);
  /// Hides the others; null hides all.
  void ShowOnly(const SceneObject* window);

  const PlayerData* player = nullptr;  ///< The one on offer.
  Offer offer = Offer::None;
  bool buyBtnLock = false;
};

}  // namespace taviq
