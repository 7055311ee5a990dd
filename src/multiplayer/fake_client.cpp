/*
 * While its state is STARTED it hands the match protocol a GUID message about once a second, past
 * the transport's queue; a non-empty GUID sent to it moves it on to PLAYERS.
 */
#include "multiplayer/fake_client.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {

void FakeClient::OnFrame() {
  if (input::KeyReleased(input::Key::Keypad1)) currentState = NetEvent::GUID;
  pingTimer += time::Delta();
  if (pingTimer <= PING_DURATION) return;
  pingTimer = 0;
  if (currentState == NetEvent::STARTED && NetworkEventManager::IsInstatiated())
    NetworkEventManager::Instance()->OnMessageReceived("GUID", "ZXZXZXZX", -1);
}

void FakeClient::OnMessage(const std::string& text) {
  // "GUID#abc" is passed on as "GUID" and "abc"; a text without '#' has one part and is dropped.
  const std::vector<std::string> parts = Split(text, '#');
  if (parts.size() > 1) OnMessageReceived(parts[0], parts[1]);
}

void FakeClient::OnMessageReceived(const std::string& name, const std::string& data) {
  lastMessageTimeElapsed = 0;
  if (name == "GUID" && !data.empty()) {
    remoteID = data;
    currentState = NetEvent::PLAYERS;
    log::Info("FAKE Client: GUID Received - {}", data);
  }
}

}  // namespace taviq
