/*
 * Plays the protocol of one online match as a state machine that both devices run side by side.
 * curentEvent is the step this side has reached; on a timer, Poll sends the question or state
 * report that belongs to it, and OnMessageReceived passes what arrives to Answer, which replies or
 * moves the state on. Questions are repeated while a step lasts, so a lost frame costs only time.
 * CreateSocket has to come first, then StartClient: while the state is NONE, arriving messages are
 * dropped and Advance does nothing. Frames go out through PostMessage, which stamps them with a
 * ball index.
 */
#include "multiplayer/network_event_manager.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/player_stats.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/teams/team_names.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/chat_messenger.h"
#include "multiplayer/i_client.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/room_server_client.h"
#include "multiplayer/rules/chat_line.h"
#include "multiplayer/rules/team_sheet.h"
#include "players/player_management.h"

namespace taviq {
namespace {

// Career figures that follow the stadium in ASKGUID. Poll's format, ReadGuidAsk and opponentStats
// all depend on this count and on the order wins, fours, wickets, sixes, runs.
constexpr int kStatsInAsk = 5;

/// The name that this side plays under: its custom team's, or while that is still the default, the player's own as he
/// signed in, so that two players who never named a team are not both "Custom".
std::string CustomTeamName() {
  const std::string team = TeamDisplayName(Nation::Custom, {.custom = SaveManager::GetString(Prefs::kCustomTeamName)});
  if (team != TeamDisplayName(Nation::Custom) || !MatchMaker::IsInstatiated()) return team;
  const std::string& player = MatchMaker::Instance()->userDetails.displayName;
  return player.empty() ? team : player;
}

bool IsKnownPlayer(int id) { return DataManager::Instance()->GetPlayerData(id) != nullptr; }

}  // namespace

void NetworkEventManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  SetCheckForAppQuitting(false);
  myteamname = CustomTeamName();
  messenger = &Object().GetOrAdd<ChatMessenger>();
}

// ---- The connection and the match client

bool NetworkEventManager::CreateSocket(const std::string& userId, std::function<void(bool)> onResult) {
  roomServerCallback = onResult;
  IClient* client = Object().Get<IClient>();
  mClient = client ? client : &Object().Add<RoomServerClient>();
  if (!mClient) return false;
  // A connection that already stands for the same user is used again and reported at once; another
  // user or a failed room starts afresh.
  if (!mClient->IsRoomSucces() || mClient->uniqueId != userId) {
    mClient->CreateClient(userId);
    mClient->Initialize(std::move(onResult));
  } else if (onResult) {
    onResult(true);
  }
  return true;
}

bool NetworkEventManager::StartClient(const std::string& remoteId) {
  // Clears the former opponent first. It also turns chat off and sets NONE, so chat and the event
  // are set again after it, and a failed start leaves NONE.
  StopClient(false);
  if (messenger) messenger->EnableChat(true);
  if (!mClient || !mClient->StartClient(remoteId)) {
    log::Info("[Match] The opponent '{}' is not connected to the game server", remoteId);
    return false;
  }
  isOpponentQuit = hasRunOutOfTime = false;
  tossWaitSeconds = 0;
  myPlayers = DataManager::Instance()->GetPlayerIDsInTeam(Nation::Custom, true);
  pacing.Clear();
  ResetRecords();
  previousData = {};
  hasRecords = true;
  isStarted = true;
  lastMessageTimeElapsed = 0;
  poorConnectionTimer = 0;
  longestSilence = 0;
  if (curentEvent == NetEvent::NONE || curentEvent == NetEvent::STARTED) curentEvent = NetEvent::STARTED;
  // A report left over from the last match must not end this one before the opponent has said anything.
  opponentEvent = NetEvent::STARTED;
  currentBallIndex = 0;
  isBatting = false;
  isTurnPrepared = false;
  isMySessionOver = isOtherSessionOver = false;
  myteamname = CustomTeamName();
  return true;
}

// Ends the match at one of two depths: without destroy only the opponent is let go and the
// connection may serve the next match; with it the records, stadium and requests go too and the
// client is closed.
void NetworkEventManager::StopClient(bool destroy) {
  opponentStats = {};
  if (messenger) messenger->EnableChat(false);
  if (mClient) {
    if (destroy) {
      ResetRecords();
      previousData = {};
      hasRecords = false;
      randomStadium = Scenes::NONE;
      if (MatchMaker::IsInstatiated()) MatchMaker::Instance()->ClearRequests();
      mClient->Close();
    } else {
      mClient->StopClient();
    }
  }
  otherPlayers.clear();
  myPlayers.clear();
  isTossSelected = isUserReady = isStarted = isMySessionOver = isOtherSessionOver = isOpponentReady = false;
  otherTeamName.clear();
  curentEvent = NetEvent::NONE;
}

