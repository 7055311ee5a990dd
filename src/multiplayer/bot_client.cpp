/*
 * Plays the other side of a match on the device itself. GetUser makes up an opponent, the match
 * maker passes the player's frames to OnMessageReceived, and each answer goes through PostMessage
 * into the inbox of the player's transport. Step has to run every frame: it finds that transport,
 * without which PostMessage drops its text, and it sends the two frames that are not immediate
 * answers, the stadium proposal and the end of a turn.
 */
#include "multiplayer/bot_client.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "multiplayer/i_client.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr size_t kShortNameLetters = 3;
constexpr float kFastestMeter = 0.72f;  // beyond it the delivery would be a no-ball

NetEvent PlayerState() {
  return NetworkEventManager::IsInstatiated() ? NetworkEventManager::Instance()->curentEvent : NetEvent::NONE;
}

std::string StateNumber() { return std::to_string(ToInt(PlayerState())); }

}  // namespace

MatchMaker::UserDetails BotClient::GetUser() {
  // The index is static because the chat window picks the opponent's picture by it, so it has to
  // belong to the name shown.
  NameIndex = random::Int(0, static_cast<int>(namesList.size()));
  const std::string name = namesList[static_cast<size_t>(NameIndex)];
  userInfo = {.serverId = BOT_USER, .displayName = name, .socialId = BOT_USER + name};
  stats = GenerateRandomStats();
  // For example "Orvik" with the tag "Riders" becomes "Orv Riders".
  sideName = fmt::format("{} {}", name.substr(0, kShortNameLetters), random::Pick(Tags));
  // An empty eleven makes the next ASKPLAYERS draw a new one; without this the new opponent would
  // field the last one's team.
  eleven.clear();
  return userInfo;
}

std::string BotClient::Figures() const {
  return fmt::format("{}_{}_{}_{}_{}", stats.wins, stats.fours, stats.wickets, stats.sixes, stats.runs);
}

// The index goes on as a last field: with currentIndex 7, "TURNCOMPLETED#1" is delivered as
// "TURNCOMPLETED#1#7".
void BotClient::PostMessage(const std::string& text) {
  if (opponent) opponent->addMessageToQueue(fmt::format("{}#{}", text, currentIndex));
}

void BotClient::Step() {
  // Looked up before anything is posted below, since the match manager may not have existed on
  // earlier frames.
  if (!opponent && NetworkEventManager::IsInstatiated())
    opponent = NetworkEventManager::Instance()->Object().Get<IClient>();
  if (isTimerSet) {
    timer += time::Delta();
    if (timer > kTurnSeconds) {
      PostMessage("TURNCOMPLETED#1");
      isTimerSet = false;
    }
  }
  // While the player's state is STARTED the proposal is repeated on each call; it stops when the
  // state moves on.
  if (PlayerState() != NetEvent::STARTED) return;
  const std::vector<Scenes> stadiums = GameManager::Instance()->GetAvailableStadiums();
  const int stadium = stadiums.empty() ? ToInt(Scenes::NONE) : ToInt(random::Pick(stadiums));
  PostMessage(fmt::format("ASKGUID#{}_{}", stadium, Figures()));
}

