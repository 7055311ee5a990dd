#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "framework/core/singleton.h"

namespace taviq {

/// The social network. None is connected: the player is signed out, and every request fails at once.
class OmbrelSocial : public SingleTon<OmbrelSocial> {
 public:
  /// Told whether the request succeeded. May be empty.
  using Callback = std::function<void(bool)>;

  bool IsLoggedIn() const { return false; }
  void CallSocialLogin(const Callback& onResult = {}) { Refuse(onResult); }
  void LogOut() {}
  /// The address of the player's picture.
  std::string GetImageURl() const { return {}; }

  void PostImageData(const TexturePtr& /*image*/, const Callback& onPosted) { Refuse(onPosted); }
  void SocialShare(const Callback& onShared = {}) { Refuse(onShared); }
  void SocialInvite(const Callback& onInvited = {}) { Refuse(onInvited); }

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
  static void Refuse(const Callback& callback) {
    if (callback) callback(false);
  }
};

}  // namespace taviq