bool NetworkEventManager::IsRoomServerConnected() const { return mClient && mClient->IsConnecting(); }

// ---- The set-up

void NetworkEventManager::SetEventState(NetEvent state) {
  // Set-up steps only go forward here, by the order in which NetEvent declares them; later states
  // may go back, since balls repeat them. From NONE the only way out is STARTED.
  const bool isSetUp = state >= NetEvent::STARTED && state <= NetEvent::BATBALLWAIT;
  if (isSetUp && state < curentEvent) return;
  if (curentEvent == NetEvent::NONE && state != NetEvent::STARTED) return;
  curentEvent = state;
  if (state == NetEvent::DISCONNECTED) {
    lastMessageTimeElapsed = 0;
    if (mClient) mClient->Close();
  }
  if (state == NetEvent::NONE) opponentEvent = NetEvent::NONE;
}

// Ignores a step already passed, so a second copy of an answer does no harm. Unlike MoveOnTo, it
// never takes the match back.
void NetworkEventManager::Advance(NetEvent state) {
  if (curentEvent != NetEvent::NONE && curentEvent <= state) curentEvent = state;
}

void NetworkEventManager::MoveOnTo(NetEvent state) {
  // A match that has been given up stays so until it is stopped.
  if (curentEvent != NetEvent::NONE && curentEvent != NetEvent::DISCONNECTED) curentEvent = state;
}

void NetworkEventManager::SetUserReady() {
  isUserReady = true;
  Advance(NetEvent::PLAYERREADY);
}

void NetworkEventManager::SetTossSelected() {
  isTossSelected = true;
  Advance(NetEvent::TOSSSELCTED);
}

void NetworkEventManager::SetBattingDecision(bool batting) {
  isBatting = batting;
  // The innings' first ball is set up after this.
  isTurnPrepared = false;
  MoveOnTo(NetEvent::WAIT_FOR_TURN);
}

void NetworkEventManager::QuitMatch() {
  log::Info("[Match] Giving the match up, in {}", EnumName(curentEvent));
  PostMessage("QMATCH#1");
}

void NetworkEventManager::SetRandomStadium() { randomStadium = GameManager::Instance()->GetRandomStadium(); }

// Each device plays its own eleven as Custom and the opponent's as Taviq11, so the two hold the
// teams the other way round. Galle is used when no stadium has been settled.
void NetworkEventManager::LoadRealTimeLevel() {
  GameManager& game = *GameManager::Instance();
  game.teamA = Nation::Custom;
  game.teamB = Nation::Taviq11;
  game.numberOfOvers = kOnlineOvers;
  game.LoadLevel(randomStadium == Scenes::NONE ? Scenes::InGameStadium_Galle : randomStadium);
}

bool NetworkEventManager::IsMultiplayerMode() { return GameManager::Instance()->gameMode == GameMode::MultiPlayer; }

bool NetworkEventManager::IsPaced() const { return mClient && mClient->OpponentChatId() != BotClient::BOT_ID; }

void NetworkEventManager::ReportState() {
  if (IsPaced() && !pacing.MayReport(ToInt(curentEvent), time::RealNow())) return;
  PostMessage("DPK#" + std::to_string(ToInt(curentEvent)));
}

// Pacing goes by the name before '#': ASKGUID#2_10 and ASKGUID#3_10 both count as ASKGUID, so
// changed figures do not make a new question.
void NetworkEventManager::Ask(const std::string& text) {
  if (IsPaced() && !pacing.MayAsk(text.substr(0, text.find('#')), time::RealNow())) return;
  PostMessage(text);
}

// The whole frame, ball index included, is shown to pacing, so it can tell a changed answer from a
// repeat. An index of -1 stands for the current ball.
void NetworkEventManager::Reply(std::string_view ask, const std::string& text, int index) {
  if (IsPaced() &&
      !pacing.MayAnswer(ask, MatchFrameText(text, index == -1 ? currentBallIndex : index), time::RealNow()))
    return;
  PostMessage(text, index);
}

