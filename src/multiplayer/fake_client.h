#pragma once

#include <string>

#include "engine/scene/component.h"
#include "multiplayer/rules/match_frames.h"

namespace taviq {

/// For development: an opponent that answers the identity step by itself, once a second, and moves on when told by
/// the keypad's 1. Nothing in the game places one.
class FakeClient : public Component {
 public:
  static constexpr float PING_DURATION = 1;  ///< Seconds of scaled time.

  /// A frame, "NAME#data".
  void OnMessage(const std::string& text);
  void OnMessageReceived(const std::string& name, const std::string& data);

  NetEvent currentState = NetEvent::NONE;
  float pingTimer = 0;
  float lastMessageTimeElapsed = 0;
  std::string remoteID;

 private:
  void OnFrame() override;
};

}  // namespace taviq
