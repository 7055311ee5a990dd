/*
 * Signs the player in to a social service under a display name, keeps the account in the
 * preference store, and sends requests for profile, friends, photos, shares and invitations with
 * the stored token. A request built by `GraphRequest` gets its address from `Link` and runs in
 * `Call`, which turns every outcome into one `SocialResult` for the callback. Sharing and inviting
 * first pass through `WaitForSignIn`. The sign-in and friend-picking dialogs share the `dialog`
 * field, so opening one closes the other. `SocialManager` is a thin front that records the last
 * outcome as text.
 */
#include "contests/ombrel_social.h"

#include "contests/zorl_contest_manager.h"
#include "data/reward_system.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/online_links.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/pages/rewards_ui.h"

namespace taviq {
namespace {

// What the sign-in leaves in the preference store.
constexpr const char* kIdKey = "Soc@Id";
constexpr const char* kNameKey = "Soc@Name";
constexpr const char* kEmailKey = "Soc@Mail";
constexpr const char* kTokenKey = "Soc@Token";

constexpr const char* kStorePath = "/store/apps/details?id=com.ombrel.cricket";
constexpr const char* kStoreHost = "https://play.taviq.invalid";
constexpr const char* kPhotoMessage = "I'm playing Taviq Cricket";
// Sent as the limit of both friend requests. Neither asks for a further page, so the player sees
// and picks from one answer's friends only.
constexpr int kFriendsLimit = 50;
constexpr size_t kLongestName = 24;

/// A name that tells two installations apart until the player gives one.
std::string DefaultDisplayName() { return "Player " + ToUpper(application::DeviceId().substr(0, 4)); }

// Builds a form body of two parts, the picture and then the text. The format needs the "\r\n" line
// ends, the empty line between a part's headers and its content, and the two extra dashes after
// the last boundary. The boundary must be the one that the request's content type names.
std::string Multipart(const std::string& boundary, const std::string& png, const std::string& message) {
  std::string body;
  body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"screenshot.png\"\r\n";
  body += "Content-Type: image/png\r\n\r\n" + png + "\r\n";
  body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"message\"\r\n\r\n" + message + "\r\n";
  body += "--" + boundary + "--\r\n";
  return body;
}

/// Closes the dialog that it sits on with the back key, as its cancel button would.
class SocialDialog : public Component {
 public:
  std::function<void()> onBack;

