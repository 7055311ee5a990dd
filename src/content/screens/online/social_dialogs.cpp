/*
 * Lays out the dialogs of the social network, signing in and sending a request to friends, and
 * registers them under the template names that OmbrelSocial defines. Nothing is built here:
 * RegisterSocialDialogs hands over the layout functions.
 */
#include "content/screens/online/online_screens.h"
#include "content/theme/theme.h"
#include "contests/ombrel_social.h"

namespace taviq::content {
namespace {

Node SignInLayout() {
  return Dialog("SocialSignIn", "SIGN IN",
                {Icon({}, "profile", 64).Tint(palette::kSky),
                 Body({}, "Choose the name that other players will see. You can play online straight away."),
                 TextBox("DisplayName", "Your name").FillWidth(),
                 Row({SecondaryButton("SignInCancel", "CANCEL"), PrimaryButton("SignInOk", "SIGN IN", "tick")})});
}

Node RequestLayout() {
  // The list starts empty, and the NoFriends text starts hidden.
  return Dialog("SocialRequest", {.title = "", .titleName = "RequestTitle", .close = "", .width = 620},
                {Body("RequestMessage"), List("FriendsList", "Friends").Height(250),
                 Body("NoFriends", "None of your friends is here yet.").Hidden(),
                 Row({SecondaryButton("RequestCancel", "CANCEL"), PrimaryButton("RequestSend", "SEND", "mail")})});
}

// A template of its own, apart from the dialog, so that the friends list can get one check box for
// each friend.
Node FriendRowLayout() { return CheckBox("Friend", "Name").FillWidth(); }

}  // namespace

void RegisterSocialDialogs() {
  RegisterTemplate(OmbrelSocial::kSignInTemplate, SignInLayout);
  RegisterTemplate(OmbrelSocial::kRequestTemplate, RequestLayout);
  RegisterTemplate(OmbrelSocial::kFriendRowTemplate, FriendRowLayout);
}

}  // namespace taviq::content
