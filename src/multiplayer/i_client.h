#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace taviq {

/// The transport of an online match: it carries the protocol's text frames to the opponent and hands the frames that
/// arrive to the protocol, one per rendered frame and in the order in which they came. It sits on the protocol
/// manager's object. Frames for the computer opponent never leave the device.
class IClient : public Component {
 public:
  static constexpr int kNoOpponent = -1;

  virtual bool IsRoomSucces() const { return false; }
  virtual void SetRemoteID(const std::string& id) { remoteUniqueId = id; }
  /// Takes the name to log in with; it does not connect.
  virtual void CreateClient(const std::string& userId) { uniqueId = userId; }
  /// Aims the frames at that user, or at the computer opponent by its marker name. False when he cannot be reached.
  virtual bool StartClient(const std::string& /*remoteId*/) { return false; }
  virtual void StopClient() {}
  virtual void Send(const std::string& /*frame*/) {}
  /// Connects and logs in; `onDone` hears the outcome once.
  virtual void Initialize(std::function<void(bool)> onDone) {
    if (onDone) onDone(false);
  }
  virtual void Close() {}
  virtual bool IsConnecting() const { return false; }
  virtual bool IsConnected() const { return false; }

  /// A frame that has arrived; the computer opponent delivers its answers here too.
  void addMessageToQueue(std::string frame);

  int MyChatId() const { return roomServerId; }
  int OpponentChatId() const { return opponetId; }
  const std::string& UniqueId() const { return uniqueId; }
  const std::string& RemoteUniqueId() const { return remoteUniqueId; }

  int roomServerId = -1;             ///< The player's own user id on the game server.
  int opponetId = kNoOpponent;       ///< The opponent's, or the computer opponent's id.
  std::string uniqueId = "Tp!lo@x";  ///< The name that the player logs in with.
  std::string remoteUniqueId;        ///< The opponent's, once he has told it.
  int messageSentCount = 0;
  int messageReceivedCount = 0;

 protected:
  /// Delivers the oldest frame that has arrived.
  void OnFrame() override;
  /// True when the opponent is the computer: then the frame went to it, or was dropped as malformed.
  bool SendToBot(const std::string& frame);
  void ClearInbox();

 private:
  std::deque<std::string> messages;
};

}  // namespace taviq