 private:
  void OnFrame() override {
    // The function is moved out before it is called. It therefore runs once at most, and it does
    // not live in this component while it destroys the dialog that the component sits on.
    if (input::BackPressed() && onBack) std::exchange(onBack, {})();
  }
};

void OnClicked(SceneObject& root, std::string_view name, const Tracked* owner, std::function<void()> action) {
  // A template without a button of that name is accepted; the action is then simply not hooked up.
  if (auto* button = GlobalHelper::FindChild<ui::Button>(root, name)) button->clicked.Connect(owner, std::move(action));
}

}  // namespace

// ---- Set-up and sign-in

void OmbrelSocial::OnCreate() {
  // A second instance removes its own object and returns before it sets anything up.
  if (Instance() != this) {
    Object().Destroy();
    return;
  }
  SetDoNotDestroyOnLoad(true);
  graphBase = GraphBase();
  storeLink = std::string(kStoreHost) + kStorePath;
  appId = kSocialAppId;
}

// A stored token is the whole login state. It lives in the preference store, so a sign-in outlasts
// a restart of the game.
bool OmbrelSocial::IsLoggedIn() const { return !prefs::GetString(kTokenKey).empty(); }

std::string OmbrelSocial::GetSocialId() const { return IsLoggedIn() ? prefs::GetString(kIdKey) : ""; }

// The name stays stored after `LogOut`, so the check is what hides it from callers.
std::string OmbrelSocial::UserName() const { return IsLoggedIn() ? prefs::GetString(kNameKey) : ""; }

std::string OmbrelSocial::GetImageUrlByID(const std::string& socialId) const {
  if (!IsLoggedIn()) return "";
  // The ID becomes one part of the path, so it is escaped; a "/" in it would otherwise change the
  // address.
  return graphBase + "/" + http::EscapePart(socialId) + "/picture";
}

void OmbrelSocial::CallSocialLogin(Callback onLogin) {
  onResult = std::move(onLogin);
  ShowSignInDialog();
}

void OmbrelSocial::ShowSignInDialog() {
  if (dialog) dialog->Destroy();
  UIPopUpManager* popUps = UIPopUpManager::Instance();
  dialog = popUps ? templates::Instantiate(kSignInTemplate, &popUps->Object()) : nullptr;
  if (!dialog) {
    log::Warn("Social login: there is nowhere to ask for a name");
    // Reported as a cancelled sign-in, so that the waiting callback still gets its answer when no
    // dialog can be shown.
    return OnSignedIn({.error = "", .cancelled = true, .raw = ""});
  }
  dialog->GetOrAdd<ui::Rect>().Stretch();
  const std::string stored = prefs::GetString(kNameKey);
  if (auto* name = GlobalHelper::FindChild<ui::TextField>(*dialog, "DisplayName")) {
    name->characterLimit = kLongestName;
    name->SetText(stored.empty() ? DefaultDisplayName() : stored);
    // A stored name equal to the default still counts as a suggestion, since confirming an empty
    // field signs in with that default. For a device ID starting "a1b2" it is "Player A1B2".
    name->isSuggestion = stored.empty() || stored == DefaultDisplayName();
  }
  // Shared by the back key and the cancel button, so both ways out close the dialog and end in
  // `OnSignedIn`.
  const auto cancel = [this] {
    if (dialog) dialog->Destroy();
    OnSignedIn({.error = "", .cancelled = true, .raw = ""});
  };
  dialog->GetOrAdd<SocialDialog>().onBack = cancel;
  OnClicked(*dialog, "SignInCancel", this, cancel);
  OnClicked(*dialog, "SignInOk", this, [this] {
    const auto* field = dialog ? GlobalHelper::FindChild<ui::TextField>(*dialog, "DisplayName") : nullptr;
    // Read before the dialog is destroyed, because the field goes with it. A name of nothing but
    // blanks is trimmed to empty and replaced by the default.
    const std::string typed = field ? Trim(field->GetText()) : "";
    if (dialog) dialog->Destroy();
    SignIn(typed.empty() ? DefaultDisplayName() : typed);
  });
}

void OmbrelSocial::SignIn(const std::string& displayName) {
  const http::Fields form{{"deviceId", application::DeviceId()}, {"name", displayName}};
  // Goes to `Call` directly and not through `GraphRequest`, which would add an access token to the
  // link; this request is the one that obtains it.
  StartRoutine(
      Call(http::PostForm(graphBase + "/login", form), [this](const SocialResult& result) { OnSignedIn(result); }));
}

void OmbrelSocial::OnSignedIn(const SocialResult& result) {
  const Json account = Json::Parse(result.raw);
  // The account is stored only when both ID and token are present. An incomplete answer thus
  // leaves an earlier account whole and never mixes the two.
  const bool hasAccount =
      result.error.empty() && !account["id"].String().empty() && !account["access_token"].String().empty();
  if (hasAccount) {
    prefs::SetString(kIdKey, account["id"].String());
    prefs::SetString(kNameKey, account["name"].String());
    prefs::SetString(kEmailKey, account["email"].String());
    prefs::SetString(kTokenKey, account["access_token"].String());
  }
  if (!result.error.empty()) {
    lastResponse = "Error Response:\n" + result.error;
  } else if (IsLoggedIn()) {
    lastResponse = "Login was successful!";
  } else {
    lastResponse = "Login cancelled by Player";
  }
  log::Info("Social login: {}", lastResponse);
  // Taken out of the field before the call, so that it runs once and a callback that starts
  // another sign-in can set its own without losing it.
  const Callback callback = std::exchange(onResult, {});
  // True means that there was no error and a token is stored, not that this attempt brought one: a
  // player who was signed in already and cancels is still reported as signed in.
  if (callback) callback(result.error.empty() && IsLoggedIn());
  // Told only of an account that has just arrived, and after the caller's own callback.
  if (hasAccount) ZorlContestManager::Instance()->OnSocialSignedIn();
  UIScreenManager* screens = UIScreenManager::Instance();
  // Runs after a cancelled or failed sign-in as well, whenever the rewards screen is the one
  // showing.
  if (UIScreen* shown = screens ? screens->GetCurrentScreen() : nullptr;
      shown && shown->screenID == UIScreenID::RewardsScreen)
    if (auto* rewards = shown->Object().Get<RewardsUI>()) rewards->EnableSocialButtons();
}

void OmbrelSocial::LogOut() {
  if (!IsLoggedIn()) return;
  // Name and mail address stay in the store, so the next sign-in dialog can offer the same name
  // again.
  prefs::Delete(kTokenKey);
  prefs::Delete(kIdKey);
}

void OmbrelSocial::ResetCallback() {
  // Both callbacks are dropped without being called. Those of a share or an invitation have fields
  // of their own and stay.
  onResult = {};
  onImageResult = {};
}

// ---- Requests

std::string OmbrelSocial::Link(const std::string& path, const std::string& query) const {
  // The token goes in the link only; no log line ever shows a link.
  std::string link = graphBase + "/" + path + (query.empty() ? "?" : "?" + query + "&");
  // "me/friends" with "limit=50" ends in "me/friends?limit=50&access_token=" and the token;
  // "me/photos" without a query ends in "me/photos?access_token=" and the token. The token is
  // escaped so that no character in it can end the parameter early.
  return link + "access_token=" + http::EscapePart(prefs::GetString(kTokenKey));
}

// `request` and `then` are taken by value because the routine goes on after its caller has
// returned. The result has either an error or the raw body, never both, and `cancelled` is not set
// here: only the dialogs report that.
Routine OmbrelSocial::Call(http::Request request, ResultCallback then) {
  co_await request.Finished();
  SocialResult result;
  if (!request.Arrived()) {
    result.error = request.Error();
  } else if (!request.Ok()) {
    // The service's own message is preferred; without one the status stands in, as in "The social
    // network answered 404".
    result.error = Json::Parse(request.Body())["error"]["message"].String();
    if (result.error.empty()) result.error = "The social network answered " + std::to_string(request.Status());
  } else {
    result.raw = request.Body();
  }
  if (then) then(result);
}

void OmbrelSocial::GraphRequest(const std::string& method, const std::string& path, const http::Fields& form,
                                ResultCallback then) {
  // The path may carry a query, which has to be split off so that `Link` can add the token to it.
  // "/me?fields=id" becomes the path "me" and the query "fields=id"; a path without "?" is used
  // whole.
  const size_t question = path.find('?');
  const std::string bare = path.substr(0, question);
  const std::string query = question == std::string::npos ? "" : path.substr(question + 1);
  const std::string link = Link(bare.starts_with('/') ? bare.substr(1) : bare, query);
  if (method == "POST") {
    StartRoutine(Call(http::PostForm(link, form), std::move(then)));
  } else if (method == "DELETE") {
    StartRoutine(Call(http::Delete(link), std::move(then)));
  } else {
    StartRoutine(Call(http::Get(link), std::move(then)));
  }
}

void OmbrelSocial::GetUserDetails(TextCallback onName) {
  onUserName = std::move(onName);
  GraphRequest("GET", "me?fields=id,name,email,gender", {}, [this](const SocialResult& result) {
    const Json profile = Json::Parse(result.raw);
    // After a failed request the raw text is empty, and the callbacks get empty texts in place of
    // an error.
    const std::string name = result.raw.empty() ? "" : profile["name"].String();
    const std::string email = result.raw.empty() ? "" : profile["email"].String();
    if (onUserName) onUserName(name);
    if (onUsernameAndEmail) onUsernameAndEmail(name, email);
  });
}

void OmbrelSocial::GetUserDetails(NameAndEmailCallback onNameAndEmail) {
  onUsernameAndEmail = std::move(onNameAndEmail);
  // The other overload overwrites `onUserName` with its argument. Taking the present callback out
  // and passing it back keeps it, so one request serves both callbacks.
  TextCallback onName = std::exchange(onUserName, {});
  GetUserDetails(std::move(onName));
}

void OmbrelSocial::GetSocialFriendsList(TextCallback onFriends) {
  onFriendsList = std::move(onFriends);
  GraphRequest("GET", "me/friends?limit=" + std::to_string(kFriendsLimit), {}, [this](const SocialResult& result) {
    // An empty text is how the callback learns of a failure. `friendIds` then keeps the list from
    // the last answer that arrived.
    const std::string raw = result.error.empty() && !result.cancelled ? result.raw : "";
    if (!raw.empty()) {
      friendIds.clear();
      for (const Json& friendOf : Json::Parse(raw)["data"].Items())
        if (!friendOf["id"].String().empty()) friendIds.push_back(friendOf["id"].String());
    }
    if (onFriendsList) onFriendsList(raw);
  });
}

void OmbrelSocial::PostImageData(const TexturePtr& image, Callback onPosted) {
  onImageResult = std::move(onPosted);
  const std::string png = image ? image->Pixels().EncodePng() : "";
  const std::string boundary = "taviq" + application::DeviceId();
  // `GraphRequest` posts plain form fields, so the picture takes its own way. The same `boundary`
  // goes into the body and the content type; the receiver cannot split the parts if the two
  // differ.
  const http::Request request = http::Post(Link("me/photos"), Multipart(boundary, png, kPhotoMessage),
                                           "multipart/form-data; boundary=" + boundary);
  StartRoutine(Call(request, [this](const SocialResult& result) {
    if (!result.error.empty()) {
      lastResponse = "Error Response:\n" + result.error;
    } else {
      lastResponse = result.raw.empty() ? "Empty Response\n" : "Success Response:\n" + result.raw;
    }
    // An answer without a body counts as a failure here, although there was no error.
    if (onImageResult) onImageResult(result.error.empty() && !result.raw.empty());
  }));
}

// ---- Share and invite, which wait for a sign-in

Routine OmbrelSocial::WaitForSignIn(std::function<void()> then, Callback onFailed) {
  // A player who is signed in already sees no dialog, and `then` runs without a wait.
  if (!IsLoggedIn()) {
    // Shared with the callback, which may outlive this routine.
    const auto ended = std::make_shared<bool>(false);
    // The callback only marks the attempt as over. Whether it succeeded is read from `IsLoggedIn`,
    // the same test that the loop makes on each frame.
    CallSocialLogin([ended](bool) { *ended = true; });
    while (!IsLoggedIn() && !*ended) co_await NextFrame();
    // A sign-in that the player cancelled or that failed ends the wait: nothing is left to pop up later.
    if (!IsLoggedIn()) {
      if (onFailed) onFailed(false);
      co_return;
    }
  }
  // Either `then` or `onFailed` runs, not both, so an action that gets this far has to report its
  // own outcome.
  then();
}

void OmbrelSocial::SocialShare(Callback onShared) { SocialShare({}, {}, {}, {}, std::move(onShared)); }

void OmbrelSocial::SocialShare(std::string feedLink, std::string feedLinkName, std::string feedLinkDescription,
                               std::string imageUrl, Callback onShared) {
  // The texts are captured by value: the player may take any length of time over the sign-in, and
  // the arguments are gone by then.
  StartRoutine(WaitForSignIn(
      [=, this] {
        onShare = onShared;  // its own, even when it has none
        http::Fields form{
            {"link", storeLink}, {"name", feedLink}, {"caption", feedLinkName}, {"description", feedLinkDescription}};
        // The field is left out altogether when there is no picture, so no empty address is sent.
        if (!imageUrl.empty()) form.emplace_back("picture", imageUrl);
        GraphRequest("POST", "me/feed", form, [this](const SocialResult& result) { OnShared(result); });
      },
      onShared));
}

void OmbrelSocial::OnShared(const SocialResult& result) {
  bool shared = false;
  if (!result.error.empty() || result.cancelled) {
    lastResponse = "Error Response:\n" + result.error;
  } else if (result.raw.empty()) {
    lastResponse = "Empty Response\n";
  } else {
    lastResponse = "Success Response:\n" + result.raw;
    // The post reaches friends in the game; for everyone else the link waits on the clipboard.
    clipboard::SetText(storeLink);
    if (UIScreenManager* screens = UIScreenManager::Instance())
      screens->ShowToastMessage("Shared. The store link is on the clipboard too");
    // Only an answer with a body gets this far, so an error or an empty response earns no reward.
    // The report comes before the refresh, which lets the refreshed contents take it into account.
    RewardSystem::Instance()->ReportActionCompleted(RewardType::Sharing, 1);
    RewardSystem::Instance()->RefreshContents();
    shared = true;
  }
  if (onShare) onShare(shared);
}

void OmbrelSocial::SocialInvite(Callback onInvited) {
  StartRoutine(WaitForSignIn(
      [this, onInvited] {
        onInvite = onInvited;
        // With `to` empty, `OpenAppRequestDialog` lets the player pick. The message is the bare
        // store link, by which `ShowRequestDialog` recognises an invitation, and the limit of 1
        // keeps a single friend.
        AppRequestArgs invite{.message = storeLink,
                              .to = {},
                              .filters = {},
                              .excludes = {},
                              .maxRecipients = 1,
                              .data = "check",
                              .title = "game"};
        OpenAppRequestDialog(std::move(invite), [this](const SocialResult& result) { OnInvited(result); });
      },
      onInvited));
}

void OmbrelSocial::OnInvited(const SocialResult& result) {
  bool invited = false;
  if (!result.error.empty()) {
    lastResponse = "Error Response:\n" + result.error;
  } else if (result.raw.empty()) {
    lastResponse = "Empty Response\n";
  } else {
    lastResponse = "Success Response:\n" + result.raw;
    const Json reply = Json::Parse(result.raw);
    // A present "to" always names someone, even as an empty text; only a list with no one in it counts nothing.
    const bool namesNobody = reply["to"].IsArray() && reply["to"].Size() == 0;
    // An answer with "to" as an empty list earns nothing; a list with one ID earns 1 however many
    // it names, and so does an answer without "to". The callback's flag does not depend on this:
    // it is true for the empty list as well.
    if (!namesNobody) {
      RewardSystem::Instance()->ReportActionCompleted(RewardType::Invite, 1);
      RewardSystem::Instance()->RefreshContents();
    }
    invited = !result.cancelled;
  }
  // Emptied before the call, so the callback runs once and may start another invitation that sets
  // its own.
  const Callback callback = std::exchange(onInvite, {});
  if (callback) callback(invited);
}

// ---- The app-request dialog

void OmbrelSocial::OpenAppRequestDialog(AppRequestArgs request, ResultCallback then) {
  // Recipients named in advance are used as given: the exclusions and the limit are applied by the
  // dialog only.
  if (!request.to.empty()) return SendAppRequest(request, then);
  GraphRequest("GET", "me/friends?limit=" + std::to_string(kFriendsLimit), {},
               [this, request = std::move(request), then = std::move(then)](const SocialResult& result) {
                 // Without a friends answer there is nothing to choose from, so the error goes to
                 // the caller and no dialog opens.
                 if (!result.error.empty()) return then(result);
                 ShowRequestDialog(request, then, result.raw);
               });
}

void OmbrelSocial::ShowRequestDialog(AppRequestArgs request, ResultCallback then, const std::string& friends) {
  if (dialog) dialog->Destroy();
  UIPopUpManager* popUps = UIPopUpManager::Instance();
  dialog = popUps ? templates::Instantiate(kRequestTemplate, &popUps->Object()) : nullptr;
  // The caller still gets an answer, the same one as when the player cancels.
  if (!dialog) return then({.error = "", .cancelled = true, .raw = ""});
  dialog->GetOrAdd<ui::Rect>().Stretch();
  // An invitation carries nothing but the store's link, which the network shows as an invitation to the game, and
  // not as an address.
  const bool isInvitation = http::IsWebUrl(request.message);
  ui::SetText(GlobalHelper::FindChild<ui::Text>(*dialog, "RequestTitle"),
              isInvitation ? std::string(kInvitationTitle) : ToUpper(request.title));
  ui::SetText(GlobalHelper::FindChild<ui::Text>(*dialog, "RequestMessage"),
              isInvitation ? std::string(kInvitationText) : request.message);
  SceneObject* list = dialog->Find("Friends");
  int rows = 0;
  for (const Json& person : Json::Parse(friends)["data"].Items()) {
    const std::string id = person["id"].String();
    // A friend without an ID could not be addressed later, and excluded ones are not offered.
    // Neither adds to `rows`.
    if (id.empty() || !list || Includes(request.excludes, id)) continue;
    SceneObject* row = templates::Instantiate(kFriendRowTemplate, list);
    if (!row) break;
    // The row's name holds the recipient: the send button reads the IDs back from the names of the
    // rows that are switched on.
    row->name = id;
    ui::SetText(GlobalHelper::FindChild<ui::Text>(*row, "Text"), person["name"].String());
    ++rows;
  }
  // Also shown when every friend was excluded or no row could be made, so the list is never empty
  // without a word.
  SetActive(dialog->Find("NoFriends"), rows == 0);
  const auto cancel = [this, then] {
    if (dialog) dialog->Destroy();
    then({.error = "", .cancelled = true, .raw = ""});
  };
  dialog->GetOrAdd<SocialDialog>().onBack = cancel;
  OnClicked(*dialog, "RequestCancel", this, cancel);
  OnClicked(*dialog, "RequestSend", this, [this, request, then, cancel] {
    // A copy, since the captured `request` is constant inside this function and the picked IDs
    // have to be added.
    AppRequestArgs chosen = request;
    if (SceneObject* picked = dialog ? dialog->Find("Friends") : nullptr) {
      for (SceneObject* row : picked->Children()) {
        const auto* toggle = row->GetInChildren<ui::Toggle>(Inactive::Include);
        if (toggle && toggle->IsOn()) chosen.to.push_back(row->name);
      }
    }
    // With a limit of 1 and three friends switched on, only the first in list order is kept. A
    // limit of 0 or less means no limit.
    if (chosen.maxRecipients > 0 && std::ssize(chosen.to) > chosen.maxRecipients)
      chosen.to.resize(chosen.maxRecipients);
    // Sending with nobody picked counts as cancelling, so a request without recipients never goes
    // out from here.
    if (chosen.to.empty()) return cancel();
    if (dialog) dialog->Destroy();
    SendAppRequest(chosen, then);
  });
}

void OmbrelSocial::SendAppRequest(const AppRequestArgs& request, const ResultCallback& then) {
  // All recipients go in one request, their IDs joined by commas: "7" and "9" are sent as "7,9".
  const http::Fields form{
      {"to", Join(request.to, ",")}, {"message", request.message}, {"data", request.data}, {"title", request.title}};
  GraphRequest("POST", "apprequests", form, then);
}

// ---- SocialManager

void SocialManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  Init();
}