bool NetworkEventManager::AllowBallData() const {
  return isBatting || (MatchMaker::IsInstatiated() && MatchMaker::Instance()->IsBot());
}

void NetworkEventManager::PostMessage(const std::string& text, int index) {
  if (!mClient) return;
  mClient->Send(MatchFrameText(text, index == -1 ? currentBallIndex : index));
  pacing.Sent(time::RealNow());
}

// ---- Every frame

void NetworkEventManager::OnFrame() {
  if (std::exchange(tracedEvent, curentEvent) != curentEvent)
    log::Debug("[Match] {} at ball {}, {:.2f} s", EnumName(curentEvent), currentBallIndex, time::RealNow());
  // A match that has been given up stays so until it is stopped; the connection that it closed may be opened again
  // meanwhile, for the lobby, and must be left alone.
  if (!isStarted || curentEvent == NetEvent::DISCONNECTED) return;
  const float seconds = time::RealDelta();
  lastMessageTimeElapsed += seconds;
  longestSilence = std::max(longestSilence, lastMessageTimeElapsed);
  pingTimer += seconds;
  if (IsBallInPlay(curentEvent)) {
    // poorConnectionTimer is held at 1 during a long silence and runs down once something is
    // heard, so it stays above zero for about a second more. The log line is written only at the
    // start.
    if (lastMessageTimeElapsed > kPoorConnectionSeconds) {
      if (poorConnectionTimer <= 0)
        log::Debug("[Match] Nothing heard for {:.2f} s, at {:.2f} s", lastMessageTimeElapsed, time::RealNow());
      poorConnectionTimer = 1;
    } else {
      poorConnectionTimer -= seconds;
    }
  }
  if (!mClient || !mClient->IsConnected()) return SetEventState(NetEvent::DISCONNECTED);
  // The limit depends on the state. In LOADING, passing it only restarts the count, so silence
  // does not end the match there; in other states it gives the match up.
  if (lastMessageTimeElapsed > SilenceLimitSeconds(curentEvent)) {
    if (curentEvent == NetEvent::LOADING) {
      lastMessageTimeElapsed = 0;
    } else {
      GiveUp();
    }
    return;
  }
  WatchTossChoice(seconds);
  if (curentEvent == NetEvent::DISCONNECTED) return;
  // What arrived is due once the players here get to it: a frame that was held up on the way and came before them
  // would otherwise pass unused, and the ball would wait for it for ever.
  if (hasRecords && isBatting && curentEvent == NetEvent::TAPTOCONTINUE) FollowTheBowler();
  if (hasRecords && !isBatting && curentEvent == NetEvent::BOWLING) FollowTheBatsman();
  ReplayRuns();
  if (pingTimer > PING_DURATION) {
    Poll();
    pingTimer = 0;
  }
}

void NetworkEventManager::GiveUp() {
  // The other side may still hear: its player learns at once that the match is over, rather than at its own limit.
  PostMessage("DPK#" + std::to_string(ToInt(NetEvent::DISCONNECTED)));
  // Must follow the message, because this closes the client that carries it.
  SetEventState(NetEvent::DISCONNECTED);
}

void NetworkEventManager::WatchTossChoice(float seconds) {
  // The other side keeps talking while its player sits at the toss, so silence alone never ends this wait.
  if (!IsWaitingOnTossChoice(curentEvent, opponentEvent, isTossVariable)) {
    tossWaitSeconds = 0;
    return;
  }
  tossWaitSeconds += seconds;
  if (tossWaitSeconds <= TossChoiceSeconds()) return;
  log::Info("[Match] The opponent made no choice at the toss for {:.0f} s", tossWaitSeconds);
  GiveUp();
}

