#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// The games service: sign-in, the player's identity, achievements and leaderboards. Reports made while signed out are
/// dropped.
class OmbrelGames : public Component {
 public:
  /// Null in a run without the service.
  static OmbrelGames* Instance() { return instance; }

  /// Signs in; silently means without any dialog.
  void Activate(std::function<void(bool)> onResult = {}, bool isSilentAuth = false);
  void SignOut();
  bool IsLoggedIn() const;

  std::string GetUserId() const;
  std::string GetUserDisplayName() const;
  std::string GetProfilePicUrl() const;
  std::optional<std::string> GetUserEmail() const;
  bool IsEmailRetrived();
  std::vector<std::string> GetFriendsList() const;

  // These two sign in first if need be. The calling screen runs them.
  Routine ShowAchievements();
  Routine ShowLeaderBoards();

  Routine UnlockAchievement(std::string achievementId);
  Routine IncrementAchievement(std::string achievementId);
  Routine PostToLeaderBoards(std::string leaderboardId, int64_t score);

  bool isTryingToLoggingIn = false;

 private:
  void OnCreate() override;
  Routine ShowScreen(const char* screen);

  std::optional<std::string> userMailid;

  static inline Ref<OmbrelGames> instance;
};

}  // namespace taviq
