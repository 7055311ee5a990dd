/*
 * Joins the local games profile with the social network's user into one identity, and passes on
 * progress while the player is signed in. Sign-in is answered in a deferred call, with
 * `isTryingToLoggingIn` marking the wait; the screens rely on that flag to know when to stop
 * waiting.
 */
#include "services/ombrel_games.h"

#include "contests/ombrel_social.h"
#include "services/first_instance.h"
#include "services/local/local_games_service.h"
#include "services/local/service_overlay.h"

namespace taviq {
namespace {

// An achievement of 20 steps is complete after four increments.
constexpr int kStepsPerIncrement = 5;

}  // namespace

void OmbrelGames::OnCreate() { KeepFirstInstance(instance, *this); }

void OmbrelGames::Activate(std::function<void(bool)> onResult, bool isSilentAuth) {
  isTryingToLoggingIn = true;
  Invoke(
      [this, isSilentAuth, onResult = std::move(onResult)] {
        const bool isSignedIn = local_games::Authenticate(isSilentAuth);
        // Lowered only after the attempt, so that a waiting screen sees its outcome, and before
        // the callback, which may start another attempt.
        isTryingToLoggingIn = false;
        if (onResult) onResult(isSignedIn);
      },
      0);
}

void OmbrelGames::SignOut() { local_games::SignOut(); }
bool OmbrelGames::IsLoggedIn() const { return local_games::IsAuthenticated(); }

// The local profile is the player's on the social network of the server, while he is signed in there: his name, his
// picture and his friends. Without it, a name of the device's own and no picture, e-mail address or friends.
std::string OmbrelGames::GetUserId() const { return IsLoggedIn() ? local_games::UserId() : ""; }

std::string OmbrelGames::GetUserDisplayName() const {
  if (!IsLoggedIn()) return "";
  const OmbrelSocial* social = OmbrelSocial::Instance();
  // Empty without a social network, which leads to the device's own name below.
  const std::string name = social ? social->UserName() : "";
  return name.empty() ? local_games::DisplayName() : name;
}

std::string OmbrelGames::GetProfilePicUrl() const {
  const OmbrelSocial* social = OmbrelSocial::Instance();
  return IsLoggedIn() && social ? social->GetImageURl() : "";
}

std::vector<std::string> OmbrelGames::GetFriendsList() const {
  const OmbrelSocial* social = OmbrelSocial::Instance();
  // Friends need both sign-ins, the games service's and the social network's.
  return IsLoggedIn() && social && social->IsLoggedIn() ? social->friendIds : std::vector<std::string>{};
}

std::optional<std::string> OmbrelGames::GetUserEmail() const {
  // Null means signed out; an empty string means signed in with no known address.
  return IsLoggedIn() ? std::optional(userMailid.value_or("")) : std::nullopt;
}

bool OmbrelGames::IsEmailRetrived() {
  if (!userMailid) userMailid = GetUserEmail();
  // An empty address does not count as retrieved.
  return userMailid && !userMailid->empty();
}

Routine OmbrelGames::ShowAchievements() { return ShowScreen(local_games::kAchievementsScreen); }
Routine OmbrelGames::ShowLeaderBoards() { return ShowScreen(local_games::kLeaderboardsScreen); }

Routine OmbrelGames::ShowScreen(const char* screen) {
  // Raises the flag before returning. Otherwise the wait below would end at once and no screen
  // would open.
  if (!IsLoggedIn()) Activate();
  // Ends on success or on a failed attempt, so a player who declines does not leave the routine
  // waiting.
  co_await Until([this] { return IsLoggedIn() || !isTryingToLoggingIn; });
  if (IsLoggedIn()) ServiceOverlay::Open(screen);
}

// The id is taken by value because a coroutine keeps its own copy of such a parameter, while a
// reference could outlive the caller's string.
Routine OmbrelGames::UnlockAchievement(std::string achievementId) {
  if (IsLoggedIn()) local_games::Unlock(achievementId);
  co_await NextFrame();
}

Routine OmbrelGames::IncrementAchievement(std::string achievementId) {
  if (IsLoggedIn()) local_games::Increment(achievementId, kStepsPerIncrement);
  co_await NextFrame();
}

Routine OmbrelGames::PostToLeaderBoards(std::string leaderboardId, int64_t score) {
  if (IsLoggedIn()) local_games::ReportScore(leaderboardId, score);
  co_await NextFrame();
}

}  // namespace taviq
