#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

TAVIQ_ENUM(ContestTaskType, None, SocialInvite, SocialShare, VideoShare, ChallengeFriend, Multiplayer, SendGift,
           Gameplay, ChampionMode, DonimatorMode, SuperSixesMode, StoryMode, Trivia, TestMatch, ODI);

/// The weekly contest and its tasks. No contest server answers, so logins fail and no task is ever played.
class ZorlContestManager : public SingleTon<ZorlContestManager> {
 public:
  using ContestTaskType = taviq::ContestTaskType;

  struct ContestTaskData {
    ContestTaskType type = ContestTaskType::None;
    int taskId = 0;
    int reward = 0;  ///< Contest points.
  };

  struct UserData {
    int userId = 0;
    std::string name;
  };

  void Login(const std::function<void(bool success, const UserData& user)>& onLogin, bool /*asGuest*/ = false) {
    if (onLogin) onLogin(false, {});
  }
  bool IsPlaying(ContestTaskType type) const { return isPlayingContestTask && currentTask.type == type; }

  bool isPlayingContestTask = false;
  ContestTaskData currentTask;
  int championModeTargetScore = 0;
  int triviaQuestionCount = 0;  ///< Of a trivia task; 0 or less asks the whole list.
  int currentContestWeek = 0;
  int prevContestWeek = 0;  ///< 0 when there is none.

  /// The terms screen shows the terms, and not the contest's information.
  static inline bool showTerms = false;

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
};

}  // namespace taviq
