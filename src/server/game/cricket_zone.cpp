#include "server/game/cricket_zone.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "server/game/connection.h"
#include "server/presence/presence.h"
#include "server/relay/relay.h"
#include "server/valid_text.h"

namespace taviq::server::game {
namespace {

/// A room's notice of one user coming or going.
net::Object Notice(int32_t id) {
  net::Object notice;
  notice.PutText("room", CricketZone::kRoom);
  notice.PutInt("id", id);
  // A user's name in the room is the id that he logged in with.
  notice.PutText("name", std::to_string(id));
  return notice;
}

}  // namespace

CricketZone::CricketZone(Presence& presence, server::Relay& relay, MailLimits mail, MayPlay mayPlay)
    : mail(mail), mayPlay(std::move(mayPlay)), presence(presence), relay(relay) {}

void CricketZone::Introduce(const Relay& relay, int32_t to, int32_t about) {
  relay.Tell(to, kRoom, {about, std::to_string(about)}, true);
}

void CricketZone::Inbox::Wrote(int32_t to) {
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard lock(mutex);
  auto slot = std::ranges::find_if(written, [to](const Written& one) { return one.to == to; });
  if (slot == written.end()) slot = std::ranges::min_element(written, {}, [](const Written& one) { return one.at; });
  *slot = {to, now};
}

bool CricketZone::Inbox::IsCorrespondence(int32_t from, const std::string& text) {
  if (text.size() > limits.mostMatchFrameBytes || text.starts_with(kChatPrefix)) return false;
  const auto oldest =
      std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(limits.correspondentSeconds));
  const std::lock_guard lock(mutex);
  return std::ranges::any_of(written, [&](const Written& one) { return one.to == from && one.at >= oldest; });
}

bool CricketZone::Inbox::Admit(size_t bytes) {
  const auto now = std::chrono::steady_clock::now();
  const std::lock_guard lock(mutex);
  const double seconds = std::chrono::duration<double>(now - std::exchange(refilledAt, now)).count();
  tokens = std::min(limits.chatBurstBytes, tokens + seconds * limits.chatBytesPerSecond);
  if (tokens < static_cast<double>(bytes)) return false;
  tokens -= static_cast<double>(bytes);
  return true;
}

void CricketZone::Login(Connection& connection, const std::string& userName, const std::string&, const net::Object&) {
  // The connection reads nothing more until its login is answered.
  connection.Pause();
  issuing.Post([this, connection = connection.shared_from_this(), userName] {
    std::optional<int32_t> id = ParseUserId(userName);
    if (id && !presence.IsIssuedTo(*id, connection->Address())) id.reset();
    connection->Post([this, connection, userName, id] { Admit(*connection, userName, id); });
  });
}

