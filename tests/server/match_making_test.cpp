#include "server/matchmaking/match_making.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <tuple>

#include "server/matchmaking/redis_match_board.h"
#include "server/presence/local_presence.h"
#include "server/presence/redis_presence.h"
#include "server/redis/redis_client.h"
#include "server/store/store.h"
#include "support/store_home.h"

namespace taviq::server {
namespace {

using Status = MatchMaking::Status;
using Answer = MatchMaking::Answer;
constexpr const char* kHome = "127.0.0.1";

/// The same rules over the records, presence and board of one process, and over those that several processes share
/// through Redis.
class MatchMakingTest : public testing::TestWithParam<StoreKind> {
 protected:
  MatchMakingTest() {
    const Presence::Clock clock = [this] { return now; };
    if (LocalRedis* redis = home.Redis()) {
      client = redis::Client::Connect(redis->Address());
      presence = std::make_unique<RedisPresence>(*client, "here", clock);
      board = std::make_unique<RedisMatchBoard>(*client);
    } else {
      presence = std::make_unique<LocalPresence>(clock);
      board = std::make_unique<LocalMatchBoard>();
    }
    rules = std::make_unique<MatchMaking>(*store, *presence, *board);
  }

  /// Registers a device by its name, which is also its social id, and returns its id.
  int32_t Register(const std::string& device, const std::string& picture = "") {
    return rules->Register(
        {.deviceId = "device-" + device, .displayName = device, .socialId = "s" + device, .picture = picture}, kHome);
  }
  std::vector<int32_t> Listed(int32_t caller, std::optional<std::vector<std::string>> socialIds = std::nullopt) {
    std::vector<int32_t> ids;
    for (const auto& user : rules->List(caller, socialIds)) ids.push_back(user.id);
    return ids;
  }
  std::vector<std::pair<int32_t, Status>> Received(int32_t caller) {
    std::vector<std::pair<int32_t, Status>> entries;
    for (const auto& entry : rules->InvitationsOf(caller).received) entries.emplace_back(entry.otherId, entry.status);
    return entries;
  }
  std::vector<std::pair<int32_t, Status>> Sent(int32_t caller) {
    std::vector<std::pair<int32_t, Status>> entries;
    for (const auto& entry : rules->InvitationsOf(caller).sent) entries.emplace_back(entry.otherId, entry.status);
    return entries;
  }
  /// Every one of them polls now.
  void Poll(std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids) presence->Seen(id);
  }

