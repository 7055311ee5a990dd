#include "multiplayer/match_maker.h"

#include "multiplayer/bot_client.h"

namespace taviq {

MatchMaker::MatchMaker() : botClient(std::make_unique<BotClient>()) {}

MatchMaker::~MatchMaker() = default;

bool MatchMaker::IsBot() const { return opponentdetails && opponentdetails->serverId == BotClient::BOT_USER; }

void MatchMaker::RaiseBotMessage(const std::string& message, const std::string& data, int index) {
  if (botClient) botClient->OnMessageReceived(message, data, index);
}

void MatchMaker::OnFrame() {
  if (IsBot() && botClient) botClient->Step();
}

}  // namespace taviq
