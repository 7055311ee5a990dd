#include "contests/contest_tasks.h"
#include "contests/message_syntax.h"
#include "contests/ombrel_server_link.h"
#include "contests/score_replies.h"
#include "contests/zorl_contest_manager.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/net/wire.h"
#include "engine/render/texture.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "fuzz/targets.h"
#include "fuzz/wire_samples.h"
#include "fuzz/with_new.h"
#include "minigames/drag_race_rules.h"
#include "minigames/drag_race_strip.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_data_reader.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/multiplayer_manager.h"
#include "multiplayer/picture_text.h"
#include "multiplayer/rules/ball_records.h"
#include "multiplayer/rules/chat_line.h"
#include "multiplayer/rules/match_frames.h"
#include "multiplayer/rules/team_sheet.h"
#include "server/zip_writer.h"

// What another device or a server sends to the game: the frames of an online match, the match-making service's
// lists, the contest's typed replies, the web contest's plain-text replies, pictures as text, and the documents and
// bundles of the side games.
namespace taviq {
namespace {

using Input = FuzzTarget::Input;
using Texts = std::vector<std::string>;

std::string Served(const std::string& path) {
  return files::ReadAbsolute(resources::Folders().front() + "/server/" + path).value_or("");
}

/// One frame a line, as the opponent's device sends them. Each goes to every reader of what a frame carries, since a
/// peer may send any data under any name.
void ReadMatchFrames(Input input) {
  for (const std::string& line : Split(input, '\n')) {
    const std::optional<MatchFrame> frame = ParseMatchFrame(line);
    const std::string& data = frame ? frame->data : line;
    ReadNetEvent(data);
    RestoreField(data);
    TeamSheet::Read(data, [](int id) { return id >= 0 && id < 1000; });
    if (const std::optional<PrivateMessage> chat = PrivateMessage::Read(data)) chat->ToText();
    BowlingAttributes bowling;
    bowling.Read(data);
    bowling.ToText();
    BattingAttributes batting;
    batting.Read(data);
    batting.ToText();
    if (const std::optional<RunParams> run = RunParams::Read(data)) run->ToText();
  }
}

Texts MatchFrameSamples() {
  BowlingAttributes bowling{.markerPos = {0.1f, 0, 14.2f}, .swing = 0.4f, .speed = 0.8f, .isLeft = 1, .preset = 2};
  BattingAttributes batting;
  batting.isReady = true;
  batting.timing = 2;
  batting.velocity = {3, 8, -20};
  const PrivateMessage chat{.id = 3, .user = 17, .message = "well_bowled #1", .timeStamp = 12.5f};
  const TeamSheet sheet{.teamName = "Ann_7#XI", .players = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  return {MatchFrameText("ASKGUID#3_12_4_1_0_0", 0) + "\n" + MatchFrameText("PLAYERS#" + sheet.ToText(), 0) + "\n" +
              MatchFrameText("DPK#7", 0),
          MatchFrameText("BOWLINGATTRIB#" + bowling.ToText(), 4) + "\n" +
              MatchFrameText("BATTINGATTRIB#" + batting.ToText(), 4) + "\n" +
              MatchFrameText("RUN#" + RunParams{.isRun = true, .timer = 0.53f}.ToText(), 4),
          MatchFrameText("PVTMSG#" + chat.ToText(), 9)};
}

/// A poll's invitations, then a list of users, as the match-making service answers them: two lines of JSON.
void ReadUserLists(Input input) {
  const size_t cut = std::min(input.find('\n'), input.size());
  MatchMaker& maker = *MatchMaker::Instance();
  maker.OnPollReply(true, input.substr(0, cut));
  const Json list = Json::Parse(input.substr(std::min(cut + 1, input.size())));
  for (const Json& entry : list.Items())
    if (const auto user = ReadUserEntry(entry, MatchMaker::UserState::ONLINE)) picture_text::Decode(user->socialId);
  MultiplayerManager::ReadRequests(input, "taviq-cricket");
}

Texts UserListSamples() {
  return {R"({"received":[{"userId":"17","displayName":"Bea","publicIp":"127.0.0.1","privateIp":"10.0.0.2",)"
          R"("portNum":8080,"acceptStatus":0}],"sent":[{"userId":"18","displayName":"Cy","acceptStatus":"2"}]})"
          "\n"
          R"([{"userId":"17","displayName":"Bea","imageString":"4#AAAA","socialId":"100000002"},{"userId":""}])",
          R"({"data":[{"id":"5","application":{"id":"taviq-cricket","name":"Taviq"},"from":{"id":"2","name":"Di"},)"
          R"("data":"{\"challengeType\":1}","message":"Play me","created_time":"2026-12-01T10:00:00+0000"}]})"};
}

/// A contest reply as it comes off the wire, read into the typed message that the contest's managers take.
void ReadContestReply(Input input) {
  const auto decoded = net::DecodePayload(input);
  if (!decoded) return;
  const net::Object& object = decoded->second;
  OmbrelServerLink::CheckRoomServerObject(object);
  const net::Object params = object.GetObject("params").value_or(object);
  const MessageSyntax reply = OmbrelServerLink::ConvertRoomServerObjectTo_MessageSyntax("Reply", params);
  ZorlContestManager::UserData::FromReply(reply);
  ZorlContestManager::UserContestLeaderboardData::FromReply(reply);
  ZorlContestManager::GiftData::FromReply(reply);
  for (const char* key : {"friendList", "playerList", "giftableFriends", "giftsReceived", "topLeaderboard",
                          "userLeaderboard", "challengeSent"}) {
    for (const MessageSyntax& item : reply.GetMessageSyntaxArray(key).value_or(std::vector<MessageSyntax>())) {
      ZorlContestManager::UserData::FromReply(item);
      ZorlContestManager::UserContestLeaderboardData::FromReply(item);
      ZorlContestManager::GiftData::FromReply(item);
    }
  }
  OmbrelServerLink::ConvertMessageSyntaxTo_RoomServerObject(reply);
}

Texts ContestReplySamples() {
  const net::Object user = WireObject({{"userId", 4}, {"challengesWon", 2}, {"coinsEarned", 900}},
                                      {{"displayName", "Asha"}, {"imageUrl", "http://127.0.0.1/graph/4/picture"}});
  const net::Object row =
      WireObject({{"userId", 4}, {"rank", 1}, {"points", 70}, {"reward", 1000}}, {{"name", "Asha"}});
  const net::Object gift =
      WireObject({{"senderId", 4}, {"receiverId", 5}, {"itemId", 0}, {"itemQuantity", 500}}, {{"friendName", "Asha"}});
  net::Object params;
  params.PutBool("success", true);
  params.PutObjectArray("friendList", {user, user});
  params.PutObjectArray("topLeaderboard", {row});
  params.PutObjectArray("giftsReceived", {gift});
  params.PutIntArray("prizeMoney", {1000, 500});
  net::Object answer = WireObject({}, {{"command", "Qrx"}});
  answer.PutObject("params", params);
  return {net::EncodeFrame(net::Message::ExtensionAnswer, answer).substr(net::kHeaderBytes)};
}

/// The web contest's three kinds of reply, a line of the input for the first two and the rest for the list.
void ReadWebContestReplies(Input input) {
  ParseDetailsReply(input);
  ParseRankReply(input);
  ParseScoreList(input);
}

/// The quiz's settings, then its questions after a line of dashes.
void ReadTrivia(Input input) {
  const size_t cut = std::min(input.find("\n---\n"), input.size());
  WithNew<TRIVIA_ConfigReader>([&](auto& config) { config.Read(input.substr(0, cut)); });
  WithNew<TRIVIA_DataReader>([&](auto& questions) {
    if (!questions.Parse(input.substr(std::min(cut + 5, input.size())))) return;
    questions.ResetData(3);
    questions.AddOneQuestion();
    while (!questions.AreAllQuestionsCompleted()) questions.GetNextQuestionData();
  });
}

/// The drag race's settings and stored link, and the bundle that it downloads, given as entries a line each,
/// "NAME:CONTENT", where the content "png" stands for a small picture.
void ReadDragRace(Input input) {
  drag_race::LinkInConfiguration(input);
  drag_race::SplitStoredLink(input);
  drag_race::UnlockedFlags(input);
  std::map<std::string, std::string> entries;
  for (const std::string& line : Split(input, '\n')) {
    const size_t colon = std::min(line.find(':'), line.size());
    const std::string content = line.substr(std::min(colon + 1, line.size()));
    entries[line.substr(0, colon)] = content == "png" ? Bitmap(4, 4, colors::kWhite).EncodePng() : content;
  }
  const std::optional<std::string> zip = server::WriteZip(entries);
  const std::shared_ptr<Bundle> bundle = zip ? Bundle::FromBytes(*zip) : nullptr;
  if (!bundle) return;
  if (const std::optional<DragStrip> strip = DragStrip::Of(*bundle); strip && !strip->banner.empty())
    if (const TexturePtr banner = bundle->LoadTexture(strip->banner)) banner->Pixels();
}

Texts DragRaceSamples() {
  std::string document = Served("taviq/dragrace/DragRace.json");
  std::erase(document, '\n');
  return {Served("taviq/config.json"), "http://content.taviq.invalid/taviq/dragrace.zip_3",
          "DragRace:" + document + "\nbanner:png\n"};
}

/// The weekly contest's task and reward documents.
void ReadContestDocuments(Input input) {
  const Json document = Json::Parse(input);
  ReadContestTasks(document);
  ReadContestRewards(document);
}

}  // namespace