  double now = 1000;
  StoreHome home{GetParam()};
  std::unique_ptr<Store> store = home.Open().records;
  std::unique_ptr<redis::Client> client;
  std::unique_ptr<Presence> presence;
  std::unique_ptr<MatchBoard> board;
  std::unique_ptr<MatchMaking> rules;
};

INSTANTIATE_TEST_SUITE_P(BothStores, MatchMakingTest, kBothStores, StoreKindName);

TEST_P(MatchMakingTest, IdsArePositiveAndStablePerDevice) {
  const int32_t ana = Register("ana", "7#AAAA");
  const int32_t ben = Register("ben");
  EXPECT_GT(ana, 0);
  EXPECT_GT(ben, 0);
  EXPECT_NE(ana, ben);
  EXPECT_EQ(Register("ana"), ana);
  // A registration without a picture keeps the one stored.
  EXPECT_EQ(store->FindMatchAccount(ana)->picture, "7#AAAA");
  EXPECT_EQ(rules->List(ben, std::nullopt).at(0).picture, "7#AAAA");
  EXPECT_TRUE(presence->IsIssuedTo(ana, kHome));
  EXPECT_FALSE(presence->IsIssuedTo(ana, "127.0.0.2"));
  if (!client) return;
  // On a shared board the picture, which the lists read from the board alone, lasts as long as the profile: each
  // change of the user renews both.
  for (const char* key : {"taviq:user:{}", "taviq:picture:{}"})
    client->Command({"EXPIRE", fmt::format(fmt::runtime(key), ana), "100"});
  ASSERT_TRUE(rules->Invite(ben, ana));
  for (const char* key : {"taviq:user:{}", "taviq:picture:{}"})
    EXPECT_GT(client->Command({"TTL", fmt::format(fmt::runtime(key), ana)}).integer, 1000) << key;
}

TEST_P(MatchMakingTest, ListsTheOthersWhoAreAboutAndFreeLastSeenFirst) {
  const int32_t ana = Register("ana"), ben = Register("ben"), cal = Register("cal"), dev = Register("dev");
  EXPECT_EQ(Listed(ana), (std::vector<int32_t>{dev, cal, ben}));
  now += 1;
  Poll({ben});
  EXPECT_EQ(Listed(ana), (std::vector<int32_t>{ben, dev, cal}));
  EXPECT_EQ(Listed(ana, std::vector<std::string>{"sdev", "sben"}), (std::vector<int32_t>{ben, dev}));
  EXPECT_EQ(Listed(ana, std::vector<std::string>{"sben", "sdev", "snobody"}), (std::vector<int32_t>{ben, dev}));
  EXPECT_EQ(Listed(ana, std::vector<std::string>{}), std::vector<int32_t>());  // "-1": no friends

  // Ben plays Cal; Dev logs out.
  ASSERT_TRUE(rules->Invite(ben, cal));
  ASSERT_EQ(rules->Respond(cal, ben, true), Answer::Done);
  rules->Logout(dev);
  EXPECT_EQ(Listed(ana), std::vector<int32_t>());

  // Silence takes a user off the list, unless the game server still holds its connection.
  const int32_t eve = Register("eve"), fay = Register("fay");
  presence->SetConnected(fay, true);
  now += MatchMaking::kSilenceSeconds + 1;
  EXPECT_EQ(Listed(ana), std::vector<int32_t>{fay});
  Poll({eve});
  EXPECT_EQ(Listed(ana), (std::vector<int32_t>{eve, fay}));
}

TEST_P(MatchMakingTest, OneWhoLoggedOutIsListedAgainOnlyAfterARegistration) {
  const int32_t ana = Register("ana"), ben = Register("ben");
  rules->Logout(ana);
  EXPECT_EQ(Listed(ben), std::vector<int32_t>());
  presence->Seen(ana);
  EXPECT_EQ(Listed(ben), std::vector<int32_t>()) << "gone from the board";
  EXPECT_FALSE(rules->Invite(ana, ben));
  EXPECT_FALSE(rules->Invite(ben, ana));
  Register("ana");
  EXPECT_EQ(Listed(ben), std::vector<int32_t>{ana});

  // Presence alone forgetting a player (as a shared one does some minutes after the last poll) takes it off the list
  // until it polls again.
  presence->Forget(ana);
  EXPECT_EQ(Listed(ben), std::vector<int32_t>());
  presence->Seen(ana);
  EXPECT_EQ(Listed(ben), std::vector<int32_t>{ana});
}

TEST_P(MatchMakingTest, CrossedInvitationsBothSucceed) {
  const int32_t ana = Register("ana"), ben = Register("ben");
  ASSERT_TRUE(rules->Invite(ana, ben));
  ASSERT_TRUE(rules->Invite(ben, ana));
  EXPECT_EQ(Received(ana), (std::vector<std::pair<int32_t, Status>>{{ben, Status::Open}}));
  EXPECT_EQ(rules->Respond(ana, ben, true), Answer::Done);
  EXPECT_EQ(rules->Respond(ben, ana, true), Answer::Done);
  EXPECT_EQ(rules->PartnerOf(ana), ben);
  EXPECT_EQ(rules->PartnerOf(ben), ana);
  EXPECT_EQ(Sent(ana), (std::vector<std::pair<int32_t, Status>>{{ben, Status::Accepted}}));
  EXPECT_EQ(Sent(ben), (std::vector<std::pair<int32_t, Status>>{{ana, Status::Accepted}}));
  // Accepted invitations are no longer open to an answer.
  EXPECT_EQ(Received(ana), (std::vector<std::pair<int32_t, Status>>{}));
}

TEST_P(MatchMakingTest, AnAcceptPairsBothAndWithdrawsTheirOtherInvitations) {
  const int32_t ana = Register("ana"), ben = Register("ben"), cal = Register("cal"), dev = Register("dev");
  ASSERT_TRUE(rules->Invite(ana, cal));
  ASSERT_TRUE(rules->Invite(dev, ana));
  ASSERT_TRUE(rules->Invite(ben, ana));
  ASSERT_TRUE(rules->Invite(ben, dev));
  ASSERT_TRUE(rules->Invite(cal, dev));
  EXPECT_EQ(rules->Respond(ana, ben, true), Answer::Done);

  EXPECT_EQ(Sent(ben), (std::vector<std::pair<int32_t, Status>>{{ana, Status::Accepted}}));
  EXPECT_EQ(Received(cal), (std::vector<std::pair<int32_t, Status>>{}));
  EXPECT_EQ(Sent(dev), (std::vector<std::pair<int32_t, Status>>{}));
  EXPECT_EQ(Received(dev), (std::vector<std::pair<int32_t, Status>>{{cal, Status::Open}}));
  // Nobody else can take either of them, and an answer to a withdrawn invitation says that they are taken.
  EXPECT_FALSE(rules->Invite(cal, ana));
  EXPECT_FALSE(rules->Invite(ana, cal));
  EXPECT_EQ(rules->Respond(cal, ana, true), Answer::Occupied);
  EXPECT_EQ(rules->Respond(ana, dev, true), Answer::Occupied);
  EXPECT_EQ(rules->Respond(ana, cal, true), Answer::Failed);  // Cal never asked Ana
  EXPECT_EQ(rules->PartnerOf(ana), ben);
}

TEST_P(MatchMakingTest, AnswersNeedAnInvitationAndAFreeSender) {
  const int32_t ana = Register("ana"), ben = Register("ben"), cal = Register("cal");
  EXPECT_EQ(rules->Respond(ana, ben, true), Answer::Failed);  // Ben never asked
  EXPECT_EQ(rules->Respond(ana, ana, true), Answer::Failed);
  EXPECT_EQ(rules->Respond(ana, 999, false), Answer::Failed);
  EXPECT_FALSE(rules->Invite(ana, ana));
  EXPECT_FALSE(rules->Invite(ana, 999));

  ASSERT_TRUE(rules->Invite(ben, ana));
  EXPECT_EQ(rules->Respond(ana, ben, false), Answer::Done);
  EXPECT_EQ(Sent(ben), (std::vector<std::pair<int32_t, Status>>{{ana, Status::Refused}}));
  EXPECT_EQ(Received(ana), (std::vector<std::pair<int32_t, Status>>{{ben, Status::Refused}}));

  EXPECT_FALSE(rules->Invite(ben, ana)) << "a refusal stands for an invitation's time";
  now += MatchMaking::kInvitationSeconds + 1;
  Poll({ana, ben, cal});
  // Asked again, and Ben has meanwhile been taken by Cal: occupied.
  ASSERT_TRUE(rules->Invite(ben, ana));
  ASSERT_TRUE(rules->Invite(ben, cal));
  ASSERT_EQ(rules->Respond(cal, ben, true), Answer::Done);
  EXPECT_FALSE(rules->Invite(cal, ana));
  EXPECT_EQ(rules->Respond(ana, ben, true), Answer::Occupied);  // withdrawn by the pairing
  EXPECT_TRUE(Received(ana).empty());
}

TEST_P(MatchMakingTest, APlayerHoldsABoundedNumberOfInvitationsAndRoomComesAsTheyLapse) {
  const int32_t ana = Register("ana");
  presence->SetConnected(ana, true);
  std::vector<int32_t> senders;
  for (size_t i = 0; i <= MatchMaking::kMostReceived; ++i) senders.push_back(Register(fmt::format("sender-{}", i)));
  for (size_t i = 0; i < MatchMaking::kMostReceived; ++i) ASSERT_TRUE(rules->Invite(senders[i], ana)) << i;
  const int32_t late = senders.back();
  EXPECT_FALSE(rules->Invite(late, ana));
  EXPECT_TRUE(rules->Invite(senders.front(), ana));  // asked again: no new one
  EXPECT_EQ(Received(ana).size(), MatchMaking::kMostReceived);
  // The first sender stops polling and his invitation lapses: there is room again.
  now += MatchMaking::kSilenceSeconds + 1;
  for (size_t i = 1; i <= MatchMaking::kMostReceived; ++i) presence->Seen(senders[i]);
  EXPECT_TRUE(rules->Invite(late, ana));
  EXPECT_EQ(Received(ana).size(), MatchMaking::kMostReceived);
}

// Invented users who fill a player's invitations, and ask again as soon as he refuses them, keep out neither those
// he has played nor anybody once he has refused them.
TEST_P(MatchMakingTest, StrangersAndTheRefusedLeaveRoomForThoseWhoPlayedHim) {
  const int32_t ana = Register("ana"), fred = Register("fred");
  presence->SetConnected(ana, true);
  presence->SetConnected(fred, true);
  Poll({ana, fred});
  ASSERT_TRUE(rules->Invite(fred, ana));
  ASSERT_EQ(rules->Respond(ana, fred, true), Answer::Done);
  rules->ClearSent(ana);
  rules->ClearSent(fred);
  ASSERT_FALSE(rules->PartnerOf(ana));

  std::vector<int32_t> strangers;
  for (size_t i = 0; i <= MatchMaking::kMostReceived + 1; ++i)
    strangers.push_back(Register(fmt::format("stranger-{}", i)));
  for (const int32_t stranger : strangers) presence->Seen(stranger);
  for (size_t i = 0; i < MatchMaking::kMostReceived; ++i) ASSERT_TRUE(rules->Invite(strangers[i], ana)) << i;
  EXPECT_FALSE(rules->Invite(strangers[MatchMaking::kMostReceived], ana)) << "a stranger waits for room";
  EXPECT_TRUE(rules->Invite(fred, ana)) << "one he played takes the oldest stranger's place";
  std::vector<int32_t> from;
  for (const auto& [id, status] : Received(ana)) from.push_back(id);
  EXPECT_EQ(from.size(), MatchMaking::kMostReceived);
  EXPECT_NE(std::ranges::find(from, fred), from.end());
  EXPECT_EQ(std::ranges::find(from, strangers.front()), from.end());
  EXPECT_EQ(rules->Respond(ana, strangers.front(), true), Answer::Occupied);

  // Refused, a stranger neither holds a slot nor takes one back by asking again.
  ASSERT_EQ(rules->Respond(ana, strangers[1], false), Answer::Done);
  EXPECT_FALSE(rules->Invite(strangers[1], ana));
  EXPECT_TRUE(rules->Invite(strangers[MatchMaking::kMostReceived], ana));
  EXPECT_FALSE(rules->Invite(strangers[MatchMaking::kMostReceived + 1], ana));
  const std::vector<std::pair<int32_t, Status>> held = Received(ana);
  EXPECT_NE(std::ranges::find(held, std::pair(strangers[1], Status::Refused)), held.end());
}

TEST_P(MatchMakingTest, InvitationsOfUsersWhoStoppedPollingExpire) {
  const int32_t ana = Register("ana"), ben = Register("ben"), cal = Register("cal");
  presence->SetConnected(ana, true);
  ASSERT_TRUE(rules->Invite(ben, ana));
  ASSERT_TRUE(rules->Invite(cal, ana));
  now += MatchMaking::kSilenceSeconds - 1;
  Poll({ben});
  now += 2;
  EXPECT_EQ(Received(ana), (std::vector<std::pair<int32_t, Status>>{{ben, Status::Open}}));
  EXPECT_EQ(rules->Respond(ana, cal, true), Answer::Failed);
  EXPECT_EQ(rules->Respond(ana, ben, true), Answer::Done);
}

// A poll checks the caller's address, marks it seen and reads its invitations at once; on a shared board that is one
// script, which must answer as presence and the board asked in turn do, whatever the invitations' state.
TEST_P(MatchMakingTest, APollChecksTheCallerAndReadsItsInvitationsAtOnce) {
  MatchMaking scripted(*store, *presence, *board);
  auto* shared = dynamic_cast<RedisMatchBoard*>(board.get());
  auto* batching = dynamic_cast<RedisPresence*>(presence.get());
  if (shared)
    scripted.ReadPollsWith([&](int32_t id, std::string_view address) { return shared->Poll(*batching, id, address); });
  const int32_t ana = Register("ana"), ben = Register("ben"), cal = Register("cal"), dev = Register("dev"),
                eve = Register("eve");
  presence->SetConnected(dev, true);
  ASSERT_TRUE(rules->Invite(ben, ana));
  ASSERT_TRUE(rules->Invite(cal, ana));
  ASSERT_TRUE(rules->Invite(ana, dev));
  ASSERT_TRUE(rules->Invite(eve, ana));
  ASSERT_EQ(rules->Respond(ana, eve, false), Answer::Done);
  now += MatchMaking::kSilenceSeconds - 1;
  Poll({ben, eve});
  now += 2;  // cal has gone quiet; dev polls no more but is connected
  const auto entries = [](const std::vector<MatchMaking::InvitationEntry>& list) {
    std::vector<std::tuple<int32_t, std::string, Status>> seen;
    for (const auto& entry : list) seen.emplace_back(entry.otherId, entry.displayName, entry.status);
    return seen;
  };
  const std::optional<MatchMaking::Invitations> polled = scripted.Poll(ana, kHome);
  ASSERT_TRUE(polled);
  if (batching) {
    ASSERT_TRUE(batching->WriteSeen()) << "the poll marks its caller seen by the batch of its process";
  }
  const MatchMaking::Invitations read = rules->InvitationsOf(ana);
  EXPECT_EQ(entries(polled->received), entries(read.received));
  EXPECT_EQ(entries(polled->sent), entries(read.sent));
  EXPECT_EQ(entries(polled->received), (std::vector<std::tuple<int32_t, std::string, Status>>{
                                           {ben, "ben", Status::Open}, {eve, "eve", Status::Refused}}));
  EXPECT_EQ(entries(polled->sent), (std::vector<std::tuple<int32_t, std::string, Status>>{{dev, "dev", Status::Open}}));
  EXPECT_LT(*presence->SecondsSinceSeen(ana), 0.01) << "the poll marks its caller seen";
  EXPECT_TRUE(scripted.Poll(cal, kHome)->received.empty()) << "one who invites nobody and was invited by nobody";

  // Only from the address that the id was issued to, and only for an id that was issued, which it does not mark.
  now += 5;
  EXPECT_FALSE(scripted.Poll(ben, "127.0.0.2"));
  if (batching) batching->WriteSeen();
  EXPECT_GT(*presence->SecondsSinceSeen(ben), 4);
  EXPECT_FALSE(scripted.Poll(4242, kHome));
  if (batching) batching->WriteSeen();
  EXPECT_FALSE(presence->SecondsSinceSeen(4242));
}

TEST_P(MatchMakingTest, APairingEndsOnDisconnectClearOrReregistration) {
  const int32_t ana = Register("ana"), ben = Register("ben");
  const auto pair = [&] {
    ASSERT_TRUE(rules->Invite(ana, ben));
    ASSERT_EQ(rules->Respond(ben, ana, true), Answer::Done);
    ASSERT_EQ(rules->PartnerOf(ben), ana);
    ASSERT_EQ(Listed(Register("cal")), std::vector<int32_t>());
  };
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"disconnect", [&] { presence->SetConnected(ana, false); }},
      {"clear", [&] { rules->ClearSent(ben); }},
      {"registration", [&] { Register("ana"); }},
  };
  presence->SetConnected(ana, true);
  for (const auto& [how, end] : ends) {
    presence->SetConnected(ana, true);
    pair();
    end();
    EXPECT_FALSE(rules->PartnerOf(ana)) << how;
    EXPECT_FALSE(rules->PartnerOf(ben)) << how;
    EXPECT_EQ(Sent(ana), (std::vector<std::pair<int32_t, Status>>{})) << how;
    EXPECT_EQ(Listed(Register("cal")).size(), 2u) << how;  // both free again
  }
}

