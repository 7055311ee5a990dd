#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "frontend/menu_page.h"
#include "modes/challenges/challenge.h"

namespace taviq {

/// The windows of the league challenges: each is open for `lifeSpam` hours from its start date, a text of six
/// '/'-separated integers (year/month/day/hour/minute/second) on the league's clock, which runs `offSetHour` hours
/// ahead of the server's.
struct LeagueClock {
  float lifeSpam = 48;
  float offSetHour = 10.5f;

  /// Hours left of a challenge that starts at `startDate`: 0 before its start, negative once its window has passed.
  /// None without a server time, or for a date that is not six integers.
  std::optional<double> HoursLeft(const std::string& startDate, const std::optional<DateTime>& serverNow) const;
  /// "COMING SOON", "END'S : 1.5 hours" (cut, never rounded, after two decimals) or "CHALLENGE EXPIRED".
  static std::string TimeText(double hoursLeft);
  /// The position of the first challenge in the list that is running or not yet started and not completed; none
  /// when there is none, when a date cannot be read, or without a server time.
  std::optional<size_t> AvailableChallenge(const std::vector<Challenge>& league, const std::vector<int>& completed,
                                           const std::optional<DateTime>& serverNow) const;
};

/// Every league challenge with its state; a running one that is not completed starts from its row.
class ZorlChallengeScreen : public MenuPage {
 public:
  ZorlChallengeScreen() : MenuPage(UIScreenID::ZorlLiveChallenge) {}

  void OnClick(ui::Button& button) override;
  void RefreshChallengeList();
  /// Goes back one screen.
  void onClosePopUp();
  /// Hours left of the challenge starting at `startDate` on the server's last clock reading.
  std::optional<double> GetRemainingHoursForChallenge(const std::string& startDate) const;

  LeagueClock clock;
  Ref<SceneObject> rowTemplate;

 protected:
  void StepBack() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Offers the first available league challenge a few seconds after the menu shows, once for each newly published
/// one; never without a server time or a challenge that qualifies.
class ZorlChallengePopUp : public Component {
 public:
  void OnClick(ui::Button& button);
  /// What the pop-up would offer now, as a position in the league list.
  std::optional<size_t> GetAvailablechallenge() const;
  /// As the screen's, after asking the server's clock again for the calls that follow.
  std::optional<double> GetRemainingHoursForChallenge(const std::string& startDate) const;

  LeagueClock clock;
  bool showPopup = true;
  std::optional<int> latestChallenge;      ///< The id of the league list's last challenge.
  std::optional<size_t> currentChallenge;  ///< Its position in the league list.

 private:
  void OnCreate() override;
  Routine WaitAndPopUP();
};

/// Starts the league challenge at that position of the league list.
void StartLeagueChallenge(size_t position);

}  // namespace taviq