void CricketZone::Admit(Connection& connection, const std::string& userName, std::optional<int32_t> id) {
  if (!id) {
    net::Object refusal;
    refusal.PutInt("code", net::refusal::kUnknownUser);
    refusal.PutText("reason", "unknown user");
    connection.Send(net::Message::LoginRefused, refusal);
    connection.Resume();
    return;
  }
  connection.userId = *id;
  connection.userName = userName;
  connection.zone = name;
  std::vector<int32_t> toTell;
  {
    const std::unique_lock lock(mutex);
    Member& member = users[*id];
    if (member.connection) {
      // The same player again, say after the game restarted its link: the new connection takes over, and the old
      // one is heard no more.
      toTell = LeaveRoom(member);
      member.connection->Close("logged in again from another connection");
    }
    member = {.connection = &connection, .inbox = std::make_shared<Inbox>(mail), .peers = std::make_shared<Peers>()};
    // A message or a room's notice from a user of another process comes on the relay's thread.
    relay.Attach(
        *id, connection.Number(),
        [this, weak = std::weak_ptr(connection.shared_from_this()), inbox = member.inbox](
            int32_t from, const std::string& fromName, const std::string& text) {
          const auto to = weak.lock();
          if (!to || !IsInRoom(*to)) return;
          net::Object message;
          message.PutInt("from", from);
          message.PutText("name", fromName);
          message.PutText("text", text);
          if (inbox->IsCorrespondence(from, text)) return to->Send(net::Message::MessageFrom, message);
          // The frame's own bytes count beside the text's, so that a stream of empty messages costs its share.
          constexpr size_t kFrameBytes = 32;
          if (inbox->Admit(kFrameBytes + fromName.size() + text.size()))
            to->SendUnlessBacklogged(net::Message::MessageFrom, message);
        },
        [weak = std::weak_ptr(connection.shared_from_this()), peers = member.peers](
            const std::string& room, const server::Relay::Member& member, bool entered) {
          const auto to = weak.lock();
          if (!to || room != kRoom || member.id == to->userId) return;
          // Under the lock, so that his list's changes reach him in the order they were made, and none before his
          // join's answer, which takes in what came before it.
          const std::lock_guard lock(peers->mutex);
          const bool changed = entered ? peers->ids.insert(member.id).second : peers->ids.erase(member.id) > 0;
          if (changed && peers->listed)
            to->Send(entered ? net::Message::UserEntered : net::Message::UserLeft, Notice(member.id));
        });
    // Posted under the lock, so that a takeover and the earlier connection's end reach presence in the order they
    // happened. The login is done once presence knows of it, so that a message from another process finds it.
    connecting.Post([this, connection = connection.shared_from_this(), id = *id, userName] {
      presence.SetConnected(id, true);
      net::Object done;
      done.PutText("zone", name);
      done.PutInt("id", id);
      done.PutText("name", userName);
      done.PutObject("params", {});
      connection->Send(net::Message::LoginDone, done);
      connection->Resume();
    });
  }
  TellLeft(toTell, *id);
}

bool CricketZone::IsInRoom(const Connection& connection) {
  const std::shared_lock lock(mutex);
  const Member* member = MemberOf(connection);
  return member && member->inRoom;
}

CricketZone::Member* CricketZone::MemberOf(const Connection& connection) {
  const auto found = users.find(connection.userId);
  return found != users.end() && found->second.connection == &connection ? &found->second : nullptr;
}

void CricketZone::Request(Connection& connection, net::Message message, const net::Object& body) {
  switch (message) {
    case net::Message::JoinRoom:
      JoinRoom(connection, body.GetText("room").value_or(""));
      break;
    case net::Message::PrivateMessage:
      Forward(connection, body);
      break;
    case net::Message::Extension: {
      const std::string command = body.GetText("command").value_or("");
      net::Object answer, params;
      if (command != kPing) params.PutText("error", "unknown command");
      answer.PutText("command", command);
      answer.PutObject("params", params);
      connection.Send(net::Message::ExtensionAnswer, answer);
      break;
    }
    default:
      break;
  }
}

void CricketZone::Forward(Connection& connection, const net::Object& body) {
  const std::optional<int32_t> to = body.GetInt("to");
  const net::Value* value = body.Find("text");
  const std::string* text = value ? std::get_if<std::string>(&value->data) : nullptr;
  if (!to || !text) return;
  // Only between users of the room, which the addressee's end checks, wherever it is connected; the sender is the
  // connection's own user, whatever the frame holds.
  std::shared_ptr<Inbox> inbox;
  {
    const std::shared_lock lock(mutex);
    const Member* member = MemberOf(connection);
    if (!member || !member->inRoom) return;
    inbox = member->inbox;
  }
  // Who he writes to may write to him as they please.
  inbox->Wrote(*to);
  // A match's frames are printable ASCII, but a peer shows some of what they carry: the team's name in the team
  // sheet, each chat line. Whatever they hold goes on as text, every byte of the frame's form in its place.
  if (IsShowableText(*text)) return relay.Forward(connection.userId, connection.userName, *to, *text);
  relay.Forward(connection.userId, connection.userName, *to, ShowableText(*text));
}