/// Presence and board as the rules see them, telling which users each request asked about.
struct Watching : Presence, MatchBoard {
  Watching(Presence& presence, MatchBoard& board) : presence(presence), board(board) {}

  void Register(int32_t id, std::string address) override { presence.Register(id, std::move(address)); }
  bool IsIssuedTo(int32_t id, std::string_view address) const override { return presence.IsIssuedTo(id, address); }
  void Seen(int32_t id) override { presence.Seen(id); }
  std::optional<double> SecondsSinceSeen(int32_t id) const override { return presence.SecondsSinceSeen(id); }
  void Forget(int32_t id) override { presence.Forget(id); }
  void SetConnected(int32_t id, bool connected) override { presence.SetConnected(id, connected); }
  bool IsConnected(int32_t id) const override { return presence.IsConnected(id); }
  void OnDisconnect(std::function<void(int32_t)> listener) override { presence.OnDisconnect(std::move(listener)); }
  bool SeenFrom(int32_t id, std::string_view address) override { return presence.SeenFrom(id, address); }
  std::vector<Activity> ActivityOf(const std::vector<int32_t>& ids) const override {
    asked.insert(ids.begin(), ids.end());
    return presence.ActivityOf(ids);
  }
  std::vector<int32_t> MostRecentlySeen(size_t count) const override { return presence.MostRecentlySeen(count); }
  double Now() const override { return presence.Now(); }

