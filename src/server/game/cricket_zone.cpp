#include "server/game/cricket_zone.h"

#include <algorithm>

#include "server/game/connection.h"
#include "server/presence/presence.h"
#include "server/relay/relay.h"

namespace taviq::server::game {

CricketZone::CricketZone(Presence& presence, Relay& relay) : presence(presence), relay(relay) {}

void CricketZone::Login(Connection& connection, const std::string& userName, const std::string&, const net::Object&) {
  const std::optional<int32_t> id = ParseUserId(userName);
  if (!id || !presence.IsIssuedTo(*id, connection.Address())) {
    net::Object refusal;
    refusal.PutInt("code", net::refusal::kUnknownUser);
    refusal.PutText("reason", "unknown user");
    connection.Send(net::Message::LoginRefused, refusal);
    return;
  }
  if (const auto earlier = users.find(*id); earlier != users.end()) {
    // The same player again, say after the game restarted its link: the new connection takes over.
    Connection& old = *earlier->second;
    LeaveRoom(old);
    users.erase(earlier);
    old.zone.clear();
    old.Close("logged in again from another connection");
  }
  connection.userId = *id;
  connection.userName = userName;
  connection.zone = name;
  users[*id] = &connection;
  // A message from a user of another process comes on the relay's thread, and waits for this connection's.
  relay.Attach(
      *id, connection.Number(),
      [weak = std::weak_ptr(connection.shared_from_this())](int32_t from, const std::string& fromName,
                                                            const std::string& text) {
        const auto to = weak.lock();
        if (!to) return;
        asio::dispatch(to->Executor(), [to, from, fromName, text] {
          // Only between users of the room.
          if (to->room != kRoom) return;
          net::Object message;
          message.PutInt("from", from);
          message.PutText("name", fromName);
          message.PutText("text", text);
          to->Send(net::Message::MessageFrom, message);
        });
      },
      [weak = std::weak_ptr(connection.shared_from_this())](const std::string& room, const Relay::Member& member,
                                                            bool entered) {
        const auto to = weak.lock();
        if (!to) return;
        asio::dispatch(to->Executor(), [to, room, member, entered] {
          if (to->room != room) return;
          net::Object event;
          event.PutText("room", room);
          event.PutInt("id", member.id);
          event.PutText("name", member.name);
          to->Send(entered ? net::Message::UserEntered : net::Message::UserLeft, event);
        });
      });
  presence.SetConnected(*id, true);

  net::Object done;
  done.PutText("zone", name);
  done.PutInt("id", *id);
  done.PutText("name", userName);
  done.PutObject("params", {});
  connection.Send(net::Message::LoginDone, done);
}

void CricketZone::Request(Connection& connection, net::Message message, const net::Object& body) {
  switch (message) {
    case net::Message::JoinRoom:
      JoinRoom(connection, body.GetText("room").value_or(""));
      break;
    case net::Message::PrivateMessage: {
      const std::optional<int32_t> to = body.GetInt("to");
      const std::optional<std::string> text = body.GetText("text");
      // Only between users of the room, which the addressee's end checks; the sender is the connection's own user,
      // whatever the frame holds.
      if (!to || !text || connection.room != kRoom) break;
      relay.Send(connection.userId, connection.userName, *to, *text);
      break;
    }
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

void CricketZone::JoinRoom(Connection& connection, const std::string& room) {
  if (room != kRoom) {
    net::Object refusal;
    refusal.PutText("room", room);
    refusal.PutInt("code", net::refusal::kNoSuchRoom);
    connection.Send(net::Message::RoomRefused, refusal);
    return;
  }
  const bool entering = connection.room != kRoom;
  connection.room = kRoom;
  net::Object joined, entered;
  std::vector<int32_t> ids;
  std::vector<std::string> names;
  entered.PutText("room", room);
  entered.PutInt("id", connection.userId);
  entered.PutText("name", connection.userName);
  for (Connection* other : inRoom) {
    if (other == &connection) continue;
    ids.push_back(other->userId);
    names.push_back(other->userName);
    if (entering) other->Send(net::Message::UserEntered, entered);
  }
  if (entering) {
    inRoom.push_back(&connection);
    relay.Entered(room, {connection.userId, connection.userName});
  }
  // The room's users in other server processes, after this one's.
  for (const Relay::Member& member : relay.Elsewhere(room)) {
    if (users.contains(member.id) || member.id == connection.userId) continue;
    ids.push_back(member.id);
    names.push_back(member.name);
  }
  joined.PutText("room", room);
  joined.PutIntArray("ids", std::move(ids));
  joined.PutTextArray("names", std::move(names));
  connection.Send(net::Message::RoomJoined, joined);
}

void CricketZone::LeaveRoom(Connection& connection) {
  const auto found = std::ranges::find(inRoom, &connection);
  if (found == inRoom.end()) return;
  inRoom.erase(found);
  net::Object left;
  left.PutText("room", connection.room);
  left.PutInt("id", connection.userId);
  left.PutText("name", connection.userName);
  for (Connection* other : inRoom) other->Send(net::Message::UserLeft, left);
  relay.Left(connection.room, {connection.userId, connection.userName});
  connection.room.clear();
}

void CricketZone::Left(Connection& connection) {
  const auto found = users.find(connection.userId);
  if (found == users.end() || found->second != &connection) return;
  LeaveRoom(connection);
  users.erase(found);
  relay.Detach(connection.userId, connection.Number());
  presence.SetConnected(connection.userId, false);
}

}  // namespace taviq::server::game
