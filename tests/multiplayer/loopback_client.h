#pragma once

#include <string>
#include <vector>

#include "multiplayer/bot_client.h"
#include "multiplayer/i_client.h"

namespace taviq {

/// A transport that is always in the room: what the protocol sends is kept in `sent` for the test to read (or goes to
/// the computer opponent), and the test puts what arrives into the inbox with `addMessageToQueue`.
class LoopbackClient : public IClient {
 public:
  static constexpr int kOwnId = 3, kOpponentId = 7;

  bool IsRoomSucces() const override { return isInRoom; }
  void Initialize(std::function<void(bool)> onDone) override {
    isInRoom = isConnected = true;
    if (onDone) onDone(true);
  }
  bool StartClient(const std::string& remoteId) override {
    if (!isInRoom) return false;
    roomServerId = kOwnId;
    opponetId = remoteId == BotClient::BOT_USER ? BotClient::BOT_ID : kOpponentId;
    return true;
  }
  void StopClient() override {
    opponetId = kNoOpponent;
    remoteUniqueId.clear();
  }
  void Send(const std::string& frame) override {
    if (!SendToBot(frame) && opponetId != kNoOpponent) sent.push_back(frame);
  }
  void Close() override { isInRoom = isConnected = false; }
  bool IsConnecting() const override { return isInRoom; }
  bool IsConnected() const override { return isConnected; }

  std::vector<std::string> sent;
  bool isInRoom = false;
  bool isConnected = false;
};

}  // namespace taviq