  void Apply(const Change& change) override {
    board.Apply([&](Users& users) {
      struct Told : Users {
        Told(Users& users, std::set<int32_t>& touched) : users(users), touched(touched) {}
        MatchUser& operator[](int32_t id) override {
          touched.insert(id);
          return users[id];
        }
        Users& users;
        std::set<int32_t>& touched;
      } told(users, touched);
      change(told);
    });
  }
  MatchUser Read(int32_t id) override {
    touched.insert(id);
    return board.Read(id);
  }
  std::vector<Listing> Listings(const std::vector<int32_t>& ids) override {
    touched.insert(ids.begin(), ids.end());
    return board.Listings(ids);
  }
  std::vector<std::string> Pictures(const std::vector<int32_t>& ids) override {
    touched.insert(ids.begin(), ids.end());
    return board.Pictures(ids);
  }
  std::vector<int32_t> WithSocialIds(const std::vector<std::string>& socialIds) override {
    return board.WithSocialIds(socialIds);
  }

  void Clear() { asked.clear(), touched.clear(); }

  Presence& presence;
  MatchBoard& board;
  mutable std::set<int32_t> asked;  ///< Of presence.
  std::set<int32_t> touched;        ///< Of the board.
};

TEST_P(MatchMakingTest, APollReadsOnlyThePollersOwnAndAListOnlyThoseItMayShow) {
  Watching watching(*presence, *board);
  MatchMaking watched(*store, watching, watching);
  const auto enrol = [&](const std::string& device) {
    return watched.Register({.deviceId = device, .displayName = device, .socialId = "s" + device}, kHome);
  };
  // A crowd: 150 live pairings and 60 more in the lobby, each of whom invited somebody.
  std::vector<int32_t> lobby;
  for (int pair = 0; pair < 150; ++pair) {
    const int32_t one = enrol(fmt::format("p{}a", pair)), two = enrol(fmt::format("p{}b", pair));
    ASSERT_TRUE(watched.Invite(one, two));
    ASSERT_EQ(watched.Respond(two, one, true), Answer::Done);
  }
  for (int player = 0; player < 60; ++player) lobby.push_back(enrol(fmt::format("l{}", player)));
  for (size_t i = 0; i + 1 < lobby.size(); i += 2) ASSERT_TRUE(watched.Invite(lobby[i], lobby[i + 1]));
  const int32_t ana = enrol("ana");
  ASSERT_TRUE(watched.Invite(lobby[0], ana));
  ASSERT_TRUE(watched.Invite(ana, lobby[3]));

  watching.Clear();
  const MatchMaking::Invitations own = watched.InvitationsOf(ana);
  EXPECT_EQ(own.received.size(), 1u);
  EXPECT_EQ(own.sent.size(), 1u);
  EXPECT_EQ(watching.touched, (std::set<int32_t>{ana}));
  EXPECT_EQ(watching.asked, (std::set<int32_t>{ana, lobby[0], lobby[3]}));

  // A paired player's poll reads its own pairing, and nobody else.
  watching.Clear();
  EXPECT_EQ(watched.InvitationsOf(1).sent.size(), 1u);
  EXPECT_EQ(watching.touched, (std::set<int32_t>{1}));

  // Everybody: the 100 seen last, of no more than a page of candidates, never the 300 paired.
  watching.Clear();
  const std::vector<MatchMaking::Listed> everybody = watched.List(ana, std::nullopt);
  ASSERT_EQ(everybody.size(), lobby.size());
  EXPECT_EQ(everybody.front().id, lobby.back());
  EXPECT_LE(watching.touched.size(), 2 * MatchMaking::kMostListed + 1);
  // An invitation reads and writes its two ends, and tidies no more than a few of theirs.
  watching.Clear();
  ASSERT_TRUE(watched.Invite(lobby[5], ana));
  EXPECT_LE(watching.touched.size(), 2 + 2 * MatchMaking::kMostTidiedAtOnce);
  EXPECT_TRUE(watching.touched.contains(ana) && watching.touched.contains(lobby[5]));
}

TEST_P(MatchMakingTest, EverybodyIsTheHundredSeenLast) {
  std::vector<int32_t> ids;
  for (int player = 0; player < 130; ++player, now += 0.01) ids.push_back(Register(fmt::format("p{}", player)));
  now += 1;
  Poll({ids[7]});
  const std::vector<int32_t> listed = Listed(ids.back());
  ASSERT_EQ(listed.size(), MatchMaking::kMostListed);
  EXPECT_EQ(listed[0], ids[7]);
  EXPECT_EQ(listed[1], ids[128]);
  EXPECT_EQ(std::ranges::count(listed, ids[0]), 0) << "seen before the hundred others";
}

}  // namespace
}  // namespace taviq::server
