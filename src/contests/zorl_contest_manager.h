#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contests/challenge_friends_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

class Challenge;
class MessageSyntax;

TAVIQ_ENUM(ContestTaskType, None, SocialInvite, SocialShare, VideoShare, ChallengeFriend, Multiplayer, SendGift,
           Gameplay, ChampionMode, DonimatorMode, SuperSixesMode, StoryMode, Trivia, TestMatch, ODI);

/// The weekly contest of the contest server, for the whole run: logs the device in when the menu scene is entered and
/// registers it when the server does not know it, keeps the user and the contest's calendar, counts the contest and
/// its day down, holds the tasks, and offers one method per server request.
///
/// A request method takes an optional callback, which waits in its kind's slot with any earlier ones until the next
/// reply of that kind calls them all. Nothing is sent while the login does not hold. An item of a reply that lacks a
/// key, or names a team that does not exist, is logged and left out; the rest of the reply still arrives.
class ZorlContestManager : public SingleTon<ZorlContestManager> {
 public:
  using ContestTaskType = taviq::ContestTaskType;
  using ChallengeData = ChallengeInboxManager::ChallengeData;

  /// The names of the requests, which the server answers under the same names.
  struct RequestNames {
    static constexpr const char* login = "Login";
    static constexpr const char* getPlayerInfo = "GetPlayerInfo";
    static constexpr const char* updatePlayerInfo = "UpdatePlayerInfo";
    static constexpr const char* getPendingFriendRequest = "GetPendingFriendRequest";
    static constexpr const char* sendFriendRequest = "SendFriendRequest";
    static constexpr const char* respondFriendRequest = "RespondFriendRequest";
    static constexpr const char* getFriendList = "GetFriendList";
    static constexpr const char* addSocialFriends = "AddSocialFriends";
    static constexpr const char* getGiftableFriends = "GetGiftableFriends";
    static constexpr const char* getPendingGifts = "GetPendingGifts";
    static constexpr const char* sendGift = "SendGift";
    static constexpr const char* acceptGift = "AcceptGift";
    static constexpr const char* getChallengesList = "GetChallengeList";
    static constexpr const char* sendChallenge = "SendChallenge";
    static constexpr const char* rejectChallenge = "RejectChallenge";
    static constexpr const char* setChallengeWinner = "SetChallengeWinner";
    static constexpr const char* claimChallengeReward = "ClaimChallengeReward";
    static constexpr const char* getRandomPlayerList = "GetRandomPlayerList";
    static constexpr const char* getPlayerContestInfo = "GetPlayerContestInfo";
    static constexpr const char* addCompletedTask = "AddCompletedTask";
    /// No request goes under this name: the clear travels as `addCompletedTask`.
    static constexpr const char* clearCompletedTasks = "ClearCompletedTasks";
    static constexpr const char* getCurrentContestLeaderboard = "GetCurContestLeaderboard";
    static constexpr const char* getPreviousContestLeaderboard = "GetPrevContestLeaderboard";
    static constexpr const char* getCurrentContestInfo = "GetCurrentContestInfo";
    static constexpr const char* getServerTime = "GetServerTime";
  };

  /// One contest user.
  struct UserData {
    UserData() = default;
    UserData(int32_t userId, std::string name, std::string imageUrl, int32_t challengesWon, int32_t coinsEarned)
        : userId(userId),
          name(std::move(name)),
          imageUrl(std::move(imageUrl)),
          challengesWon(challengesWon),
          coinsEarned(coinsEarned) {}
    /// Nothing, with a line in the log, when a key that it needs is missing.
    static std::optional<UserData> FromReply(const MessageSyntax& reply);

    int32_t userId = 0;
    std::string name;
    std::string imageUrl;
    int32_t challengesWon = 0;
    int32_t coinsEarned = 0;
  };

  /// One row of a contest leaderboard.
  struct UserContestLeaderboardData {
    UserContestLeaderboardData() = default;
    UserContestLeaderboardData(int32_t userId, std::string name, std::string imageUrl, int32_t rank,
                               int32_t pointsEarned, int32_t rewardMoney)
        : userId(userId),
          name(std::move(name)),
          imageUrl(std::move(imageUrl)),
          rank(rank),
          pointsEarned(pointsEarned),
          rewardMoney(rewardMoney) {}
    static std::optional<UserContestLeaderboardData> FromReply(const MessageSyntax& reply);