void NetworkEventManager::Poll() {
  using enum NetEvent;
  // isServer is 1 for the host and 0 for the guest; with any other value both are false, and the
  // steps below that depend on them only report.
  const bool isHost = isServer == 1, isGuest = isServer == 0;
  switch (curentEvent) {
    case NONE:
    case DISCONNECTED:
      return;
    case STARTED: {
      if (!mClient->RemoteUniqueId().empty()) return;
      const PlayerStats& career = *PlayerStats::Instance();
      // With stadium 2, 10 wins, 40 fours, 7 wickets, 12 sixes and 530 runs this sends
      // ASKGUID#2_10_40_7_12_530, which ReadGuidAsk takes apart.
      return Ask(fmt::format("ASKGUID#{}_{}_{}_{}_{}_{}", ToInt(randomStadium), career.totalNoOfWins,
                             career.totalNoOfFours, career.totalNoOfWickets, career.totalNoOfSixes,
                             career.totalNoOfRuns));
    }
    case GUID:
      // ReadPlayers leaves otherPlayers empty when a sheet is refused, so the question is asked
      // again until one is accepted.
      return otherPlayers.size() < TeamSheet::kPlayers ? Ask("ASKPLAYERS#0") : ReportState();
    case PLAYERREADY:
      // ASKREADY gets no reply: the opponent's own ASKREADY sets isOpponentReady here. If that was
      // lost, its ASKLOADING does the same, so the side that loads first pulls the other along.
      if (!isOpponentReady) return Ask(fmt::format("ASKREADY#{}", isServer));
      if (isUserReady) {
        curentEvent = LOADING;
        LoadRealTimeLevel();
      }
      return ReportState();
    case LOADING:
      return Ask(fmt::format("ASKLOADING#{}", isServer));
    case SCENELOADED:
      return isHost ? Ask("ASKSCENELOADED#0") : ReportState();
    case WAITTOSS:
      return isGuest ? Ask("ASKTOSS#0") : ReportState();
    case TOSSSELCTED:
      return isGuest ? Ask("ASKBATDECISION#0") : ReportState();
    case BATBALLWAIT:
      // The side that lost the toss asks; the winner reports until its player chooses.
      return !isTossVariable ? Ask("ASKBATORBALL#0") : ReportState();
    // PLAYERS and TOSS have no case here or in PollBallStates, so they end in its default and are
    // only reported.
    default:
      return PollBallStates();
  }
}

void NetworkEventManager::PollBallStates() {
  using enum NetEvent;
  switch (curentEvent) {
    case WAIT_FOR_TURN:
      if (IsReadyForTurn()) Ask("ASKTURN#0");
      return isBatting ? ReportState() : RecordBowlerSide();
    case TAPTOCONTINUE:
      // The side that lacks the data asks for it: the batsman here for the delivery, the bowler in
      // BOWLING for the shot.
      if (isBatting) return Ask("ASKBOWLATTRIB#0");
      ReportState();
      return RecordBowlerSide();
    case BOWLING:
      return !isBatting ? Ask("ASKBATATRRIBS#0") : ReportState();
    case BATTING_ATTRIB:
      if (!isBatting) PlayOpponentShot();
      return ReportState();
    case BATTING_DATA:
      if (isBatting) return ReportState();
      Ask("ASKBATDATA#0");
      return Ask("ASKBALLDATA#0");
    case FIELDING:
      return !isBatting ? Ask("ASKBALLDATA#0") : ReportState();
    case WAIT_FORBALL_DATA:
      return Ask("ASKFORCERAISE#0");
    case GAMECOMPLETE:
      return Ask("ASKGAMECOMPLETE#0");
    case WAIT_FOR_OTHER_SESSION_END:
      isMySessionOver = true;
      return Ask("ASKSESSION#0");
    case WAIT_FOR_MY_SESSION_END:
      return Ask("ASKSESSION#0");
    default:
      return ReportState();
  }
}

// ---- What arrives

void NetworkEventManager::OnMessageReceived(const std::string& name, const std::string& data, int index) {
  // Without a match, or after giving up, messages are dropped before they can reset the silence
  // count.
  if (curentEvent == NetEvent::NONE || curentEvent == NetEvent::DISCONNECTED) return;
  lastMessageTimeElapsed = 0;
  pacing.Heard(name, name == "DPK" ? ParseInt(data) : std::nullopt, index == currentBallIndex);
  Answer(name, data, index);
}

