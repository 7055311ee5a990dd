#include "server/game/cricket_zone.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>

#include "server/game/connection.h"
#include "server/presence/presence.h"
#include "server/relay/relay.h"

namespace taviq::server::game {
namespace {

/// The least time between two batches of the room's changes: a crowded room's users are each sent one piece of
/// notices per batch, however many come and go in it.
constexpr double kRoomChangeSeconds = 0.05;

/// A room's notice of one user coming or going, appended to `out`.
void AppendNotice(std::string& out, net::Message message, int32_t id, const std::string& name) {
  net::Object notice;
  notice.PutText("room", CricketZone::kRoom);
  notice.PutInt("id", id);
  notice.PutText("name", name);
  out += net::EncodeFrame(message, notice);
}

}  // namespace

CricketZone::CricketZone(Presence& presence, server::Relay& relay, MailLimits mail)
    : mail(mail), presence(presence), relay(relay) {}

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
  {
    const std::unique_lock lock(mutex);
    Member& member = users[*id];
    if (member.connection) {
      // The same player again, say after the game restarted its link: the new connection takes over, and the old
      // one is heard no more.
      LeaveRoom(member);
      member.connection->Close("logged in again from another connection");
    }
    member = {.connection = &connection, .inbox = std::make_shared<Inbox>(mail)};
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
        [this, weak = std::weak_ptr(connection.shared_from_this())](const std::string& room,
                                                                    const server::Relay::Member& member, bool entered) {
          const auto to = weak.lock();
          if (!to || room != kRoom || !IsInRoom(*to)) return;
          net::Object notice;
          notice.PutText("room", room);
          notice.PutInt("id", member.id);
          notice.PutText("name", member.name);
          to->Send(entered ? net::Message::UserEntered : net::Message::UserLeft, notice);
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
  ApplyChanges();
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
  relay.Send(connection.userId, connection.userName, *to, *text);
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
    const std::unique_lock lock(mutex);
    Member* member = MemberOf(connection);
    if (!member) return;
    const bool entering = member->seat == 0;
    if (entering) member->seat = ++seatsGiven;
    const std::lock_guard changing(changesMutex);
    changes.push_back({.kind = entering ? Change::Kind::Enter : Change::Kind::Rejoin,
                       .seat = member->seat,
                       .connection = connection.shared_from_this(),
                       .id = connection.userId,
                       .name = connection.userName});
  }
  // Its next request waits for the answer to this one.
  connection.Pause();
  ApplyChanges();
}

void CricketZone::LeaveRoom(Member& member) {
  if (member.seat == 0) return;
  const std::lock_guard changing(changesMutex);
  changes.push_back({.kind = Change::Kind::Leave,
                     .seat = std::exchange(member.seat, 0),
                     .connection = nullptr,
                     .id = member.connection->userId,
                     .name = member.connection->userName});
  member.inRoom = false;
}

void CricketZone::Left(Connection& connection) {
  {
    const std::unique_lock lock(mutex);
    const auto found = users.find(connection.userId);
    if (found == users.end() || found->second.connection != &connection) return;
    LeaveRoom(found->second);
    users.erase(found);
    connecting.Post([this, id = connection.userId] { presence.SetConnected(id, false); });
  }
  // Outside the lock, which a delivery under way may wait for. A login of the same user meanwhile has taken the
  // route over already, and keeps it.
  relay.Detach(connection.userId, connection.Number());
  ApplyChanges();
}

void CricketZone::Start(const asio::any_io_executor& executor) {
  applyTimer = std::make_unique<asio::steady_timer>(asio::make_strand(executor));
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

void CricketZone::ApplyChanges() {
  const std::lock_guard changing(changesMutex);
  if (applyDue || changes.empty()) return;
  applyDue = true;
  // A quiet room hears of a change at once; a crowded one, in a storm of joins, a batch at a time.
  applyTimer->expires_at(std::max(std::chrono::steady_clock::now(),
                                  appliedAt + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(kRoomChangeSeconds))));
  applyTimer->async_wait([this](std::error_code error) {
    if (error) return;
    std::vector<Change> batch;
    {
      const std::lock_guard changing(changesMutex);
      applyDue = false;
      appliedAt = std::chrono::steady_clock::now();
      batch.swap(changes);
    }
    Apply(batch);
  });
}

void CricketZone::Apply(std::vector<Change>& batch) {
  std::string notices;  // of this batch, in order; each seat is sent those from its `noticesFrom` on
  const auto flush = [&notices](Seat& seat) {
    if (seat.noticesFrom < notices.size())
      seat.connection->Send(std::make_shared<const std::string>(notices.substr(seat.noticesFrom)));
    seat.noticesFrom = notices.size();
  };
  // The room's users in other server processes, read once a batch, and which of them are here too.
  std::optional<std::vector<server::Relay::Member>> elsewhere;
  std::unordered_set<int32_t> here;
  const auto answerJoin = [&](const Change& change, size_t except) {
    if (listStale) {
      list = RoomList(kRoom);
      for (const auto& [seat, other] : room) list.Add(other.id, other.name);
      listStale = false;
    }
    if (!elsewhere) {
      elsewhere = relay.Elsewhere(kRoom);
      if (!elsewhere->empty())
        for (const auto& [seat, other] : room) here.insert(other.id);
    }
    std::vector<std::pair<int32_t, std::string>> more;
    for (const server::Relay::Member& member : *elsewhere)
      if (!here.contains(member.id) && member.id != change.id) more.emplace_back(member.id, member.name);
    change.connection->Send(std::make_shared<const std::string>(list.Joined(except, more)));
  };
  const auto indexOf = [this](std::map<uint64_t, Seat>::iterator seat) {
    return static_cast<size_t>(std::distance(room.begin(), seat));
  };

  for (Change& change : batch) {
    switch (change.kind) {
      case Change::Kind::Enter: {
        answerJoin(change, list.Size());
        AppendNotice(notices, net::Message::UserEntered, change.id, change.name);
        relay.Entered(kRoom, {change.id, change.name});
        list.Add(change.id, change.name);
        if (elsewhere && !elsewhere->empty()) here.insert(change.id);
        room.emplace(change.seat, Seat{.connection = change.connection,
                                       .id = change.id,
                                       .name = std::move(change.name),
                                       .noticesFrom = notices.size()});
        {
          // From now on frames may reach it: after the list of the room, which they must not overtake.
          const std::unique_lock lock(mutex);
          if (Member* member = MemberOf(*change.connection); member && member->seat == change.seat)
            member->inRoom = true;
        }
        change.connection->Resume();
        break;
      }
      case Change::Kind::Rejoin: {
        const auto seat = room.find(change.seat);
        if (seat != room.end()) flush(seat->second);
        answerJoin(change, seat != room.end() ? indexOf(seat) : list.Size());
        change.connection->Resume();
        break;
      }
      case Change::Kind::Leave: {
        const auto seat = room.find(change.seat);
        if (seat == room.end()) break;
        flush(seat->second);
        room.erase(seat);
        // Made again from the room at the next join: a storm of leaves costs one pass over the room, not one each.
        listStale = true;
        here.erase(change.id);
        AppendNotice(notices, net::Message::UserLeft, change.id, change.name);
        relay.Left(kRoom, {change.id, change.name});
        break;
      }
    }
  }
  if (notices.empty()) return;
  const auto shared = std::make_shared<const std::string>(std::move(notices));
  for (auto& [number, seat] : room) {
    if (seat.noticesFrom < shared->size()) seat.connection->Send(shared, seat.noticesFrom);
    seat.noticesFrom = 0;
  }
}

}  // namespace taviq::server::game