    int32_t userId = 0;
    std::string name;
    std::string imageUrl;
    int32_t rank = 0;
    int32_t pointsEarned = 0;
    int32_t rewardMoney = 0;
  };

  /// One gift. `friendName` and `friendImageUrl` are the other side's, and never sent.
  struct GiftData {
    GiftData() = default;
    GiftData(int32_t senderId, int32_t receiverId, int32_t itemId, int32_t itemQuantity, std::string friendName,
             std::string friendImageUrl)
        : senderId(senderId),
          receiverId(receiverId),
          itemId(itemId),
          itemQuantity(itemQuantity),
          friendName(std::move(friendName)),
          friendImageUrl(std::move(friendImageUrl)) {}
    static std::optional<GiftData> FromReply(const MessageSyntax& reply);

    int32_t senderId = 0;
    int32_t receiverId = 0;
    int32_t itemId = 0;
    int32_t itemQuantity = 0;
    std::string friendName;
    std::string friendImageUrl;
  };

  /// One task of the week.
  struct ContestTaskData {
    bool IsMatchType() const;
    /// By the first of the task words that the text holds; "DominatorMode" names `DonimatorMode`.
    void SetContestTaskType(const std::string& text);

    ContestTaskType type = ContestTaskType::None;
    int taskId = 0;
    int reward = 0;  ///< Contest points.
    /// The match or goal that it asks for, shared by its copies; none for a task that is no match.
    std::shared_ptr<Challenge> challenge;
  };

  using LoginCallback = std::function<void(bool success, const UserData& user)>;
  using SuccessCallback = std::function<void(bool success)>;
  using UsersCallback = std::function<void(const std::vector<UserData>&)>;
  using UserPairCallback =
      std::function<void(const std::vector<UserData>& sent, const std::vector<UserData>& received)>;
  using GiftsCallback = std::function<void(const std::vector<GiftData>& sent, const std::vector<GiftData>& received)>;
  using ChallengesCallback =
      std::function<void(const std::vector<ChallengeData>& sent, const std::vector<ChallengeData>& received)>;
  using ClaimCallback = std::function<void(int32_t challengeId, bool success)>;
  using ContestInfoCallback =
      std::function<void(const std::vector<int>& taskIds, const std::vector<int>& points, int rank)>;
  using LeaderboardCallback = std::function<void(const std::vector<UserContestLeaderboardData>& top,
                                                 const std::vector<UserContestLeaderboardData>& user)>;

  /// Logs in, or logs a guest out and in again. A user who is logged in already does nothing more; the callback
  /// then waits for the next outcome.
  void Login(LoginCallback onLogin = {}, bool asGuest = false);
  /// Registers the device with the player's social or games-service identity, or logs in as a guest without one.
  void RegisterUser();
  /// The player has just signed in to the social network: the contest hears his name, picture and friends from there.
  void OnSocialSignedIn();
  void Request(const MessageSyntax& message, std::function<void(const MessageSyntax&)> onReply);
  /// A new list of the array's elements, in order.
  template <typename T>
  static std::vector<T> GetListFromArray(std::span<const T> array) {
    return {array.begin(), array.end()};
  }
  bool IsPlaying(ContestTaskType type) const { return isPlayingContestTask && currentTask.type == type; }

  // ---- Requests
  void GetUserDetails(int32_t id, std::function<void(const UserData&)> onDetails = {});
  void UpdateUserEmail(const std::string& email, SuccessCallback onUpdated = {});
  void GetPendingFriends(UserPairCallback onFriends = {});
  /// With neither an id nor an e-mail, nothing is sent and the callback is dropped.
  void SendFriendRequest(std::optional<int32_t> friendId, std::optional<std::string> friendEmail,
                         SuccessCallback onSent = {});
  void RespondToFriendRequest(int32_t friendId, bool hasAccepted, SuccessCallback onAnswered = {});
  void AddSocialFriends(const std::string& friendIds, SuccessCallback onAdded = {});
  void GetFriendList(UsersCallback onFriends = {});
  void GetRandomPlayerList(UsersCallback onPlayers = {});
  void GetGiftableFriends(UsersCallback onFriends = {});
  void GetPendingGifts(GiftsCallback onGifts = {});
  void SendGift(const GiftData& gift, SuccessCallback onSent = {});
  void AcceptGift(int32_t friendId, SuccessCallback onAccepted = {});
  void GetChallengeList(ChallengesCallback onChallenges = {});
  void SendChallenge(int32_t opponentId, const ChallengeData& challenge, SuccessCallback onSent = {});
  void RejectChallenge(int32_t challengeId, SuccessCallback onRejected = {});
  void SetChallengeWinner(int32_t challengeId, bool hasWon, SuccessCallback onSet = {});
  void ClaimChallengeReward(int32_t challengeId, ClaimCallback onClaimed = {});
  void GetPlayerContestInfo(ContestInfoCallback onInfo = {});
  void AddCompletedTask(int taskId, int points, SuccessCallback onAdded = {});
  void ClearCompletedTasks(SuccessCallback onCleared = {});
  void GetCurrentContestLeaderboard(LeaderboardCallback onBoard = {});
  void GetPreviousContestLeaderboard(LeaderboardCallback onBoard = {});
  void GetCurrentContestInfo(std::function<void()> onInfo = {});
  void GetServerTime(std::function<void(const std::string&)> onTime = {});

