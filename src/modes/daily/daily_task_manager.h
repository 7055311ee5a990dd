#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "modes/challenges/challenge.h"

namespace taviq {

/// The daily challenges, which come from the content server only, grouped into named series.
class DailyTaskManager : public SingleTon<DailyTaskManager> {
 public:
  static constexpr int kRewardsPerTask = 100;  ///< coins, for every win

  /// Starts a download. The tasks stay as they are unless it brings a document that reads.
  void GetLiveChallenges();
  void ReadTextIntoJSon(std::string_view text);

  std::vector<std::string> GetSeriesList() const;
  /// Empty when there is no such series. The tasks stay valid for the rest of the run.
  std::vector<Challenge*> GetChallengesBySeries(std::string_view series) const;

  void StartDailyChallenge(Challenge* task, bool isInGame);
  bool IsNextChallengeAvailableInCurrentSeries() const { return NextTask() != nullptr; }
  void StartNextChallenge(bool isInGame) { StartDailyChallenge(NextTask(), isInGame); }

  /// Records the current task as won.
  void OnFinishChallenge();
  bool IsChallengeComplete(int id) const;
  std::vector<int> GetCompletedChallengeList() const;
  void AddToCompletedChallengeList(int id);

  int TaskCurrentIndex() const;
  void SetTaskCurrentIndex(int index);

  Challenge* currentTask = nullptr;
  bool isLoaded = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine LoadFromServer();
  Challenge* NextTask() const;

  std::deque<Challenge> everyTask;    ///< of every document read: a new one may arrive while an old task is played
  std::vector<Challenge*> tasksList;  ///< those of the newest document, in its order
};

}  // namespace taviq
