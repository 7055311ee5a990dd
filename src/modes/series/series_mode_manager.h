#pragma once

#include <map>
#include <vector>

#include "framework/core/singleton.h"
#include "modes/challenges/challenge.h"
#include "modes/series/series_mode_config.h"

namespace taviq {

/// Sequences of challenges between two sides, played in order; also league, friend and contest challenges.
class SeriesModeManager : public SingleTon<SeriesModeManager> {
 public:
  void SetSeriesMode(SeriesName name);
  /// The next challenge of the selected series. Only the national series store theirs.
  int SeriesModeCurrentIndex() const;
  void SetSeriesModeCurrentIndex(int index);
  int TotalSeriesChallanges() const;

  /// Loads the match of the next challenge, or of the last one when all are won.
  void StartSeriesMode(bool isInGame);

  /// Makes `challenge` the whole list of that series.
  void AddChallenge(SeriesName name, Challenge challenge);
  const std::vector<Challenge>& GetSeriesChallengeList(SeriesName name) const;
  /// Reads the league challenges again from the game data, which a download may have replaced.
  void RefreshLeague();

  // The sides of the challenge that StartSeriesMode() would play.
  StoryModeNations GetOpponentNationBeforeSeriesModeStart();
  StoryModeNations GetPlayerNationBeforeSeriesModeStart();

  SeriesClass currentSeries;
  Challenge* currentSeriesChallenges = nullptr;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Challenge* NextChallenge();
  /// Puts `challenges` in place of that series' list, forgetting the current challenge if it was one of the old.
  void ReplaceList(SeriesName name, std::vector<Challenge> challenges);

  std::vector<SeriesClass> seriesArray;
  std::map<SeriesName, std::vector<Challenge>> seriesDictionary;
  int leagueIndex = -1;  ///< the league challenge that the player picked
};

}  // namespace taviq
