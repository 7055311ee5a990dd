/*
 * Holds the frames that arrive in a queue and passes the oldest to the match protocol each frame;
 * frames for the computer opponent skip the network and go to the match maker.
 */
#include "multiplayer/i_client.h"

#include "engine/core/log.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/rules/match_frames.h"

namespace taviq {

void IClient::addMessageToQueue(std::string frame) {
  messages.push_back(std::move(frame));
  ++messageReceivedCount;
}

void IClient::ClearInbox() { messages.clear(); }

void IClient::OnFrame() {
  if (messages.empty()) return;
  const std::string text = std::move(messages.front());
  // Removed before it is parsed or handled, so a malformed frame cannot block the queue, and a
  // handler may clear or extend the inbox without touching the text in use.
  messages.pop_front();
  const std::optional<MatchFrame> frame = ParseMatchFrame(text);
  if (!frame) return log::Debug("[Match] Dropped a malformed frame '{}'", text);
  if (!NetworkEventManager::IsInstatiated()) return log::Debug("[Match] No match for the frame '{}'", text);
  NetworkEventManager::Instance()->OnMessageReceived(frame->name, frame->data, frame->index);
}

bool IClient::SendToBot(const std::string& text) {
  if (opponetId != BotClient::BOT_ID) return false;
  const std::optional<MatchFrame> frame = ParseMatchFrame(text);
  if (frame && MatchMaker::IsInstatiated())
    MatchMaker::Instance()->RaiseBotMessage(frame->name, frame->data, frame->index);
  return true;
}

}  // namespace taviq