void SocialManager::Init() {
  // The flag is set as it is read, so only the first call does the set-up, whether it comes from
  // `OnCreate` or elsewhere.
  if (std::exchange(initialised, true)) return;
  OmbrelSocial::Instance();
  status = "Success - Check log for details";
  lastResponse = "Success Response: OnInitComplete Called\n";
}

void SocialManager::Login(LoginType type) {
  // Both accepted types lead to the same sign-in; any other value does nothing.
  if (type != LoginType::ReadPermissions && type != LoginType::PublishPermissions) return;
  OmbrelSocial::Instance()->CallSocialLogin();
}

void SocialManager::Logout() { OmbrelSocial::Instance()->LogOut(); }

bool SocialManager::IsLoggedIn() const { return OmbrelSocial::Instance()->IsLoggedIn(); }

void SocialManager::AppRequest(const std::string& title, const std::string& text, const std::string& data,
                               const std::string& to) {
  requestData = data;
  requestTitle = title;
  message = text;
  requestTo = to;
  // Filters, exclusions and limit come from fields, not arguments, so they must be set before this
  // call. A `requestMax` that is not a number becomes 0, which the dialog takes as no limit. If
  // `to` yields no recipients, the player is asked to pick them.
  AppRequestArgs request{.message = message,
                         .to = SplitNonEmpty(requestTo, ','),
                         .filters = SplitNonEmpty(requestFilter, ','),
                         .excludes = SplitNonEmpty(requestExcludes, ','),
                         .maxRecipients = ParseInt(requestMax).value_or(0),
                         .data = requestData,
                         .title = requestTitle};
  OmbrelSocial::Instance()->OpenAppRequestDialog(std::move(request),
                                                 [this](const SocialResult& result) { HandleResult(&result); });
}