std::vector<FuzzTarget> OnlineTargets() {
  return {
      {.name = "match-frames", .samples = MatchFrameSamples, .read = ReadMatchFrames},
      {.name = "picture-text",
       .samples =
           [] {
             return Texts{picture_text::Encode(Bitmap(32, 32, colors::kWhite)), "4#QUJD"};
           },
       .read = [](Input input) { picture_text::Decode(input); }},
      {.name = "user-lists", .samples = UserListSamples, .read = ReadUserLists},
      {.name = "contest-reply", .samples = ContestReplySamples, .read = ReadContestReply},
      {.name = "web-contest-reply",
       .samples =
           [] {
             return Texts{"3#The winners are Asha and Ben", "4\n1250", "Asha\t900\nBen\t850\n"};
           },
       .read = ReadWebContestReplies},
      {.name = "trivia",
       .samples =
           [] {
             // A few questions, so that most changes land in one that is asked.
             const Json questions = Json::Parse(Served("taviq/Trivia/TriviaQuestions.json"));
             std::string few;
             for (int i = 0; i < 4; ++i) few += (few.empty() ? "" : ",") + questions[i].Dump();
             return Texts{Served("taviq/Trivia/TriviaConfig.json") + "\n---\n[" + few + "]"};
           },
       .read = ReadTrivia},
      {.name = "drag-race", .samples = DragRaceSamples, .read = ReadDragRace},
      {.name = "contest-documents",
       .samples =
           [] {
             return Texts{Served("taviq/GameData/Contest.json"), Served("taviq/GameData/ContestReward.json")};
           },
       .read = ReadContestDocuments},
  };
}

}  // namespace taviq
