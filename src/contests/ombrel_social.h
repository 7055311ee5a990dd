#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "framework/core/singleton.h"

namespace taviq {

/// What a request to the social network came back with. Exactly one of the three tells: an error, a cancel by the
/// player, or the raw reply (JSON), which may still be empty.
struct SocialResult {
  std::string error;
  bool cancelled = false;
  std::string raw;
};

/// What the app-request dialog sends. Without recipients the player picks friends in the dialog.
struct AppRequestArgs {
  std::string message;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::vector<std::string> excludes;
  int maxRecipients = 0;  ///< 0 for no limit.
  std::string data;
  std::string title;
};

/// The social network. Signing in asks only for a display name: the first sign-in of this installation makes its
/// account, and later ones find the same account. The sign-in lasts until the player signs out.
///
/// Each request keeps one pending callback of its kind; a new request of the same kind replaces it.
class OmbrelSocial : public SingleTon<OmbrelSocial> {
 public:
  /// Told whether the request succeeded. May be empty.
  using Callback = std::function<void(bool)>;
  using TextCallback = std::function<void(const std::string&)>;
  using NameAndEmailCallback = std::function<void(const std::string& name, const std::string& email)>;
  using ResultCallback = std::function<void(const SocialResult&)>;

  /// The templates of the two dialogs that the network shows, which the content provides.
  static constexpr const char* kSignInTemplate = "Popups/SOCIAL_SIGN_IN";
  static constexpr const char* kRequestTemplate = "Popups/SOCIAL_REQUEST";
  static constexpr const char* kFriendRowTemplate = "Popups/SOCIAL_FRIEND_ROW";
  /// How the request dialog shows an invitation to the game.
  static constexpr const char* kInvitationTitle = "INVITE A FRIEND";
  static constexpr const char* kInvitationText = "Choose a friend: they get a link to the game.";

  static OmbrelSocial* GetInstance() { return Instance(); }

  std::string AppId() const { return appId; }
  bool IsLoggedIn() const;
  /// Asks for a display name and signs in; the callback gets the outcome.
  void CallSocialLogin(Callback onResult = {});
  void LogOut();
  void ResetCallback();
  void ResetInviteCallBack() { onInvite = {}; }

  /// Shares the store page; signs in first if need be, and waits until the player has.
  void SocialShare(Callback onShared = {});
  void SocialShare(std::string feedLink, std::string feedLinkName, std::string feedLinkDescription,
                   std::string imageUrl, Callback onShared);
  /// Invites one friend; signs in first if need be.
  void SocialInvite(Callback onInvited = {});
  /// Posts a picture to the player's photos.
  void PostImageData(const TexturePtr& image, Callback onPosted);

  void GetUserDetails(TextCallback onName);
  void GetUserDetails(NameAndEmailCallback onNameAndEmail);
  /// Empty while signed out.
  std::string GetImageUrlByID(const std::string& socialId) const;
  std::string GetImageURl() const { return GetImageUrlByID(GetSocialId()); }
  /// Empty while signed out.
  std::string GetSocialId() const;
  /// The display name of the account; empty while signed out.
  std::string UserName() const;
  /// The raw reply, or an empty text when it failed.
  void GetSocialFriendsList(TextCallback onFriends);

  // What the network offers beyond that, for `SocialManager`.
  /// A graph request of "GET", "POST" or "DELETE" on a path below the graph, such as "me/apprequests"; the query, if
  /// any, without the access token.
  void GraphRequest(const std::string& method, const std::string& path, const http::Fields& form,
                    ResultCallback onResult);
  /// Sends at once to the given recipients, or lets the player pick friends first.
  void OpenAppRequestDialog(AppRequestArgs request, ResultCallback onResult);

  std::string lastResponse;
  /// The ids of the friends of the last friends list that came.
  std::vector<std::string> friendIds;
  std::string graphBase;  ///< Where the graph lies; set at creation.
  std::string storeLink;  ///< The shared link and the text of every invite.
  std::string appId;

 private:
  void OnCreate() override;

  void SignIn(const std::string& displayName);
  void OnSignedIn(const SocialResult& result);
  void ShowSignInDialog();
  Routine Call(http::Request request, ResultCallback onResult);
  /// Signs in first when need be; `then` once signed in, or `onFailed` with false when the sign-in did not happen.
  Routine WaitForSignIn(std::function<void()> then, Callback onFailed);
  std::string Link(const std::string& path, const std::string& query = {}) const;
  void ShowRequestDialog(AppRequestArgs request, ResultCallback onResult, const std::string& friends);
  void SendAppRequest(const AppRequestArgs& request, const ResultCallback& onResult);
  void OnShared(const SocialResult& result);
  void OnInvited(const SocialResult& result);

  Callback onResult;
  Callback onInvite;
  Callback onShare;
  Callback onImageResult;
  TextCallback onFriendsList;
  TextCallback onUserName;
  NameAndEmailCallback onUsernameAndEmail;
  Ref<SceneObject> dialog;
};

/// The smaller wrapper of the same network, for requests that carry data. It shares the sign-in; its results are only
/// recorded, in `LastResponse` and `Status`, and in the log.
class SocialManager : public SingleTon<SocialManager> {
 public:
  enum class LoginType { ReadPermissions, PublishPermissions };

  void Init();
  void Login(LoginType type);
  void Logout();
  bool IsLoggedIn() const;
  void AppRequest(const std::string& title, const std::string& message, const std::string& data,
                  const std::string& requestTo);
  /// The player's pending app requests; `onResult` also hears the result, when given.
  void GetRequests(OmbrelSocial::ResultCallback onResult = {});
  /// Deletes a request; the id, with any double quotes taken out, is one path segment however it reads.
  void DeleteRequest(const std::string& requestID);
  void HandleResult(const SocialResult* result);

  const std::string& LastResponse() const { return lastResponse; }
  const std::string& Status() const { return status; }

  std::string requestFilter;    ///< Comma-separated.
  std::string requestExcludes;  ///< Comma-separated user ids.
  std::string requestMax;       ///< Decimal; empty for none.

 private:
  void OnCreate() override;

  std::string lastResponse;
  std::string status;
  std::vector<std::string> readPermissions{"public_profile", "email", "user_friends"};
  std::vector<std::string> publishPermissions{"publish_actions"};
  std::string message;
  std::string requestTo;
  std::string requestData;
  std::string requestTitle;
  bool initialised = false;
};

}  // namespace taviq