void SocialManager::GetRequests(OmbrelSocial::ResultCallback onResult) {
  OmbrelSocial::Instance()->GraphRequest("GET", "me/apprequests", {},
                                         [this, onResult = std::move(onResult)](const SocialResult& result) {
                                           // Recorded first, so that `status` and `lastResponse`
                                           // already describe this answer when the callback runs.
                                           HandleResult(&result);
                                           if (onResult) onResult(result);
                                         });
}

void SocialManager::DeleteRequest(const std::string& requestID) {
  // An ID copied out of JSON may still have its quotes: "\"123\"" is sent as "123". It is then
  // escaped, because it becomes the path.
  const std::string id = Replace(requestID, "\"", "");
  OmbrelSocial::Instance()->GraphRequest("DELETE", http::EscapePart(id), {},
                                         [this](const SocialResult& result) { HandleResult(&result); });
}

void SocialManager::HandleResult(const SocialResult* result) {
  // The order decides: an error outranks a cancellation, and a cancellation outranks an empty
  // body, which is what a cancelled dialog has. A null or empty result changes `lastResponse`
  // only, so `status` still tells of the request before it.
  if (!result) {
    lastResponse = "Null Response\n";
  } else if (!result->error.empty()) {
    status = "Error - Check log for details";
    lastResponse = "Error Response:\n" + result->error;
  } else if (result->cancelled) {
    status = "Cancelled - Check log for details";
    lastResponse = "Cancelled Response:\n" + result->raw;
  } else if (result->raw.empty()) {
    lastResponse = "Empty Response\n";
  } else {
    status = "Success - Check log for details";
    lastResponse = "Success Response:\n" + result->raw;
  }
  log::Info("Social request: {}", lastResponse);
}

}  // namespace taviq