// Several questions are answered only when this side has got that far; otherwise they go
// unanswered and the asker repeats them on a later poll. Answers that move a set-up step go
// through Advance or a state check, since copies may come late.
void NetworkEventManager::Answer(const std::string& name, const std::string& data, int index) {
  using enum NetEvent;
  if (name == "ASKGUID") {
    ReadGuidAsk(data);
    Reply(name, "GUID#" + mClient->UniqueId());
  } else if (name == "GUID") {
    if (data.empty()) return;
    mClient->SetRemoteID(data);
    Advance(GUID);
  } else if (name == "ASKPLAYERS") {
    Reply(name, "PLAYERS#" + MyTeamSheet());
  } else if (name == "PLAYERS") {
    ReadPlayers(data);
  } else if (name == "ASKREADY") {
    isOpponentReady = true;
    SetServer(data);
  } else if (name == "ASKLOADING") {
    // The opponent loads only once it has both sides down as ready, so both flags follow it here.
    // They are set before SetServer, which passes isUserReady on.
    isOpponentReady = isUserReady = true;
    SetServer(data);
  } else if (name == "ASKSCENELOADED") {
    if (curentEvent != LOADING) Reply(name, "SCENELOADED#1");
  } else if (name == "SCENELOADED") {
    Advance(TOSS);
  } else if (name == "ASKTOSS") {
    if (isTossSelected) Reply(name, "TOSS#1");
  } else if (name == "TOSS") {
    SetTossSelected();
  } else if (name == "TOSSSELECTED") {
    Advance(TOSSSELCTED);
  } else if (name == "ASKBATDECISION") {
    if (curentEvent >= BATBALLWAIT) Reply(name, fmt::format("TOSSTEAMSELECTED#{}", isTossVariable ? 1 : 0));
  } else if (name == "TOSSTEAMSELECTED") {
    const std::optional<int> won = ParseInt(data);
    if (!won || (*won != 0 && *won != 1)) return;
    // The sender speaks of itself, so the value is turned round: TOSSTEAMSELECTED#1 means that it
    // won, and isTossVariable becomes false here.
    isTossVariable = *won != 1;
    if (IsMultiplayerMode()) Advance(BATBALLWAIT);
  } else if (name == "ASKBATORBALL") {
    if (curentEvent == WAIT_FOR_TURN || curentEvent == TAPTOCONTINUE)
      Reply(name, fmt::format("BATTEAMELECTED#{}", isBatting ? 1 : 0));
  } else if (name == "BATTEAMELECTED") {
    const std::optional<int> bats = ParseInt(data);
    // A late copy of the answer must not take the first ball back to its start.
    if (!bats || (*bats != 0 && *bats != 1) || curentEvent >= WAIT_FOR_TURN) return;
    // Turned round likewise: BATTEAMELECTED#1 puts this side in to bowl.
    isBatting = *bats != 1;
    MoveOnTo(WAIT_FOR_TURN);
  } else if (name == "ASKGAMECOMPLETE") {
    // GAMEOVER still answers, because the side that finished first may already be there while the
    // other is asking.
    if (curentEvent == GAMECOMPLETE || curentEvent == GAMEOVER) Reply(name, "GAMECOMPLETED#1");
  } else if (name == "GAMECOMPLETED") {
    curentEvent = GAMEOVER;
  } else if (name == "ASKSESSION") {
    if (isMySessionOver) Reply(name, "SESSIONCOMPLETED#1");
  } else if (name == "SESSIONCOMPLETED") {
    isOtherSessionOver = true;
  } else if (name == "QMATCH") {
    if (!std::exchange(isOpponentQuit, true)) log::Info("[Match] The opponent gave the match up");
  } else if (name == "DPK") {
    const std::optional<NetEvent> reported = ReadNetEvent(data);
    if (!reported) return;
    opponentEvent = *reported;
    // The opponent's giving up is put down to this side's clock only while it owes the toss
    // choice; the flag also keeps the log to one line.
    if (*reported == DISCONNECTED && OwesTossChoice(curentEvent, isTossVariable) && !hasRunOutOfTime) {
      hasRunOutOfTime = true;
      log::Info("[Match] The opponent waited too long on this side's choice at the toss");
    }
  } else if (name == "PMSG") {
    std::optional<PrivateMessage> line = PrivateMessage::Read(data);
    if (!line) return log::Info("[Match] Dropped a chat line without its four parts");
    // Whatever the line claims, it is the opponent's: the transport takes frames from him alone.
    line->user = mClient->OpponentChatId();
    if (messenger) messenger->AddMessage(*line);
  } else if (name == "ASKPSMG") {
    const std::optional<int> id = ParseInt(data);
    if (!id || !messenger) return;
    if (const std::optional<PrivateMessage> line = messenger->GetMessageByIndex(*id))
      PostMessage("PMSG#" + line->ToText());
  } else if (name == "PRESETCHANGED") {
    const std::optional<int> preset = ParseInt(data);
    PlayerManagement* players = PlayerManagement::Instance();
    if (preset && *preset >= 0 && *preset <= ToInt(PresetType::P12) && players)
      players->ApplyFieldingPreset(static_cast<PresetType>(*preset));
  } else {
    AnswerBall(name, data, index);
  }
}