void CricketZone::JoinRoom(Connection& connection, const std::string& roomName) {
  if (roomName != kRoom) {
    net::Object refusal;
    refusal.PutText("room", roomName);
    refusal.PutInt("code", net::refusal::kNoSuchRoom);
    connection.Send(net::Message::RoomRefused, refusal);
    return;
  }
  {
    const std::shared_lock lock(mutex);
    if (!MemberOf(connection)) return;
  }
  // Its next request waits for the answer to this one, which the match maker and presence may be slow to give.
  connection.Pause();
  issuing.Post([this, connection = connection.shared_from_this()] {
    std::vector<int32_t> peers;
    try {
      if (mayPlay) peers = mayPlay(connection->userId);
      std::ranges::sort(peers);
      peers.erase(std::unique(peers.begin(), peers.end()), peers.end());
      std::erase_if(peers, [&](int32_t id) { return id <= 0 || id == connection->userId; });
      if (peers.size() > kMostPeers) peers.resize(kMostPeers);
      if (!peers.empty()) {
        const std::vector<Presence::Activity> activity = presence.ActivityOf(peers);
        std::vector<int32_t> connected;
        for (size_t i = 0; i < peers.size() && i < activity.size(); ++i)
          if (activity[i].connected) connected.push_back(peers[i]);
        peers = std::move(connected);
      }
    } catch (const std::exception& failure) {
      // He hears of them once they invite him or he them.
      spdlog::warn("Whom {} may play cannot be read now: {}", connection->userId, failure.what());
      peers.clear();
    }
    connection->Post([this, connection, peers] { Joined(*connection, peers); });
  });
}

void CricketZone::Joined(Connection& connection, const std::vector<int32_t>& peers) {
  {
    const std::unique_lock lock(mutex);
    Member* member = MemberOf(connection);
    if (!member) return connection.Resume();  // another connection took over meanwhile
    Peers& known = *member->peers;
    const std::lock_guard listing(known.mutex);
    known.ids.insert(peers.begin(), peers.end());
    known.listed = true;
    std::vector<int32_t> ids(known.ids.begin(), known.ids.end());
    std::vector<std::string> names;
    for (const int32_t id : ids) names.push_back(std::to_string(id));
    net::Object joined;
    joined.PutText("room", kRoom);
    joined.PutIntArray("ids", std::move(ids));
    joined.PutTextArray("names", std::move(names));
    connection.Send(net::Message::RoomJoined, joined);
    // From now on frames may reach it: after the list of the room, which they must not overtake.
    member->inRoom = true;
  }
  for (const int32_t peer : peers) Introduce(relay, peer, connection.userId);
  connection.Resume();
}

std::vector<int32_t> CricketZone::LeaveRoom(Member& member) {
  member.inRoom = false;
  // Those he heard of heard of him too, whether or not his join was answered: each hears that he went, if it knew.
  const std::lock_guard lock(member.peers->mutex);
  member.peers->listed = false;
  return {member.peers->ids.begin(), member.peers->ids.end()};
}

void CricketZone::TellLeft(const std::vector<int32_t>& peers, int32_t id) const {
  for (const int32_t peer : peers) relay.Tell(peer, kRoom, {id, std::to_string(id)}, false);
}

void CricketZone::Left(Connection& connection) {
  std::vector<int32_t> toTell;
  {
    const std::unique_lock lock(mutex);
    const auto found = users.find(connection.userId);
    if (found == users.end() || found->second.connection != &connection) return;
    toTell = LeaveRoom(found->second);
    users.erase(found);
    connecting.Post([this, id = connection.userId] { presence.SetConnected(id, false); });
  }
  // Outside the lock, which a delivery under way may wait for. A login of the same user meanwhile has taken the
  // route over already, and keeps it.
  relay.Detach(connection.userId, connection.Number());
  TellLeft(toTell, connection.userId);
}

void CricketZone::Stop() {
  // What they were doing ends; what waited for them is dropped, as the game server's own requests are.
  issuing.Stop();
  connecting.Stop();
  std::vector<std::pair<int32_t, uint64_t>> routes;
  {
    const std::unique_lock lock(mutex);
    for (const auto& [id, member] : users) routes.emplace_back(id, member.connection->Number());
  }
  // Each returns once no delivery into this zone runs for that user, so that the zone may go.
  for (const auto& [id, number] : routes) relay.Detach(id, number);
}

}  // namespace taviq::server::game
