#pragma once

#include <string>

#include "engine/scene/component.h"

namespace taviq {

/// A button that hands an invitation to whatever the player uses to talk to friends. With no phone's share dialog
/// here, the invitation goes on the clipboard, and the screen says so.
class InviteFriendsManager : public Component {
 public:
  static constexpr const char* kCopiedText = "Invitation copied to the clipboard: paste it to your friends";

  /// Puts the subject and the body, in that order, on the clipboard.
  void SendEmail();

  std::string subject;  ///< Holds the store link; set at creation.
  std::string body = "Let's play this amazing cricket game together.";

 private:
  void OnCreate() override;
};

}  // namespace taviq