void NetworkEventManager::ReadGuidAsk(const std::string& data) {
  // Each part stands alone: one that does not read, or a negative figure, leaves the old value,
  // and parts past the sixth are ignored.
  const std::vector<std::string> parts = Split(data, '_');
  for (size_t k = 0; k < parts.size() && k <= static_cast<size_t>(kStatsInAsk); ++k) {
    const std::optional<int> value = ParseInt(parts[k]);
    if (!value) continue;
    if (k == 0) {
      const std::optional<Scenes> stadium = EnumFromInt<Scenes>(*value);
      const std::vector<Scenes> available = GameManager::Instance()->GetAvailableStadiums();
      if (stadium && std::ranges::find(available, *stadium) != available.end()) randomStadium = *stadium;
    } else if (*value >= 0) {
      opponentStats[k - 1] = *value;
    }
  }
}

std::string NetworkEventManager::MyTeamSheet() const {
  // Reads the saved team rather than myPlayers, which SeparateElevens may have changed: the
  // opponent needs the eleven as it was before any swap.
  return TeamSheet{myteamname, DataManager::Instance()->GetPlayerIDsInTeam(Nation::Custom, true)}.ToText();
}

void NetworkEventManager::ReadPlayers(const std::string& data) {
  otherPlayers.clear();
  const std::optional<TeamSheet> sheet = TeamSheet::Read(data, IsKnownPlayer);
  if (!sheet) return log::Info("[Match] The opponent's team sheet does not name eleven known players");
  otherTeamName = sheet->teamName;
  otherPlayers = sheet->players;
  SeparateElevens();
  Advance(NetEvent::PLAYERS);
}

void NetworkEventManager::SeparateElevens() {
  const DataManager& data = *DataManager::Instance();
  // Each id enters the pool once, in the order of the teams. Both devices need the same order to
  // pick the same substitutes.
  std::vector<int> pool;
  for (const Nation nation : data.GetAvailableTeams(false))
    for (const int id : data.GetPlayerIDsInTeam(nation, false))
      if (std::ranges::find(pool, id) == pool.end()) pool.push_back(id);
  const auto roleOf = [&data](int id) {
    const PlayerData* player = data.GetPlayerData(id);
    return player ? ToInt(player->playerType) : -1;
  };
  const int other = mClient ? mClient->OpponentChatId() : -1;
  // The chat ids decide which eleven gives way. The two branches make the same call on the same
  // pair of teams, once as seen by the yielding side and once as seen by the other.
  if (YieldsEleven(GetMyChatId(), other)) {
    myPlayers = SeparateEleven(myPlayers, otherPlayers, pool, roleOf);
  } else {
    otherPlayers = SeparateEleven(otherPlayers, myPlayers, pool, roleOf);
  }
}

uint32_t NetworkEventManager::SharedBallSeed() const {
  // FNV-1a over what both sides hold alike: the shot travels with two decimals, and each side writes it so.
  const BattingAttributes& shot = battingAttribs;
  const std::string text =
      fmt::format("{}_{}_{}_{}_{}_{}_{}", currentBallIndex, TwoDecimals(shot.position.x), TwoDecimals(shot.position.y),
                  TwoDecimals(shot.position.z), TwoDecimals(shot.velocity.x), TwoDecimals(shot.velocity.y),
                  TwoDecimals(shot.velocity.z));
  uint32_t hash = 2166136261u;
  // The cast makes each char unsigned, since a signed one would spread its top bit through the
  // hash; the product wraps at 32 bits, the same on each device.
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

void NetworkEventManager::SetServer(const std::string& claim) {
  isServer = SettleServer(isServer, ParseInt(claim).value_or(-1), isUserReady, GetMyChatId(),
                          mClient ? mClient->OpponentChatId() : -1);
}

// ---- Chat

int NetworkEventManager::GetMyChatId() const { return mClient ? mClient->MyChatId() : -1; }

void NetworkEventManager::SendPrivateMessage(const std::string& text) {
  if (!messenger || !mClient) return;
  const PrivateMessage line{messenger->MessageIndex, GetMyChatId(), text, messenger->GetTimeElapsed()};
  // Adding comes first: a line the messenger refuses is not sent and does not use up its index.
  // The opponent can ask for a line again by that index with ASKPSMG.
  if (!messenger->AddMessage(line)) return;
  PostMessage("PMSG#" + line.ToText());
  ++messenger->MessageIndex;
}

}  // namespace taviq
