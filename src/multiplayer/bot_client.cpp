#include "multiplayer/bot_client.h"

#include <array>

#include "engine/core/random.h"

namespace taviq {
namespace {

constexpr std::array<const char*, 12> kNames{"Orvik", "Benro", "Cadmi", "Dorvu", "Elsan", "Faryn",
                                             "Gelto", "Hamir", "Iskov", "Jorla", "Kesty", "Lumar"};

}  // namespace

MatchMaker::UserDetails BotClient::GetUser() {
  NameIndex = random::Int(0, static_cast<int>(kNames.size()));
  MatchMaker::UserDetails user;
  user.displayName = kNames[static_cast<size_t>(NameIndex)];
  user.socialId = BOT_USER + user.displayName;
  user.serverId = BOT_USER;
  user.userState = MatchMaker::UserState::ONLINE;
  return user;
}

void BotClient::OnMessageReceived(const std::string& /*name*/, const std::string& /*data*/, int /*index*/) {}
void BotClient::Update() {}

}  // namespace taviq