  // ---- Tasks
  /// Reads the task file into `totalTasks`, and the pending list with it.
  void LoadContestTasks();
  /// Reads the rewards file: the daily reward, this week's tiers and the pictures of both weeks, which it then
  /// downloads.
  void LoadContestRewards();
  /// Downloads this week's and last week's reward pictures, each week's one after another.
  void LoadRewardImages();
  /// Pending = every task but those completed; once every task is completed the list starts afresh, here and on
  /// the server.
  void UpdatePendingTasks();
  /// Reports the task being played, once. `onReported` hears whether the server counted a task done; a task not done
  /// sends nothing, and is told false at once.
  void OnTaskComplete(bool succeeded, SuccessCallback onReported = {});
  void SetCurrentTaskComplete(SuccessCallback onReported = {});
  void SetCurrentTaskFailed();

  int contestClientVersion = 1;
  UserData userData;
  int32_t userId = 0;
  bool hasEmail = false;
  std::vector<UserData> friendData;
  bool isContestRunning = false;
  int currentContestWeek = 0;
  int prevContestWeek = 0;  ///< 0 when there is none.
  int participantCount = 0;
  int totalPrizeMoney = 0;
  std::vector<int> prizeMoney;
  int secondsLeft = -2;           ///< -1: no contest; -2: not yet told.
  int currentDaySecondsLeft = 0;  ///< -1 when the server told none.
  float secondsLeftLocal = 0;     ///< Counts down to 0, and no further.
  bool updateTimers = false;
  float currentDaySecondsLeftLocal = 0;  ///< Counts down to 0, and no further.
  int currentDay = 0;
  int totalContestPointsEarned = 0;
  bool isPlayingContestTask = false;
  ContestTaskData currentTask;
  int championModeTargetScore = 0;
  int triviaQuestionCount = 0;  ///< Of a trivia task; 0 or less asks the whole list.
  bool contestGiftSent = false;
  int dailyRewardPoints = 1000;
  int dailyRewardValue = 1000;
  std::vector<std::string> weeklyRewardRanks;
  std::vector<std::string> previousWeekRewardImageUrlList;
  std::vector<std::string> weeklyRewardImageUrlList;
  std::vector<ContestTaskData> totalTasks;
  std::vector<int> pendingTasksList;
  std::vector<int> completedTasks;
  bool shouldLoginOnLogout = false;
  bool shouldLoginOnReconnect = false;  ///< The connection was lost, and the link is trying again.
  bool loadedPreviousWeekRewardImages = false;
  bool loadedWeeklyRewardImages = false;
  /// The reward pictures that have arrived, in the order of their addresses; one that failed is left out.
  std::vector<TexturePtr> weeklyRewardImages, previousWeekRewardImages;

