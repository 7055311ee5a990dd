#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "framework/enums.h"

namespace taviq {

class CircularItem;
class CircularScroll;

/// 0 for a value that is no enumerator.
int ChangeOverNameintoNo(Overs overs);
/// The ground of an exhibition or test match; none for a type that has no scene.
std::optional<Scenes> ExhibitionStadium(int stadiumType, bool isBeach);

/// Says which side an item of a team carousel stands for.
class ExiTeamObj : public Component {
 public:
  Nation team = Nation::None;
  bool isPlayer = false;
};

/// Turns what is centred on a set-up screen's carousels into the settings of the match, and moves on with
/// "NextScreen". The carousels are "UserTeamPanel" and "OppTeamPanel", or else "Overs_Block_Panel".
class ExhibitionModeUI : public Component {
 public:
  enum class Job { Teams, MatchOvers, TournamentOvers };

  /// For toggles that choose between a mode's first (0) and second (1) ground.
  static void SetStadium(int type);

  Job job = Job::Teams;
  bool isBeach = false;
  bool isThreeOvers = true;  ///< Withholds three overs from a test match.
  Ref<SceneObject> teamTogglePrefab, overTogglePrefab;
  /// Optional: a stepper that counts overs in tens, in place of their carousel.
  Ref<SceneObject> prevOver, nextOver, overchangeObject;

  Nation teamA = Nation::None;
  Nation teamB = Nation::None;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void OnClick(const ui::Button& button);
  void GoOn();
  const char* Title() const;

  void FillTeams(CircularScroll& carousel, const std::vector<Nation>& teams, bool isPlayer);
  void OnTeamCentred(CircularItem& item);
  void PublishTeams();

  std::vector<Overs> OversOnOffer() const;
  void FillOvers();
  void StepOvers(int direction);

  Ref<CircularScroll> overCarousel;
  std::vector<Overs> listedOvers;
  int oversCount = 10;  ///< Of the stepper.
};

}  // namespace taviq