void BotClient::OnMessageReceived(const std::string& name, const std::string& /*data*/, int index) {
  // Stored before any answer is built, because PostMessage appends it.
  currentIndex = index;
  if (name == "ASKGUID") {
    PostMessage("GUID#" + BOT_USER);
  } else if (name == "ASKPLAYERS") {
    // Drawn at the first ask only, so a repeated ask gets the same team.
    if (eleven.empty()) GenerateRandomTeam();
    PostMessage("PLAYERS#" + TeamSheet{sideName, eleven}.ToText());
  } else if (name == "ASKREADY") {
    PostMessage("ASKREADY#0");
  } else if (name == "ASKSCENELOADED") {
    PostMessage("SCENELOADED#1");
  } else if (name == "ASKBATORBALL") {
    PostMessage(fmt::format("BATTEAMELECTED#{}", random::Int(0, 100) % 2));
  } else if (name == "ASKTURN") {
    // A repeated ask leaves a running timer alone; restarting it would push the answer back each
    // time.
    if (!isTimerSet) {
      isTimerSet = true;
      timer = 0;
    }
  } else if (name == "ASKBOWLATTRIB") {
    Bowl();
    PostMessage("BOWLINGATTRIB#" + bowlingAttributes.ToText());
  } else if (name == "ASKBATATRRIBS") {
    Bat();
    PostMessage("BATTINGATTRIB#" + battingAttributes.ToText());
  } else if (name == "ASKGAMECOMPLETE") {
    PostMessage("GAMECOMPLETED#1");
  } else if (name == "ASKSESSION") {
    const NetEvent state = PlayerState();
    // In either waiting state the bot reports its session as over; in any other it sends back the
    // number of the player's own state.
    const bool isBreak = state == NetEvent::WAIT_FOR_MY_SESSION_END || state == NetEvent::WAIT_FOR_OTHER_SESSION_END;
    PostMessage(isBreak ? "SESSIONCOMPLETED#1" : "DPK#" + StateNumber());
  } else if (name == "DPK") {
    PostMessage("DPK#" + StateNumber());
  } else {
    log::Debug("[Bot] No answer to '{}'", name);
    PostMessage("DPK#" + EnumName(PlayerState()));
  }
}

// Without a bowler the side and marker keep their previous values, and without the player
// management the preset does too. Speed and swing are drawn anew for each ball.
void BotClient::Bowl() {
  const PlayerManagement* players = PlayerManagement::Instance();
  const MyPlayer* bowler = players ? players->bowler.Get() : nullptr;
  if (bowler) {
    bowlingAttributes.isLeft = bowler->bowlerCurrentSide == PlayerSide::Left ? 0 : 1;
    using Property = AIController::PropertyType;
    bowlingAttributes.markerPos = {bowler->GetRandomValue(Property::P_Marker_X, BallLength::NONE, BallDirection::NONE),
                                   0,
                                   bowler->GetRandomValue(Property::P_Marker_Z, BallLength::NONE, BallDirection::NONE)};
  }
  if (players) bowlingAttributes.preset = ToInt(players->presetType);
  bowlingAttributes.speed = random::Float(0, kFastestMeter);
  bowlingAttributes.swing = random::Float(0, 1);
}

void BotClient::Bat() {
  // The one thing left to chance: an even draw such as 58 lofts the ball, an odd one such as 57
  // does not.
  battingAttributes.isloft = random::Int(0, 200) % 2 == 0;
  battingAttributes.isReady = true;
  battingAttributes.startBowling = 1;
  battingAttributes.isBallReleased = 1;
  battingAttributes.swipe = 1;
}

// Collects the players of the available teams as candidates and leaves the choice to
// PickBotEleven. Both managers are dereferenced without a test, so they must exist by the time
// ASKPLAYERS arrives.
void BotClient::GenerateRandomTeam() {
  const DataManager& data = *DataManager::Instance();
  const GameManager& game = *GameManager::Instance();
  // A person across the field is never one of the player's own eleven.
  const std::vector<int> own = data.GetPlayerIDsInTeam(Nation::Custom, true);
  std::vector<BotCandidate> candidates;
  for (const Nation team : data.GetAvailableTeams(true)) {
    for (const PlayerData* player : data.GetPlayersData(data.GetPlayerIDsInTeam(team, false))) {
      // Compared by id, so a player of the custom team is left out whichever team lists him.
      if (std::ranges::find(own, player->id) != own.end()) continue;
      candidates.push_back({player->id, player->playerType, game.GetStarsByRating(player->RoleRating())});
    }
  }
  eleven = PickBotEleven(candidates);
  if (eleven.size() < static_cast<size_t>(TeamSheet::kPlayers))
    log::Warn("[Bot] Only {} players to choose an eleven from", eleven.size());
}

}  // namespace taviq