  // Callback slots, each holding the callbacks of one kind of request that wait for its reply.
  std::vector<LoginCallback> onLogin;
  std::vector<std::function<void(const UserData&)>> onGetUserDetails;
  std::vector<SuccessCallback> onUpdateUserEmail;
  std::vector<std::function<void(const std::string&)>> onGetServerTime;
  std::vector<UserPairCallback> onGetPendingFriends;
  std::vector<SuccessCallback> onSendFriendRequest;
  std::vector<SuccessCallback> onRespondFriendRequest;
  std::vector<SuccessCallback> onAddSocialFriends;
  std::vector<UsersCallback> onGetGiftableFriends;
  std::vector<GiftsCallback> onGetPendingGifts;
  std::vector<SuccessCallback> onSendGift;
  std::vector<SuccessCallback> onAcceptGift;
  std::vector<ChallengesCallback> onGetChallengeList;
  std::vector<SuccessCallback> onSendChallenge;
  std::vector<SuccessCallback> onRejectChallenge;
  std::vector<SuccessCallback> onSetChallengeWinner;
  std::vector<ClaimCallback> onClaimChallengeReward;
  std::vector<UsersCallback> onGetFriendList;
  std::vector<UsersCallback> onGetRandomPlayerList;
  std::vector<ContestInfoCallback> onGetPlayerContestInfo;
  std::vector<SuccessCallback> onAddCompletedTask;
  std::vector<SuccessCallback> onClearCompletedTasks;
  std::vector<LeaderboardCallback> onGetCurrentContestLeaderboard;
  std::vector<LeaderboardCallback> onGetPreviousContestLeaderboard;
  std::vector<std::function<void()>> onGetCurrentContestData;

 private:
  /// What the login under way is, so that a refusal after a registration or a guest login ends it.
  enum class Attempt { Login, Registration, Guest };

  void OnCreate() override;
  void OnFrame() override;
  void OnSceneLoaded(const std::string& scene);
  void OnConnection(bool connected);
  void OnLoginSuccess(const MessageSyntax& reply);
  void OnLoginError(const std::string& error);
  void OnLogout();
  void SendLogin(const MessageSyntax& message, Attempt attempt);
  void Register(bool isSocial, const std::string& id, const std::string& email, const std::string& name,
                const std::string& imageUrl);
  void FailLogin();
  void ListenForLogin();
  void StopListeningForLogin();
  void ReadContestInfo(const MessageSyntax& info);
  void UpdateCountdowns(float seconds);
  void CallMenuSceneEntered();
  void RequestSocialFriends();
  void SendSocialFriends(const std::string& friendsReply);
  Routine DownloadRewardImages(std::vector<std::string> urls, std::vector<TexturePtr>& into, bool isPreviousWeek);

  MessageSyntax Message(const char* name, const char* requestType, bool withUser = false) const;
  using ReplyHandler = std::function<void(const MessageSyntax&)>;
  /// Calls `handler` with the reply while the manager lives.
  ReplyHandler Handler(void (ZorlContestManager::*handler)(const MessageSyntax&));
  void OnSuccessReply(const MessageSyntax& reply, std::vector<SuccessCallback>& slot);

  // The replies, one handler per request, in the order of the requests.
  void OnUserDetails(const MessageSyntax& reply);
  void OnUpdateUserDetails(const MessageSyntax& reply);
  void OnPendingFriends(const MessageSyntax& reply);
  void OnSendFriendRequest(const MessageSyntax& reply);
  void OnRespondFriendRequest(const MessageSyntax& reply);
  void OnAddSocialFriends(const MessageSyntax& reply);
  void OnGetFriendList(const MessageSyntax& reply);
  void OnGetRandomPlayerList(const MessageSyntax& reply);
  void OnGetGiftableFriends(const MessageSyntax& reply);
  void OnGetPendingGifts(const MessageSyntax& reply);
  void OnSendGift(const MessageSyntax& reply);
  void OnAcceptGift(const MessageSyntax& reply);
  void OnGetChallengeList(const MessageSyntax& reply);
  void OnSendChallenge(const MessageSyntax& reply);
  void OnRejectChallenge(const MessageSyntax& reply);
  void OnSetChallengeWinner(const MessageSyntax& reply);
  /// `claimed` stands in for a reply that names no challenge.
  void OnClaimChallengeReward(const MessageSyntax& reply, int32_t claimed);
  void OnGetPlayerContestInfo(const MessageSyntax& reply);
  void OnAddCompletedTask(const MessageSyntax& reply);
  void OnClearCompletedTask(const MessageSyntax& reply);
  void OnGetCurrentContestLeaderboard(const MessageSyntax& reply);
  void OnGetPreviousContestLeaderboard(const MessageSyntax& reply);
  void OnGetCurrentContestInfo(const MessageSyntax& reply);
  void OnServerTime(const MessageSyntax& reply);

  std::string loadedScene;
  Attempt attempt = Attempt::Login;
  bool isLoggingIn = false;  ///< A login has been sent and not yet answered.
  bool askedForNewDay = false;
  std::vector<RoutineId> rewardDownloads;
};

}  // namespace taviq
