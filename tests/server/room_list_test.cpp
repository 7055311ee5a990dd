#include "server/game/room_list.h"

#include <gtest/gtest.h>

#include "engine/net/wire.h"

namespace taviq::server::game {
namespace {

using Users = std::vector<std::pair<int32_t, std::string>>;

/// The answer to a join as the zone would encode it field by field.
std::string Expected(const Users& users) {
  std::vector<int32_t> ids;
  std::vector<std::string> names;
  for (const auto& [id, name] : users) {
    ids.push_back(id);
    names.push_back(name);
  }
  net::Object joined;
  joined.PutText("room", "Game");
  joined.PutIntArray("ids", std::move(ids));
  joined.PutTextArray("names", std::move(names));
  return net::EncodeFrame(net::Message::RoomJoined, joined);
}

// The list kept encoded gives, byte for byte, the frame that encoding the room's users afresh gives, through joins, a
// user left out of their own answer (at the front, the middle and the end) and users of other processes.
TEST(RoomListTest, AnswersAJoinAsEncodingTheUsersAfreshWould) {
  RoomList list("Game");
  Users users;
  EXPECT_EQ(list.Joined(), Expected(users));
  const Users joining = {
      {7, "7"}, {-3, ""}, {1234567, "a longer name \xf0\x9f\x8f\x8f"}, {42, "42"}, {0x7fffffff, "x"}};
  for (const auto& [id, name] : joining) {
    list.Add(id, name);
    users.emplace_back(id, name);
    ASSERT_EQ(list.Joined(), Expected(users)) << id;
  }
  const Users others = {{900, "elsewhere"}, {901, ""}};
  Users withOthers = users;
  withOthers.insert(withOthers.end(), others.begin(), others.end());
  EXPECT_EQ(list.Joined(list.Size(), others), Expected(withOthers));

  for (size_t except = 0; except < users.size(); ++except) {
    Users without = users;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(except));
    EXPECT_EQ(list.Joined(except), Expected(without)) << except;
  }
}

}  // namespace
}  // namespace taviq::server::game
