#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "framework/core/singleton.h"

namespace taviq {

class BotClient;
class HttpWebHelper;
class Json;

/// Brings two players together for an online match, or gives the player the computer opponent when nobody answers a
/// global search. It signs in with the social network, registers with the match-making service, opens the game-server
/// connection, and polls for invitations; the lobby shows its state. It lives for the whole run.
class MatchMaker : public SingleTon<MatchMaker> {
 public:
  TAVIQ_MEMBER_ENUM(MMState, MMNONE, MMLOGIN, MMLOGINFAILED, MMREGISTER, MMQUICKREGISTER, MMPING, MMFRIENDS, MMGLOBAL,
                    MMNETWORKERROR, JOINREQUEST, STARTGAME, PLAYGAME, LOGOUT, REJECTREQUEST, ACCEPTREQUEST,
                    ROOMSERVERCONNECTION, USEROCCUPIED, CLEARSENTREQUESTS, REQUESTFAILED);
  /// In the received list `ACCEPT` is an invitation open to an answer; in the sent list `WAITING` is one unanswered.
  TAVIQ_MEMBER_ENUM(UserState, OFFLINE, ONLINE, ACCEPT, REJECT, WAITING);

  /// One user of match making; the player's own record and the computer opponent's are ones too.
  struct UserDetails {
    std::string serverId;  ///< Digits from the service; "-1" for a friend who is not registered.
    std::string localIp;
    std::string externalIp;
    std::string displayName;
    std::string socialId;
    std::string profilePicUrl;   ///< Only for the player and for friends who are not registered.
    std::string profilePicData;  ///< Picture text, or empty.
    int32_t portNumber = kDefaultPort;
    UserState userState = UserState::OFFLINE;
  };

  struct SocialUserDetails {
    std::string id;
    std::string name;
    std::string profilePicUrl;
  };

  using ListCallback = std::function<void(bool)>;

  static constexpr int32_t kDefaultPort = 8080;
  static constexpr float pingTime = 2;      ///< Seconds between polls in an online match's menus.
  static constexpr float offlinePing = 10;  ///< Seconds between polls elsewhere.
  static constexpr const char* profileKey = "Dk3Sgt@D5W";
  static constexpr int kMostInvitations = 6;  ///< Per search.
  static constexpr const char* kInvitationNote = " has sent an invitaion";

  MatchMaker();
  ~MatchMaker() override;

  /// Enters the state and runs its entry action; a chain of immediate states takes one call.
  void SetCurrentState(MMState state);
  void OnLoginSuccessful() { SetCurrentState(MMState::MMLOGIN); }
  /// Polls, once registered.
  void PingServer();
  void GetFriendsList(ListCallback callback);
  /// Reads the player's social friends again, for those who joined since the registration; then `then`.
  void RefreshSocialFriends(std::function<void()> then);
  void GetGlobalList(ListCallback callback);
  /// Invites the next candidate of a global search; false when the search has no one left to invite.
  bool StartAutoSendRequest(bool reset);
  void JoinRequest(int userId);
  void RespondToRequest(int userId, bool accept);
  void OnStartGame();
  void QuickStart(bool isBot);
  /// Enters again the state that a network error interrupted.
  void RetryCurrentState();
  /// Seconds of real time before the next attempt to log in again after a network error; they double with each failed
  /// attempt, up to the contest link's longest wait.
  float ReconnectWaitSeconds() const { return reconnectWait; }
  void ShowNetworkError();
  /// The game-server connection was lost: the error panel's retry reconnects.
  void ShowConnectionLost();
  void Reset();
  void ResetPreviousInvitations() { previousInvitaionsList.clear(); }
  /// Forgets the invitations that the player sent.
  void ClearRequests();
  /// The lobby was left: no invitation is accepted on the player's behalf any more.
  void EndGlobalSearch() { allowRandowUser = false; }
  bool IsBot() const;
  /// Hands a protocol frame meant for the computer opponent to it.
  void RaiseBotMessage(const std::string& message, const std::string& data, int index);
  /// A sprite of the picture text, or null when it does not decode.
  static TexturePtr CreateDisplayPic(Vec2 pivot, const std::string& pictureText);
  std::string GetUserProfilePicDataById(const std::string& userId) const;
  int IsUserExists(const std::string& userId) const;
  int IsUserExistsBySocialID(const std::string& socialId) const;
  void OnError();

  // What the replies change; the requests' callbacks land here.
  void OnPollReply(bool ok, const std::string& text);
  void OnListReply(bool isFriendsList, bool ok, const std::string& text);
  void OnJoinReply(bool ok, const std::string& text);
  void OnAnswerReply(bool accepted, bool ok, const std::string& text);
  void OnRegisterReply(bool ok, const std::string& text);
  void OnFriendsListReceived(const std::string& friends);

  std::string rootUrl;  ///< The match-making service.
  MMState currentState = MMState::MMNONE;
  MMState prevState = MMState::MMNONE;
  bool isLoading = false;
  float timer = 0;
  bool retry = false;
  int pingCount = 0;
  UserDetails userDetails;
  std::vector<UserDetails> usersList;
  std::vector<UserDetails> receivedDetails;
  std::vector<UserDetails> sentDetails;
  std::vector<SocialUserDetails> socialids;
  std::vector<std::string> previousInvitaionsList;
  std::map<std::string, std::string> invitesList;
  bool allowRandowUser = false;
  bool isFriends = false;
  int currentIndex = 0;
  int numInvitationsSent = 0;
  int opponetId = -1;
  std::optional<UserDetails> opponentdetails;
  TexturePtr profilePic;
  std::unique_ptr<BotClient> botClient;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  /// After a network error, logs in again by itself once the wait is over.
  void WaitToReconnect(float seconds);
  void OnRoomServerConnection(bool connected);

  /// Runs one state's entry action; gives the state that follows at once, if any.
  std::optional<MMState> Enter(MMState state);
  bool LoginCheck();
  void FullRegistration();
  Routine DownloadProfilePicture();
  void Register();
  void Get(const std::string& path, std::function<void(bool, const std::string&)> callback);
  void SetState(MMState state);
  void StartGameWithReceived();
  void MergeList(const Json& list);
  void AddSocialFriends();
  /// False, with `socialids` left empty, for a list that does not read.
  bool ReadSocialFriends(const std::string& friends);
  void ReadSent(const Json& sent);
  bool ReadReceived(const Json& received);
  void ChooseBot();
  bool CanChooseOpponent() const;
  std::string Query(const std::string& path) const;

  Ref<HttpWebHelper> web;
  std::optional<UserDetails> answered;  ///< The invitation being accepted, as it was listed.
  ListCallback friendsCallback;
  ListCallback globalCallback;
  bool isRegisteredThisRun = false;
  float reconnectWait = 0;      ///< Real seconds; set when made
  float reconnectTimer = 0;     ///< Real seconds spent waiting in the network error
  bool isReconnecting = false;  ///< An attempt of its own is under way: a failure waits and tries again
};

/// A received invitation, request entry or list entry read into a user; none when it has no user id.
std::optional<MatchMaker::UserDetails> ReadUserEntry(const Json& entry, MatchMaker::UserState state);

}  // namespace taviq
